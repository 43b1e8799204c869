// The first use of a language as the player sees it, with the real Debian dictionaries: the
// window is painted and answers the window system all through the import while it takes no
// input, and the language click shows one letter set, the one the game then plays.

#include "LanguageFixture.h"

#include "app/WordKey.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>

#include <algorithm>
#include <optional>

using namespace LanguageFixture;

namespace {

const auto ProgramEvent = QEvent::Type(QEvent::User + 1);

// Watches one dictionary import of the main window through the statements it runs. As the
// import writes its first word it asks for a repaint of the window, posts an event of the
// program's own, a key press, a mouse click and a close of the window, and starts a timer;
// it notes what of these arrives before the import's last statement.
class ImportWatch : public QObject {
public:
    ImportWatch(TSpellForm &form, const QString &wordsTable)
        : form_(form), firstInsert_(QStringLiteral("Insert or replace into ") + wordsTable)
    {
        form_.installEventFilter(this);
        form_.State().Db->SetObserver([this](const QString &statement) { Statement(statement); });
    }
    ~ImportWatch() override { form_.State().Db->SetObserver({}); }

    bool importing = false;
    bool posted = false;
    bool ended = false;
    bool paintedDuringImport = false;
    bool programEventDuringImport = false;
    bool programEventDelivered = false;
    bool inputDelivered = false;
    bool timerDuringImport = false;
    bool timerFired = false;
    bool visibleAtTheEnd = false;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == &form_ && event->type() == QEvent::Paint && importing)
            paintedDuringImport = true;
        return false;
    }

    bool event(QEvent *event) override
    {
        if (event->type() == ProgramEvent) {
            programEventDelivered = true;
            programEventDuringImport = importing;
            return true;
        }
        if (event->type() == QEvent::KeyPress || event->type() == QEvent::MouseButtonPress) {
            inputDelivered = true;
            return true;
        }
        return QObject::event(event);
    }

private:
    void Statement(const QString &statement)
    {
        if (!posted && statement.startsWith(firstInsert_)) {
            posted = true;
            importing = true;
            form_.update();
            QCoreApplication::postEvent(this, new QEvent(ProgramEvent));
            QCoreApplication::postEvent(this, new QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier,
                                                            QStringLiteral("a")));
            QCoreApplication::postEvent(this, new QMouseEvent(QEvent::MouseButtonPress, QPointF(1, 1), QPointF(1, 1),
                                                              Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
            // As the window system hands on a click on the window's close button.
            QCoreApplication::postEvent(form_.windowHandle(), new QCloseEvent);
            // A timer of the kind the game's clocks and messages run on (a zero one is a
            // posted call).
            QTimer::singleShot(1, this, [this] {
                timerFired = true;
                timerDuringImport = importing;
            });
        } else if (importing && statement.startsWith(QStringLiteral("RELEASE"))) {
            importing = false;
            ended = true;
            visibleAtTheEnd = form_.isVisible();
        }
    }

    TSpellForm &form_;
    const QString firstInsert_;
};

// The letters on the keys each time they are painted, while the letters in play are others
// than the ones given.
class PaintedLetters : public QObject {
public:
    PaintedLetters(TSpellForm &form, const QString &before) : form_(form), before_(before)
    {
        layer_ = form.findChild<QWidget *>(QStringLiteral("KeyLayer"));
        if (layer_)
            layer_->installEventFilter(this);
    }

    static QString Sorted(QString letters)
    {
        std::sort(letters.begin(), letters.end());
        return letters;
    }

    QWidget *layer_ = nullptr;
    QStringList sets; // each set painted, its letters sorted, in the order first painted

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == layer_ && event->type() == QEvent::Paint && form_.Letters() != before_) {
            QString keys;
            for (int number = 1; number <= 7; ++number)
                keys += form_.Key(number)->Letter;
            if (!sets.contains(Sorted(keys)))
                sets << Sorted(keys);
        }
        return false;
    }

private:
    TSpellForm &form_;
    const QString before_;
};

void Choose(TSpellForm &form, const char *language)
{
    auto *item = form.menuBar()->findChild<QAction *>(QString::fromLatin1(language));
    QVERIFY(item);
    item->trigger();
    QCoreApplication::processEvents(); // the menu hands the switch on once it has closed
}

} // namespace

class TestFirstImport : public QObject {
    Q_OBJECT
private slots:
    void windowIsPaintedAndTakesNoInputDuringTheImport_data();
    void windowIsPaintedAndTakesNoInputDuringTheImport();
    void languageClickShowsOneLetterSet();
};

void TestFirstImport::windowIsPaintedAndTakesNoInputDuringTheImport_data()
{
    QTest::addColumn<QByteArray>("clicked");
    QTest::addColumn<QString>("wordsTable");
    QTest::newRow("first start, English") << QByteArray() << QStringLiteral("en_Words");
    QTest::newRow("language click, Italian") << QByteArray("Italian") << QStringLiteral("it_Words");
}

void TestFirstImport::windowIsPaintedAndTakesNoInputDuringTheImport()
{
    QFETCH(QByteArray, clicked);
    QFETCH(QString, wordsTable);
    TestSupport::FreshDataHome();
    TestSupport::MessageBoxWatcher boxes;
    auto form = MakeForm();
    std::optional<ImportWatch> watch;
    if (clicked.isEmpty())
        watch.emplace(*form, wordsTable);
    Show(*form);
    if (!clicked.isEmpty()) {
        watch.emplace(*form, wordsTable);
        Choose(*form, clicked.constData());
    }
    QVERIFY(watch->posted);
    QVERIFY(watch->ended);
    QCOMPARE(form->State().WordsTable, wordsTable);
    QVERIFY2(boxes.texts.isEmpty(), qPrintable(boxes.texts.join(u'|')));

    // The window was painted, and what the program posted was handled, before the import
    // ended.
    QVERIFY(watch->paintedDuringImport);
    QVERIFY(watch->programEventDuringImport);
    // The key and the click made under the busy cursor were dropped, not kept for later.
    QCoreApplication::processEvents();
    QVERIFY(watch->programEventDelivered);
    QVERIFY(!watch->inputDelivered);
    QVERIFY(!QApplication::overrideCursor());
    // The timer waited for the import's end.
    QTRY_VERIFY(watch->timerFired);
    QVERIFY(!watch->timerDuringImport);
    // The player's close is not lost: the window closes, once the import is done.
    QVERIFY(watch->visibleAtTheEnd);
    QTRY_VERIFY(!form->isVisible());
}

void TestFirstImport::languageClickShowsOneLetterSet()
{
    TestSupport::FreshDataHome();
    TestSupport::MessageBoxWatcher boxes;
    auto form = MakeForm();
    Show(*form);
    const QString english = form->Letters();
    QCOMPARE(english.size(), 7);
    PaintedLetters painted(*form, english);
    QVERIFY(painted.layer_);

    Choose(*form, "Italian"); // imports Italian, then draws its first set
    QCOMPARE(form->State().WordsTable, QStringLiteral("it_Words"));
    QCOMPARE(form->Letters().size(), 7);
    QVERIFY(form->State().AnswerWords.Count() >= 25);
    const QString shown = form->Letters();
    // Once the search ahead has its sets ready, nothing changes the letters in play.
    QTRY_COMPARE_WITH_TIMEOUT(form->SetsReadyAhead(), TSpellForm::KeptSetsAhead, 120000);
    QCoreApplication::processEvents();
    painted.layer_->repaint();
    QCOMPARE(form->Letters(), shown);
    // One set came on the keys, the one in play, and the settings file holds it.
    QCOMPARE(painted.sets, QStringList {PaintedLetters::Sorted(shown)});
    QVERIFY2(ReadOptions().contains("Letters=" + shown.toUtf8()), ReadOptions().constData());
    QVERIFY2(boxes.texts.isEmpty(), qPrintable(boxes.texts.join(u'|')));
    form->FormDestroy();
}

QTEST_MAIN(TestFirstImport)
#include "tst_firstimport.moc"
