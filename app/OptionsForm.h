#pragma once
// The options window: player name, a chosen letter set, clock style and seconds display.

#include "app/ProgramState.h"

#include <QDialog>

class TQMForm : public QDialog {
    Q_OBJECT
public:
    TQMForm(ProgramState &state, QWidget *parent = nullptr);

private:
    ProgramState &state_;
};
