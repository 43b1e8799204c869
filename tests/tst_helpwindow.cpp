// The help window's rules of both games, and the definition lookup: the address per word
// language, the message for a language without one, and the lookup of a clicked cell.

#include "ModalHook.h"
#include "TestSupport.h"

#include "app/HelpForm.h"
#include "controls/PanelButton.h"
#include "controls/VarnelGrid.h"
#include "game/DefinitionLookup.h"
#include "game/HelpRules.h"
#include "game/LettrixScore.h"
#include "wordstore/WordTables.h"
#include "platform/Colors.h"

#include <QTextBlock>
#include <QTextEdit>
#include <QtTest>

using ModalHook::WhenModal;

namespace {

// The indent every rule line starts with under its heading.
const QString Prefix = QStringLiteral("      .  ");

QStringList Lines(const QTextEdit &memo)
{
    // A blank line in the rules gives an empty entry, and the text's closing newline gives the
    // last empty entry of the expected lists.
    return memo.toPlainText().split(QLatin1Char('\n'));
}

// The character format in the middle of the memo's line.
QTextCharFormat FormatOfLine(const QTextEdit &memo, int line)
{
    const QTextBlock block = memo.document()->findBlockByNumber(line);
    QTextCursor cursor(block);
    // The position is halfway into the block and never at its very start, so the format read
    // belongs to the line's own text.
    cursor.setPosition(block.position() + std::max(1, block.length() / 2));
    return cursor.charFormat();
}

} // namespace

class TestHelpWindow : public QObject {
    Q_OBJECT
private slots:
    void address_data();
    void address();
    void onlyWebAddressesAreOpened();
    void lettrixRules();
    void guesslyRules();
    void showingTwiceGivesTheSameText();
    void rulesFollowInterfaceLanguage();
    void scoringRuleIsTheOneTheGameGives_data();
    void scoringRuleIsTheOneTheGameGives();
    void showRulesClosesOnReturn();
    void lookUpOpensBrowserOrTellsPlayer_data();
    void lookUpOpensBrowserOrTellsPlayer();
    void lookUpWordAtClickedCell();
};

void TestHelpWindow::address_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("address");
    // Language numbers 0 to 6 stand for English, Danish, French, Swedish, German, Italian and
    // Spanish, each with a dictionary address of its own.
    QTest::newRow("English") << 0 << "sun" << "https://www.dictionary.com/browse/sun";
    QTest::newRow("Danish") << 1 << "sol" << "https://sproget.dk/lookup?SearchableText=sol";
    QTest::newRow("French") << 2 << "soleil" << "https://www.cnrtl.fr/definition/soleil";
    QTest::newRow("Swedish") << 3 << "sol" << "https://svenska.se/tre/?sok=sol&pz=1";
    QTest::newRow("German") << 4 << "Sonne" << "https://www.duden.de/suchen/dudenonline/%20Sonne";
    QTest::newRow("Italian") << 5 << "sole" << "https://www.wordreference.com/iten/sole";
    QTest::newRow("Spanish") << 6 << "sol" << "https://dle.rae.es/sol";
    // The word goes into the address as percent-encoded UTF-8: ñ becomes %C3%B1.
    QTest::newRow("letters beyond ASCII") << 6 << "niño" << "https://dle.rae.es/ni%C3%B1o";
    // The word keeps its case; a Heptagram shown in capitals is looked up in capitals.
    QTest::newRow("Heptagram in capitals") << 0 << "MACHINE" << "https://www.dictionary.com/browse/MACHINE";
    // Signs in a word stay part of the word.
    QTest::newRow("query signs") << 3 << "a&b=c#d" << "https://svenska.se/tre/?sok=a%26b%3Dc%23d&pz=1";
    // A slash, a space and a question mark are encoded as well, so the word stays one path segment
    // and starts no query.
    QTest::newRow("path signs") << 0 << "../x y?" << "https://www.dictionary.com/browse/..%2Fx%20y%3F";
}

void TestHelpWindow::address()
{
    QFETCH(int, language);
    QFETCH(QString, word);
    QFETCH(QString, address);
    const QUrl url = DefinitionLookup::AddressOf(language, word);
    // toEncoded gives the address as it would be sent, which is why the expected strings carry the
    // percent-encoding.
    QVERIFY(url.isValid());
    QCOMPARE(QString::fromLatin1(url.toEncoded()), address);
    QVERIFY(DefinitionLookup::IsWebAddress(url));
}

void TestHelpWindow::onlyWebAddressesAreOpened()
{
    // Numbers outside 0 to 6 give an invalid address instead of one for some other language.
    QVERIFY(!DefinitionLookup::AddressOf(7, QStringLiteral("sol")).isValid());
    QVERIFY(!DefinitionLookup::AddressOf(-1, QStringLiteral("sol")).isValid());
    // IsWebAddress turns down the file and javascript schemes, so only web addresses pass.
    QVERIFY(!DefinitionLookup::IsWebAddress(QUrl(QStringLiteral("file:///etc/passwd"))));
    QVERIFY(!DefinitionLookup::IsWebAddress(QUrl(QStringLiteral("javascript:alert(1)"))));
    // The dictionary source quoted in the rules passes the same check.
    QVERIFY(DefinitionLookup::IsWebAddress(QUrl(DefinitionLookup::DictionarySource())));
}

void TestHelpWindow::lettrixRules()
{
    ProgramState state;
    THelpForm form(state);
    // Game 0 is Lettrix, game 1 Guessly.
    form.FormShow(0);
    const QStringList lines = Lines(*form.aMemo);
    const QStringList expected = {
        "",
        "Lettrix Rules",
        Prefix + "At least 4 letters needed in every word",
        Prefix + "Word must contain the center, yellow letter",
        Prefix + "Word can not start with a capital letter, except in German",
        "",
        "Scoring",
        Prefix + "One point for every letter over 3, and one more for every letter over 5:    7 letter word = 4+2 = 6 points",
        Prefix + "A Heptagram contains all 7 letters and is worth 7 additional points",
        "",
        "We have no control over non-English dictionaries.",
        Prefix + "Dictionaries obtained from: " + DefinitionLookup::DictionarySource(),
        Prefix + "Vulgar or obscene words might be accepted",
        "",
        "Click on a word to see it's definition",
        "",
    };
    QCOMPARE(lines, expected);
    QTextCharFormat heading = FormatOfLine(*form.aMemo, 1);
    QVERIFY(heading.fontWeight() >= QFont::Bold && heading.fontUnderline());
    QTextCharFormat rule = FormatOfLine(*form.aMemo, 2);
    QVERIFY(rule.fontWeight() < QFont::Bold && !rule.fontUnderline());
    QTextCharFormat define = FormatOfLine(*form.aMemo, 14);
    QVERIFY(define.fontWeight() >= QFont::Bold && define.fontUnderline());
    QCOMPARE(define.foreground().color(), QColor(255, 0, 0));
    QCOMPARE(rule.foreground().color(), QColor(0, 0, 0));
    // The Lettrix window has an inactive-caption bottom panel and a menu-highlight Return button;
    // Guessly uses the green pair checked below.
    QCOMPARE(form.BottomPanel->palette().color(QPalette::Window), Colors::ToQColor(clInactiveCaption));
    QCOMPARE(form.ReturnBtn->Color(), clMenuHighlight);
}

void TestHelpWindow::guesslyRules()
{
    ProgramState state;
    THelpForm form(state);
    form.FormShow(1);
    const QStringList expected = {
        "",
        "Guessly Rules",
        Prefix + "Use your keyboard ormouse to enter a valid 5 letter word",
        Prefix + "Your word will be scored after you press <Enter>",
        Prefix + "You only have 6 attempts to correctly solve the 5 letter word.",
        "",
        "Scoring",
        Prefix + "Correct letter in correct position = Green",
        Prefix + "Correct letter in wrong position = Yellow",
        "",
        "Use BACKSPACE on your keyboard to remove letter(s)",
        "",
        "Click on any letter of a valid word to see it's definition",
        "",
    };
    QCOMPARE(Lines(*form.aMemo), expected);
    QTextCharFormat backspace = FormatOfLine(*form.aMemo, 10);
    QVERIFY(backspace.fontWeight() >= QFont::Bold && !backspace.fontUnderline());
    QCOMPARE(FormatOfLine(*form.aMemo, 12).foreground().color(), QColor(255, 0, 0));
    QCOMPARE(form.BottomPanel->palette().color(QPalette::Window), Colors::ToQColor(clMoneyGreen));
    QCOMPARE(form.ReturnBtn->Color(), clGreen);
}

void TestHelpWindow::showingTwiceGivesTheSameText()
{
    ProgramState state;
    THelpForm form(state);
    // Showing a game again must replace the text, not add to it: the block count and the HTML stay
    // the same.
    for (int game : {0, 1}) {
        form.FormShow(game);
        const QString first = form.aMemo->toHtml();
        const int blocks = form.aMemo->document()->blockCount();
        form.FormShow(game);
        QCOMPARE(form.aMemo->document()->blockCount(), blocks);
        QCOMPARE(form.aMemo->toHtml(), first);
    }
    // From Guessly back to Lettrix leaves nothing of the Guessly text behind.
    form.FormShow(0);
    QVERIFY(!form.aMemo->toPlainText().contains(QStringLiteral("Guessly")));
}

void TestHelpWindow::rulesFollowInterfaceLanguage()
{
    ProgramState state;
    // Translations come from the build's language folder; SwitchTo fills state.Messages with the
    // French texts.
    state.Interface.SetFolder(QStringLiteral(QUILLMOOR_LANGUAGE_DIR));
    QVERIFY(state.Interface.SwitchTo(QStringLiteral("fr"), state.Messages));
    THelpForm form(state);
    form.FormShow(0);
    // The French heading must differ from the built-in one, or the comparison after it would pass
    // with the English text.
    QVERIFY(state.Messages[qm_rules] != MessageTexts::DefaultText(qm_rules));
    QCOMPARE(Lines(*form.aMemo).at(1), state.Messages[qm_rules]);
    // Switching back and showing again brings back the English heading.
    QVERIFY(state.Interface.SwitchTo(QStringLiteral("en"), state.Messages));
    form.FormShow(0);
    QCOMPARE(Lines(*form.aMemo).at(1), QStringLiteral("Lettrix Rules"));
}

void TestHelpWindow::scoringRuleIsTheOneTheGameGives_data()
{
    QTest::addColumn<QString>("code");
    // One row for each interface language with a translation.
    for (const char *code : {"en", "da", "fr", "sv", "de", "it", "es"})
        QTest::newRow(code) << QString::fromLatin1(code);
}

void TestHelpWindow::scoringRuleIsTheOneTheGameGives()
{
    QFETCH(QString, code);
    ProgramState state;
    state.Interface.SetFolder(QStringLiteral(QUILLMOOR_LANGUAGE_DIR));
    QVERIFY(state.Interface.SwitchTo(code, state.Messages));
    THelpForm form(state);
    form.FormShow(0);
    const QStringList lines = Lines(*form.aMemo);
    QCOMPARE(lines.at(6), state.Messages[qm_scoring]);
    const QString rule = lines.at(7);
    // The example the rule gives, a seven-letter word that is no Heptagram, adds up to what
    // the game scores for one: a point per letter over 3, and one more per letter over 5.
    const QString word = QStringLiteral("tattoos");
    // tattoos has 7 letters: 7-3 = 4 and 7-5 = 2. So the rule must read "= 4+2 = 6 ", and ScoreOf
    // must give 6 as well.
    const int overThree = UTF8Len(word) - 3;
    const int overFive = UTF8Len(word) - 5;
    QCOMPARE(overThree + overFive, LettrixScore::ScoreOf(word));
    QVERIFY2(rule.contains(QStringLiteral("= %1+%2 = %3 ").arg(overThree).arg(overFive).arg(LettrixScore::ScoreOf(word))),
             qPrintable(rule));
}

void TestHelpWindow::showRulesClosesOnReturn()
{
    ProgramState state;
    THelpForm form(state);
    QString shown;
    // ShowRules runs the window modally and does not return until it closes. The text is therefore
    // read, and Return clicked, inside the callback that receives the modal window.
    WhenModal([&](QWidget *modal) {
        auto *window = qobject_cast<THelpForm *>(modal);
        QVERIFY(window);
        shown = window->aMemo->toPlainText();
        QTest::mouseClick(window->ReturnBtn, Qt::LeftButton, {}, window->ReturnBtn->rect().center());
    });
    form.ShowRules(1);
    // Once Return is clicked, ShowRules has returned and the window is hidden.
    QVERIFY(!form.isVisible());
    QVERIFY(shown.contains(QStringLiteral("Guessly Rules")));
}

void TestHelpWindow::lookUpOpensBrowserOrTellsPlayer_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("opened");
    QTest::addColumn<QString>("message");
    // Swedish and German have addresses. 7 and 200 lie beyond the known languages, so the player
    // gets a message naming the language from state.LanguageName.
    QTest::newRow("Swedish") << 3 << "https://svenska.se/tre/?sok=sol&pz=1" << "";
    QTest::newRow("German") << 4 << "https://www.duden.de/suchen/dudenonline/%20sol" << "";
    QTest::newRow("language 7") << 7 << "" << "Currently this feature is not available in Klingon";
    QTest::newRow("language 200") << 200 << "" << "Currently this feature is not available in Klingon";
}

void TestHelpWindow::lookUpOpensBrowserOrTellsPlayer()
{
    QFETCH(int, language);
    QFETCH(QString, opened);
    QFETCH(QString, message);
    ProgramState state;
    state.LanguageNumber = std::uint8_t(language);
    state.LanguageName = QStringLiteral("Klingon");
    // browser collects each address the lookup asks to open.
    ModalHook::BrowserStandIn browser;
    QString shown;
    // A message box is answered only where one is expected; otherwise shown stays empty and the
    // comparison checks that no text arrived.
    if (!message.isEmpty())
        ModalHook::AnswerMessageBox(&shown);
    // No parent window is given for the message.
    LookUpWord(state, QStringLiteral("sol"), nullptr);
    QCOMPARE(shown, message);
    if (opened.isEmpty()) {
        QVERIFY(browser.opened.isEmpty());
    } else {
        QCOMPARE(browser.opened.size(), 1);
        QCOMPARE(QString::fromLatin1(browser.opened.first().toEncoded()), opened);
    }
}

void TestHelpWindow::lookUpWordAtClickedCell()
{
    ProgramState state;
    state.LanguageNumber = 0;
    TVarnelGrid grid;
    // There are no fixed rows, so cell (0,0) holds a word like any other.
    grid.SetFixedRows(0);
    grid.SetColCount(2);
    grid.SetRowCount(2);
    grid.SetCells(0, 0, QStringLiteral("MACHINE"));
    grid.SetCells(1, 0, QStringLiteral("chin"));
    grid.resize(300, 200);
    // Each mouse-up on the grid goes to LookUpWordAt with its pixel position, from which the cell
    // under the pointer is found.
    grid.OnMouseUp = [&](StringGrid &sender, Qt::MouseButton, Qt::KeyboardModifiers, int x, int y) {
        LookUpWordAt(state, static_cast<TVarnelGrid &>(sender), x, y);
    };
    // The grid must be shown and exposed before the clicks, so that CellRect matches where the
    // cells are drawn.
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    ModalHook::BrowserStandIn browser;
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.CellRect(0, 0).center());
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.CellRect(1, 1).center()); // empty cell
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, QPoint(295, 195));             // no cell
    // Of the three clicks, only the one on MACHINE opens an address; the empty cell and the point
    // past the cells open nothing.
    QCOMPARE(browser.opened.size(), 1);
    // Looked up as the cell shows it.
    QCOMPARE(browser.opened.first().toString(), QStringLiteral("https://www.dictionary.com/browse/MACHINE"));
}

QTEST_MAIN(TestHelpWindow)
#include "tst_helpwindow.moc"
