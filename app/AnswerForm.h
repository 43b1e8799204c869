#pragma once
// The answers window: the answer list of the current letters.

#include "app/ProgramState.h"

#include <QDialog>

class TAnswerForm : public QDialog {
    Q_OBJECT
public:
    TAnswerForm(ProgramState &state, QWidget *parent = nullptr);

private:
    ProgramState &state_;
};
