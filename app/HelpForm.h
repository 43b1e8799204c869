#pragma once
// The help window: the rules of the current game. Also the definition lookup the word lists
// and the Guessly board call when the player clicks a word.

#include "app/SmallWindow.h"

class QTextEdit;
class TVarnelGrid;

class THelpForm : public SmallWindow {
    Q_OBJECT
public:
    THelpForm(ProgramState &state, QWidget *parent = nullptr);

    // Shows the rules of the game (0 Lettrix, 1 Guessly) modally.
    void ShowRules(int game);
    // Writes the rules of the game into the memo afresh and colours the bottom panel.
    void FormShow(int game);
    void EnterBtnClick();

    QTextEdit *aMemo = nullptr;
    QFrame *BottomPanel = nullptr;
    TPanelButton *ReturnBtn = nullptr;

protected:
    void RetranslateUi() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void AddRuleLine(const QString &text, bool bold, bool underline, bool red = false);

    QFrame *Panel2 = nullptr;
};

// Opens the definition page of the word in the current word language in the web browser, or
// tells the player (in a message over parent) that the language has no dictionary page.
void LookUpWord(const ProgramState &state, const QString &word, QWidget *parent);
// Looks up the text of the grid's cell under the viewport point (x, y); an empty cell or a
// point outside the cells looks nothing up.
void LookUpWordAt(const ProgramState &state, TVarnelGrid &grid, int x, int y);
