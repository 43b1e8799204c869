#pragma once
// The options window: player name, a chosen letter set, clock style and seconds display.

#include "app/SmallWindow.h"

class TQMForm : public SmallWindow {
    Q_OBJECT
public:
    TQMForm(ProgramState &state, QWidget *parent = nullptr);
};
