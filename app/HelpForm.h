#pragma once
// The help window: the rules of the current game.

#include "app/SmallWindow.h"

class THelpForm : public SmallWindow {
    Q_OBJECT
public:
    THelpForm(ProgramState &state, QWidget *parent = nullptr);
};
