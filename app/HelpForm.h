#pragma once
// The help window: the rules of the current game.

#include "app/ProgramState.h"

#include <QDialog>

class THelpForm : public QDialog {
    Q_OBJECT
public:
    THelpForm(ProgramState &state, QWidget *parent = nullptr);

private:
    ProgramState &state_;
};
