#pragma once
// The answers window: the answer list of the current letters.

#include "app/SmallWindow.h"

class TAnswerForm : public SmallWindow {
    Q_OBJECT
public:
    TAnswerForm(ProgramState &state, QWidget *parent = nullptr);
};
