#pragma once
// What the game's four smaller windows share: the program state, a caption translated in the
// window's own catalogue context (and again whenever the interface language changes), a size
// and a face colour that does not depend on the Qt style, and the panels, fonts, buttons and
// message boxes they are built from.

#include "game/ProgramState.h"
#include "platform/ColorValues.h"

#include <QDialog>
#include <QFont>
#include <QSize>

#include <optional>

class QFrame;
class TPanelButton;

class SmallWindow : public QDialog {
    Q_OBJECT
public:
    SmallWindow(ProgramState &state, QWidget *parent, const char *caption, QSize size, TColor color);

    // A panel's (or the window's) face and text colour.
    static void Paint(QWidget *widget, TColor background, TColor text = clBlack);
    static QFont PixelFont(const QString &family, int pixels, bool bold = false);
    static QFrame *MakePanel(QWidget *parent, const QString &name, TColor color, int bevelWidth = 0);
    // A button as every window of the game has them: rounded, white bold caption.
    static TPanelButton *MakeButton(QWidget *parent, const QString &name, const QRect &place, TColor color);

    // Puts the window whole on a screen at the wanted bounds (its present ones when none are
    // given), as large as it is, but no larger than the screen; on a screen smaller than
    // the window's minimum size, the minimum is cut to it.
    void PlaceOnScreen(std::optional<TRect> wanted = std::nullopt);

protected:
    void changeEvent(QEvent *event) override;
    // Every showing starts whole on a screen.
    void showEvent(QShowEvent *event) override;
    // Sets the texts of the window in the current interface language.
    virtual void RetranslateUi();
    // A text of this window's catalogue context.
    QString Tr(const char *text) const;

    // A modal message with an OK button, and a Yes/No question whose buttons speak the
    // interface language; true for Yes.
    void ShowMessage(const QString &text);
    bool Confirm(const QString &text);

    ProgramState &state_;

private:
    const char *caption_;
    // The minimum size the window was given, and the one a small screen cut it to.
    QSize designedMinimum_;
    QSize placedMinimum_;
};
