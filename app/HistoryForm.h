#pragma once
// The history window: the stored scores of both games.

#include "app/ProgramState.h"

#include <QDialog>

class THistoryForm : public QDialog {
    Q_OBJECT
public:
    THistoryForm(ProgramState &state, QWidget *parent = nullptr);

private:
    ProgramState &state_;
};
