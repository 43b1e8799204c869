#pragma once
// What the game's four smaller windows share: the program state, a caption translated in the
// window's own catalogue context (and again whenever the interface language changes), a size
// and a face colour that does not depend on the Qt style.

#include "game/ProgramState.h"
#include "platform/ColorValues.h"

#include <QDialog>
#include <QSize>

class SmallWindow : public QDialog {
    Q_OBJECT
public:
    SmallWindow(ProgramState &state, QWidget *parent, const char *caption, QSize size, TColor color);

protected:
    void changeEvent(QEvent *event) override;
    // Sets the texts of the window in the current interface language.
    virtual void RetranslateUi();

    ProgramState &state_;

private:
    const char *caption_;
};
