#pragma once
// The history window: the stored scores of both games.

#include "app/SmallWindow.h"

class THistoryForm : public SmallWindow {
    Q_OBJECT
public:
    THistoryForm(ProgramState &state, QWidget *parent = nullptr);
};
