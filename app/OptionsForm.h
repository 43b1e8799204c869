#pragma once
// The options window: player name, a letter set of the player's own, clock style and the
// seconds display. It changes nothing until the player presses Return; what the main window
// must then do is in the outcome Execute returns.

#include "app/SmallWindow.h"
#include "game/OptionsInput.h"

#include <array>

class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;

class TQMForm : public SmallWindow {
    Q_OBJECT
public:
    TQMForm(ProgramState &state, QWidget *parent = nullptr);

    // Shows the window modally with the stored values. On Return the entry is taken into the
    // program state (player, clock style, seconds display, the letters last entered) and the
    // outcome tells whether the game must start afresh and on which letters; Cancel or
    // closing the window changes nothing (Confirmed false).
    OptionsOutcome Execute(const QString &currentLetters);

    // The window's controls, for the main window's tests and for scripts.
    QLineEdit *PlayerEdit = nullptr;
    QLineEdit *LetterEdit = nullptr;
    QGroupBox *ClockStyleRG = nullptr;
    QGroupBox *ShowSecsRG = nullptr;
    TPanelButton *CancelBtn = nullptr;
    TPanelButton *EnterlBtn = nullptr;

    void FormShow();
    void EnterBtnClick();
    void CancelBtnClick();
    // What the window holds now, as it would be taken on Return.
    OptionsEntry Entry() const;

protected:
    void RetranslateUi() override;

private:
    QLineEdit *MakeEdit(const QString &name, const QRect &place, QLabel *&label);
    QGroupBox *MakeRadioGroup(const QString &name, const QRect &place, int items, QButtonGroup *&group);
    // Widens or lengthens the controls whose texts need more than their designed room.
    void FitToTexts();

    QFrame *Panel1 = nullptr;
    QLabel *PlayerLabel = nullptr;
    QLabel *LetterLabel = nullptr;
    QButtonGroup *clockStyles_ = nullptr;
    QButtonGroup *secondsChoice_ = nullptr;
};
