/*
 * Shows the rules of a game in a modal read-only text memo above a bottom bar with Return, and
 * holds the free functions that open a word's definition. ShowRules calls FormShow, which clears
 * the memo, appends each rule line from HelpRules in its own bold, underline or red format, and
 * recolours the bar for the game before exec. LookUpWordAt maps a grid point to a cell and passes
 * its text to LookUpWord. That builds an address from the word language and either opens a web
 * page or shows a message.
 */
#include "app/HelpForm.h"

#include "controls/PanelButton.h"
#include "controls/VarnelGrid.h"
#include "game/DefinitionLookup.h"
#include "game/HelpRules.h"
#include "platform/Colors.h"

#include <QDesktopServices>
#include <QMessageBox>
#include <QResizeEvent>
#include <QTextCursor>
#include <QTextEdit>

THelpForm::THelpForm(ProgramState &state, QWidget *parent)
    : SmallWindow(state, parent, QT_TR_NOOP("Quillmoor Help"), QSize(617, 420), clInactiveCaption)
{
    setObjectName(QStringLiteral("THelpForm"));
    setMinimumSize(420, 260);

    Panel2 = MakePanel(this, QStringLiteral("Panel2"), clInactiveCaption, 5);
    aMemo = new QTextEdit(Panel2);
    aMemo->setObjectName(QStringLiteral("aMemo"));
    aMemo->setReadOnly(true);
    aMemo->setFrameShape(QFrame::NoFrame);
    aMemo->setFont(PixelFont(QStringLiteral("Segoe UI"), 13));
    aMemo->setLineWrapMode(QTextEdit::WidgetWidth);
    QPalette p = aMemo->palette();
    p.setColor(QPalette::Base, Colors::ToQColor(clBtnFace));
    p.setColor(QPalette::Text, Colors::ToQColor(clBlack));
    // The selection stays visible when the memo loses the focus.
    p.setColor(QPalette::Inactive, QPalette::Highlight, p.color(QPalette::Active, QPalette::Highlight));
    p.setColor(QPalette::Inactive, QPalette::HighlightedText, p.color(QPalette::Active, QPalette::HighlightedText));
    aMemo->setPalette(p);

    BottomPanel = MakePanel(this, QStringLiteral("BottomPanel"), clInactiveCaption);
    ReturnBtn = MakeButton(BottomPanel, QStringLiteral("ReturnBtn"), QRect(0, 10, 152, 30), clMenuHighlight);
    connect(ReturnBtn, &TPanelButton::clicked, this, &THelpForm::EnterBtnClick);

    RetranslateUi();
}

void THelpForm::RetranslateUi()
{
    SmallWindow::RetranslateUi();
    ReturnBtn->SetCaption(Tr(QT_TR_NOOP("Return")));
}

void THelpForm::resizeEvent(QResizeEvent *event)
{
    SmallWindow::resizeEvent(event);
    const int w = width(), h = height();
    BottomPanel->setGeometry(0, h - 50, w, 50);
    // The button keeps a 20 px right margin: at the designed width of 617 it lands at 617 - 152 -
    // 20 = 445.
    ReturnBtn->move(w - 152 - 20, 10);
    Panel2->setGeometry(0, 0, w, h - 50);
    const int bevel = Panel2->lineWidth();
    aMemo->setGeometry(bevel, bevel, w - 2 * bevel, h - 50 - 2 * bevel);
}

void THelpForm::AddRuleLine(const QString &text, bool bold, bool underline, bool red)
{
    // A fresh cursor is moved to the end for each call, so the lines append in call order.
    QTextCursor cursor(aMemo->document());
    cursor.movePosition(QTextCursor::End);
    QTextCharFormat format;
    format.setFontWeight(bold ? QFont::Bold : QFont::Normal);
    format.setFontUnderline(underline);
    format.setForeground(Colors::ToQColor(red ? clRed : clBlack));
    cursor.insertText(text, format);
    // The line break takes a default format, so the text's own format stays with that line alone.
    cursor.insertText(QStringLiteral("\n"), QTextCharFormat());
}

void THelpForm::FormShow(int game)
{
    aMemo->clear();
    // An empty line comes before the rules.
    AddRuleLine(QString(), false, false);
    for (const RuleLine &line : HelpRules::RulesOf(game, state_.Messages))
        AddRuleLine(line.Text, line.Bold, line.Underline, line.Red);
    // Only game 0 gets the Lettrix colours; any other number gets the green ones.
    const bool lettrix = game == 0;
    Paint(BottomPanel, lettrix ? clInactiveCaption : clMoneyGreen);
    ReturnBtn->SetColor(lettrix ? clMenuHighlight : clGreen);
    // The cursor goes back to the start, so the memo opens scrolled to the first rule and not to
    // the last appended line.
    aMemo->moveCursor(QTextCursor::Start);
    aMemo->show();
}

void THelpForm::ShowRules(int game)
{
    FormShow(game);
    exec();
}

void THelpForm::EnterBtnClick()
{
    done(QDialog::Rejected);
}

void LookUpWord(const ProgramState &state, const QString &word, QWidget *parent)
{
    const QUrl address = DefinitionLookup::AddressOf(state.LanguageNumber, word);
    // An invalid address means the language has no page to open.
    if (!address.isValid()) {
        QMessageBox box(QMessageBox::Information, state.Messages[qm_quillmoor],
                        DefinitionLookup::NotAvailableMessage(state.Messages, state.LanguageName), QMessageBox::Ok,
                        parent);
        box.exec();
        return;
    }
    // Only web pages go to the browser; what the browser makes of it is its own affair.
    if (DefinitionLookup::IsWebAddress(address))
        QDesktopServices::openUrl(address);
}

void LookUpWordAt(const ProgramState &state, TVarnelGrid &grid, int x, int y)
{
    const QPoint cell = grid.MouseToCell(QPoint(x, y));
    // A point outside the cells gives a negative column or row.
    if (cell.x() < 0 || cell.y() < 0)
        return;
    const QString text = grid.Cells(cell.x(), cell.y());
    if (!text.isEmpty())
        LookUpWord(state, text, grid.window());
}
