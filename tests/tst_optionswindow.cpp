// The options window: what it accepts for the letters and the player, what Return changes in
// the program state, and that Cancel changes nothing.

#include "ModalHook.h"
#include "TestSupport.h"

#include "app/OptionsForm.h"
#include "controls/PanelButton.h"
#include "game/OptionsInput.h"
#include "game/StoredSettings.h"
#include "platform/CodePoints.h"

#include <QClipboard>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>

using ModalHook::WhenModal;

namespace {

// Clicks at the middle of the widget, so the press and release fall inside it whatever its size.
void Click(QWidget *button)
{
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(button->width() / 2, button->height() / 2));
}

QRadioButton *Radio(QGroupBox *group, int index)
{
    // The group's buttons are named after the group plus an index: group ClockStyleRG and index 2
    // give "ClockStyleRG2". A name that is not found gives null.
    return group->findChild<QRadioButton *>(group->objectName() + QString::number(index));
}

// Types the text key by key; letters beyond ASCII come as the key events of a keyboard
// layout that has them.
void Type(QWidget *edit, const QString &text)
{
    for (const QString &letter : CodePoints::Split(text))
        QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, letter, Qt::NoModifier);
}

void Retype(QLineEdit *edit, const QString &text)
{
    // Selecting all and deleting first makes the typed text replace what the window showed, rather
    // than add to it.
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    Type(edit, text);
}

} // namespace

class TestOptionsWindow : public QObject {
    Q_OBJECT
private slots:
    void singleLine_data();
    void singleLine();
    void letterCount_data();
    void letterCount();
    void returnWithLetters_data();
    void returnWithLetters();
    void windowTakesWhatTheSettingsKeep_data();
    void windowTakesWhatTheSettingsKeep();
    void pastedLettersWithLineBreak();
    void playerChangeRestartsTheGame();
    void unchangedEntryKeepsTheGame();
    void clockAndSeconds();
    void cancelChangesNothing();
    void closingChangesNothing();
    void showsStoredValuesInInterfaceLanguage();
};

void TestOptionsWindow::singleLine_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("taken");
    // Blanks around the text are trimmed and inner blanks kept. Each kind of line break (LF, CR
    // LF, U+2029) is removed without leaving a space, so "abc\ndefg" gives "abcdefg". Text of only
    // breaks gives an empty string.
    QTest::newRow("plain") << "Ann" << "Ann";
    QTest::newRow("blanks around") << "  Ann Lee  " << "Ann Lee";
    QTest::newRow("line feed") << "abc\ndefg" << "abcdefg";
    QTest::newRow("windows line end") << "abcdefg\r\n" << "abcdefg";
    QTest::newRow("paragraph separator") << QString("Ann") + QChar(0x2029) << "Ann";
    QTest::newRow("only breaks") << "\r\n\n" << "";
}

void TestOptionsWindow::singleLine()
{
    QFETCH(QString, typed);
    QFETCH(QString, taken);
    QCOMPARE(OptionsInput::SingleLine(typed), taken);
}

void TestOptionsWindow::letterCount_data()
{
    QTest::addColumn<QString>("letters");
    QTest::addColumn<bool>("valid");
    // Empty is valid because an empty field keeps the current letters. Letters are counted, not
    // UTF-16 units: "abcdef" plus U+1D51E is seven letters in eight units, and "abcde" plus it is
    // six.
    QTest::newRow("empty keeps the letters") << "" << true;
    QTest::newRow("six") << "abcdef" << false;
    QTest::newRow("seven") << "abcdefg" << true;
    QTest::newRow("eight") << "abcdefgh" << false;
    QTest::newRow("seven with a two-byte letter") << "abcdefå" << true;
    QTest::newRow("seven with a letter beyond the BMP") << QString("abcdef") + QString::fromUcs4(U"\U0001D51E")
                                                        << true;
    QTest::newRow("six plus a letter beyond the BMP") << QString("abcde") + QString::fromUcs4(U"\U0001D51E")
                                                      << false;
}

void TestOptionsWindow::letterCount()
{
    QFETCH(QString, letters);
    QFETCH(bool, valid);
    QCOMPARE(OptionsInput::IsLetterCountValid(letters), valid);
}

void TestOptionsWindow::returnWithLetters_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<int>("language");
    // Language 0 folds capitals to small letters, and the rows give 4 for German and 1 for Danish.
    // The count message is fixed, while the set message quotes the letters after folding.
    QTest::addColumn<QString>("taken"); // or, when refused, the message
    const QString count = QStringLiteral("Incorrect number of letters in new game.");
    const auto notASet = [](const char *letters) {
        return QStringLiteral("\"%1\" cannot be played: Lettrix needs seven different letters.")
            .arg(QString::fromUtf8(letters));
    };
    QTest::newRow("six letters") << "abcdef" << false << 0 << count;
    QTest::newRow("eight letters") << "abcdefgh" << false << 0 << count;
    // Seven keys that are no set of seven letters: the settings file would not keep them.
    QTest::newRow("seven equal keys") << "aaaaaaa" << false << 0 << notASet("aaaaaaa");
    QTest::newRow("a letter twice") << "rstlnee" << false << 0 << notASet("rstlnee");
    QTest::newRow("a digit") << "rstln3e" << false << 0 << notASet("rstln3e");
    QTest::newRow("a blank inside") << "rst lne" << false << 0 << notASet("rst lne");
    // Outside German a capital is its small letter: these are four letters.
    QTest::newRow("capitals of the same letters") << "AaBbCcD" << false << 0 << notASet("aabbccd");
    QTest::newRow("capitals of the same letters in German") << "AaBbCcD" << true << 4 << "AaBbCcD";
    QTest::newRow("seven, one of two bytes") << "rstlneé" << true << 0 << "rstlneé";
    // Outside German a word is tested in lower case: capitals could never make one.
    QTest::newRow("seven in capitals") << "RSTLNEA" << true << 0 << "rstlnea";
    // Folding also lowers a capital beyond ASCII, here Æ to æ.
    QTest::newRow("capitals in Danish") << "ÆRSTLNE" << true << 1 << "ærstlne";
    // German keeps them: a noun's capital is a letter of its own.
    QTest::newRow("capitals in German") << "RSTLNEA" << true << 4 << "RSTLNEA";
}

void TestOptionsWindow::returnWithLetters()
{
    QFETCH(QString, typed);
    QFETCH(bool, accepted);
    QFETCH(int, language);
    QFETCH(QString, taken);
    // Player is set so that only the letters decide acceptance. LanguageNumber chooses whether
    // capitals are folded.
    ProgramState state;
    state.Player = QStringLiteral("Ann");
    state.LanguageNumber = std::uint8_t(language);
    TQMForm form(state);

    QString message;
    bool stayedOpen = false;
    // The callback runs once the window is modal inside Execute. When a refusal is expected, the
    // message box is answered beforehand and its text captured.
    WhenModal([&](QWidget *modal) {
        auto *window = qobject_cast<TQMForm *>(modal);
        QVERIFY(window);
        Type(window->LetterEdit, typed);
        if (!accepted)
            ModalHook::AnswerMessageBox(&message);
        Click(window->EnterlBtn);
        stayedOpen = window->isVisible();
        if (stayedOpen) {
            // The player's input is still there to be put right.
            QCOMPARE(window->LetterEdit->text(), typed);
            Click(window->CancelBtn);
        }
    });
    // Execute blocks until the window closes. "abcdefg" is passed as the current letters of the
    // game.
    const OptionsOutcome outcome = form.Execute(QStringLiteral("abcdefg"));

    QCOMPARE(stayedOpen, !accepted);
    QCOMPARE(outcome.Confirmed, accepted);
    if (accepted) {
        QVERIFY(message.isEmpty());
        QCOMPARE(outcome.Letters, taken);
        QVERIFY(outcome.RestartGame);
        // On acceptance the played letters, after folding, go to both the outcome and
        // state.OptionLetters, and the game restarts. A refusal leaves OptionLetters empty.
        QCOMPARE(state.OptionLetters, taken);
    } else {
        QCOMPARE(message, taken);
        QCOMPARE(state.OptionLetters, QString());
    }
}

void TestOptionsWindow::windowTakesWhatTheSettingsKeep_data()
{
    QTest::addColumn<QString>("letters");
    QTest::addColumn<int>("language");
    // The rows mix letters the settings reading should keep with letters it should drop. The
    // expected outcome is derived, not listed.
    QTest::newRow("a set") << "tunogrw" << 0;
    QTest::newRow("seven equal keys") << "aaaaaaa" << 0;
    QTest::newRow("a letter twice") << "tunogrt" << 0;
    QTest::newRow("a digit") << "tunog1w" << 0;
    QTest::newRow("a mark") << "tuno-rw" << 0;
    QTest::newRow("six") << "tunogr" << 0;
    QTest::newRow("eight") << "tunogrwa" << 0;
    QTest::newRow("capitals of the same letters") << "TtUuNnO" << 0;
    QTest::newRow("capitals of the same letters in German") << "TtUuNnO" << 4;
    QTest::newRow("a letter beyond the BMP") << QString("tunogr") + QString::fromUcs4(U"\U0001D51E") << 0;
}

// One rule: the window refuses exactly the letters that the settings reading would drop.
void TestOptionsWindow::windowTakesWhatTheSettingsKeep()
{
    QFETCH(QString, letters);
    QFETCH(int, language);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Options.ini"));
    {
        tMyINIFile file(path);
        file.WriteInteger(StoredSettings::OptionsSection, QStringLiteral("Language"), language);
        file.WriteString(StoredSettings::OptionsSection, QStringLiteral("Letters"), letters);
        QVERIFY(file.UpdateFile());
    }
    StoredSettings stored;
    stored.Read(tMyINIFile(path));
    // An empty Letters after Read means the stored value was dropped.
    const bool kept = !stored.Letters.isEmpty();

    // PlayedLetters applies the window's folding, which keeps capitals only for German (language
    // 4). The window takes the letters only when both the count check and the set check pass.
    const QString played = OptionsInput::PlayedLetters(letters, language == 4);
    const bool taken = OptionsInput::IsLetterCountValid(played) && OptionsInput::IsLetterSetValid(played);
    QCOMPARE(taken, kept);
    if (kept)
        QCOMPARE(stored.Letters, played);
}

void TestOptionsWindow::pastedLettersWithLineBreak()
{
    ProgramState state;
    state.Player = QStringLiteral("Ann");
    TQMForm form(state);
    QString message;
    WhenModal([&](QWidget *modal) {
        auto *window = qobject_cast<TQMForm *>(modal);
        QVERIFY(window);
        // Copied from a text with its line end, the way a player pastes a word list's line.
        QApplication::clipboard()->setText(QStringLiteral(" rstlnea\r\n"));
        window->LetterEdit->setFocus();
        QTest::keyClick(window->LetterEdit, Qt::Key_V, Qt::ControlModifier);
        // Setting the same text directly still exercises the cleanup on Return.
        if (window->LetterEdit->text().isEmpty()) // a platform without a clipboard
            window->LetterEdit->setText(QStringLiteral(" rstlnea\r\n"));
        window->PlayerEdit->setText(QStringLiteral("Ann\nLee "));
        ModalHook::AnswerMessageBox(&message);
        Click(window->EnterlBtn);
    });
    const OptionsOutcome outcome = form.Execute(QStringLiteral("abcdefg"));
    // Any message box text is shown on failure, to tell which field was refused.
    QVERIFY2(message.isEmpty(), qPrintable(message));
    QVERIFY(outcome.Confirmed);
    QCOMPARE(outcome.Letters, QStringLiteral("rstlnea"));
    QCOMPARE(state.OptionLetters, QStringLiteral("rstlnea"));
    // Cleanup removes the line break without a space: "Ann\nLee " becomes "AnnLee".
    QCOMPARE(state.Player, QStringLiteral("AnnLee"));
}

void TestOptionsWindow::playerChangeRestartsTheGame()
{
    ProgramState state;
    state.Player = QStringLiteral("Ann");
    TQMForm form(state);
    WhenModal([&](QWidget *modal) {
        auto *window = qobject_cast<TQMForm *>(modal);
        QVERIFY(window);
        QCOMPARE(window->PlayerEdit->text(), QStringLiteral("Ann"));
        // Changing the player alone restarts the game.
        Retype(window->PlayerEdit, QStringLiteral("Bo"));
        Click(window->EnterlBtn);
    });
    const OptionsOutcome outcome = form.Execute(QStringLiteral("abcdefg"));
    QVERIFY(outcome.Confirmed);
    QVERIFY(outcome.RestartGame);
    QCOMPARE(outcome.Letters, QStringLiteral("abcdefg")); // an empty field keeps the letters
    QCOMPARE(state.Player, QStringLiteral("Bo"));
    // OptionLetters stays empty because no letters were chosen.
    QCOMPARE(state.OptionLetters, QString());
}

void TestOptionsWindow::unchangedEntryKeepsTheGame()
{
    ProgramState state;
    state.Player = QStringLiteral("Ann");
    TQMForm form(state);
    WhenModal([&](QWidget *modal) {
        auto *window = qobject_cast<TQMForm *>(modal);
        QVERIFY(window);
        // Enter in a field is the Return button.
        QTest::keyClick(window->PlayerEdit, Qt::Key_Return);
    });
    const OptionsOutcome outcome = form.Execute(QStringLiteral("abcdefg"));
    QVERIFY(outcome.Confirmed);
    QVERIFY(!outcome.RestartGame);
    QCOMPARE(outcome.Letters, QStringLiteral("abcdefg"));
    QCOMPARE(state.Player, QStringLiteral("Ann"));
}

void TestOptionsWindow::clockAndSeconds()
{
    ProgramState state;
    state.ClockStyle = 0;
    state.ShowSeconds = true;
    TQMForm form(state);
    WhenModal([&](QWidget *modal) {
        auto *window = qobject_cast<TQMForm *>(modal);
        QVERIFY(window);
        // Radio buttons map to state by index: ClockStyle is the ClockStyleRG index, and
        // ShowSecsRG index 1 stands for true, 0 for false.
        QVERIFY(Radio(window->ClockStyleRG, 0)->isChecked());
        QVERIFY(Radio(window->ShowSecsRG, 1)->isChecked());
        Click(Radio(window->ClockStyleRG, 2));
        Click(Radio(window->ShowSecsRG, 0));
        Click(window->EnterlBtn);
    });
    const OptionsOutcome outcome = form.Execute(QStringLiteral("abcdefg"));
    QVERIFY(outcome.Confirmed);
    // Changes to the clock alone do not restart the game.
    QVERIFY(!outcome.RestartGame);
    QCOMPARE(state.ClockStyle, 2);
    QCOMPARE(state.ShowSeconds, false);
}

void TestOptionsWindow::cancelChangesNothing()
{
    ProgramState state;
    state.Player = QStringLiteral("Ann");
    state.OptionLetters = QStringLiteral("rstlnea");
    state.ClockStyle = 1;
    state.ShowSeconds = false;
    TQMForm form(state);
    WhenModal([&](QWidget *modal) {
        auto *window = qobject_cast<TQMForm *>(modal);
        QVERIFY(window);
        Retype(window->PlayerEdit, QStringLiteral("Bo"));
        Retype(window->LetterEdit, QStringLiteral("abcdefg"));
        Click(Radio(window->ClockStyleRG, 0));
        Click(Radio(window->ShowSecsRG, 1));
        // Every change made in the window is dropped, and the state keeps each stored value.
        Click(window->CancelBtn);
    });
    const OptionsOutcome outcome = form.Execute(QStringLiteral("rstlnea"));
    QVERIFY(!outcome.Confirmed);
    QVERIFY(!outcome.RestartGame);
    QCOMPARE(state.Player, QStringLiteral("Ann"));
    QCOMPARE(state.OptionLetters, QStringLiteral("rstlnea"));
    QCOMPARE(state.ClockStyle, 1);
    QCOMPARE(state.ShowSeconds, false);

    // The next opening shows the stored values again, not what was typed before Cancel.
    WhenModal([&](QWidget *modal) {
        auto *window = qobject_cast<TQMForm *>(modal);
        QVERIFY(window);
        QCOMPARE(window->PlayerEdit->text(), QStringLiteral("Ann"));
        QCOMPARE(window->LetterEdit->text(), QStringLiteral("rstlnea"));
        QVERIFY(Radio(window->ClockStyleRG, 1)->isChecked());
        QVERIFY(Radio(window->ShowSecsRG, 0)->isChecked());
        Click(window->CancelBtn);
    });
    form.Execute(QStringLiteral("rstlnea"));
}

void TestOptionsWindow::closingChangesNothing()
{
    ProgramState state;
    state.Player = QStringLiteral("Ann");
    TQMForm form(state);
    WhenModal([&](QWidget *modal) {
        auto *window = qobject_cast<TQMForm *>(modal);
        QVERIFY(window);
        Retype(window->PlayerEdit, QStringLiteral("Bo"));
        // Closing the window counts as not confirmed, like Cancel.
        window->close();
    });
    QVERIFY(!form.Execute(QStringLiteral("abcdefg")).Confirmed);
    QCOMPARE(state.Player, QStringLiteral("Ann"));
}

void TestOptionsWindow::showsStoredValuesInInterfaceLanguage()
{
    ProgramState state;
    state.Interface.SetFolder(QStringLiteral(QUILLMOOR_LANGUAGE_DIR));
    QVERIFY(state.Interface.SwitchTo(QStringLiteral("de"), state.Messages));
    TQMForm form(state);
    // FormShow fills the controls without the modal loop, so they can be read right away.
    form.FormShow();
    // The radio texts come from state.Messages, here in German.
    QCOMPARE(Radio(form.ShowSecsRG, 1)->text(), state.Messages[qm_yes]);
    QCOMPARE(Radio(form.ClockStyleRG, 1)->text(), state.Messages[qm_analog]);
    QVERIFY(Radio(form.ShowSecsRG, 1)->text() != MessageTexts::DefaultText(qm_yes));
    QCOMPARE(form.windowTitle(), QStringLiteral("Quillmoor-Einstellungen"));
    QVERIFY(state.Interface.SwitchTo(QStringLiteral("en"), state.Messages));
    // The title changes only when the posted event is handled, so the queue is flushed before
    // comparing.
    QCoreApplication::sendPostedEvents(); // the windows hear of the switch from the event queue
    QCOMPARE(form.windowTitle(), QStringLiteral("Quillmoor Options"));
}

// Needs a full QApplication for the widgets and the clipboard.
QTEST_MAIN(TestOptionsWindow)
#include "tst_optionswindow.moc"
