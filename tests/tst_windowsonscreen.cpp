// The five windows on the screens the test is given (each run of this program gets a screen
// of another size, or two screens, through the offscreen platform's configuration file): at
// every start each window lies whole on a screen, and every control of it can be reached,
// scrolled into view where the window is smaller than designed.

#include "ProgramFixture.h"
#include "TestSupport.h"

#include "app/WordKey.h"

#include <QFile>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QTextEdit>

using namespace ProgramFixture;
using namespace ModalHook;

Q_DECLARE_METATYPE(TRect)

namespace {

QString OptionsPath()
{
    return QString::fromLocal8Bit(qgetenv("XDG_DATA_HOME")) + QStringLiteral("/Quillmoor/Options.ini");
}

void WriteOptions(const QByteArray &content)
{
    QDir().mkpath(QFileInfo(OptionsPath()).path());
    QFile file(OptionsPath());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

QByteArray RectText(const TRect &r)
{
    return QByteArray::number(r.left) + ',' + QByteArray::number(r.top) + ',' + QByteArray::number(r.right) + ',' +
           QByteArray::number(r.bottom);
}

QString Describe(const QRect &r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// Whether the window, its frame included, lies whole on the available area of some screen.
bool WholeOnAScreen(const QWidget &window)
{
    const QRect framed = window.frameGeometry();
    const auto screens = QGuiApplication::screens();
    return std::any_of(screens.cbegin(), screens.cend(),
                       [&framed](const QScreen *screen) { return screen->availableGeometry().contains(framed); });
}

// The main window's controls a player uses, by page: 0 Lettrix, 1 Guessly.
QStringList ControlsOf(int page)
{
    if (page == 0)
        return {"Tab", "PBar", "DonateBtn0", "Grid", "WordCountLabel", "AnswerBtn", "NewGameBtn0", "Clock0",
                "RankGrid", "NewWord", "ShuffleBtn", "EnterBtn", "DeleteBtn"};
    QStringList controls{"Tab", "Label1", "UsedGrid", "DonateBtn1", "NewGameBtn1", "Clock1", "EnterBtn1",
                         "BackspaceBtn1"};
    for (const QChar row : QStringLiteral("abcdef"))
        for (int position = 1; position <= 5; ++position)
            controls << QStringLiteral("w%1%2").arg(row).arg(position);
    return controls;
}

// Scrolls the main window's pages until the rectangle (in the pages' coordinates) is in
// view, and tells whether all of it is then inside the window's visible part; of a list
// larger than that part, as much as the part holds.
bool ScrolledIntoView(QScrollArea &scroller, const QRect &onPage)
{
    QWidget *page = scroller.widget();
    scroller.ensureVisible(onPage.center().x(), onPage.center().y(), onPage.width() / 2 + 1, onPage.height() / 2 + 1);
    const QRect visible = scroller.viewport()->rect();
    const QRect shown(page->mapTo(scroller.viewport(), onPage.topLeft()), onPage.size());
    return shown.intersected(visible).size() == onPage.size().boundedTo(visible.size());
}

// Every control of both pages, and every letter key, can be brought into view.
void CheckEveryControlReachable(Program &p, const QString &when)
{
    QVERIFY2(WholeOnAScreen(*p.form), qPrintable(when + QStringLiteral(": the window lies at ") +
                                                 Describe(p.form->frameGeometry()) + QStringLiteral(" on ") +
                                                 Describe(p.form->screen()->availableGeometry())));
    auto *scroller = p.Find<QScrollArea>(QStringLiteral("PageScroller"));
    QVERIFY2(scroller, "the pages do not scroll");
    QWidget *page = scroller->widget();
    QMenuBar *menu = p.form->menuBar();
    QVERIFY(p.form->rect().contains(QRect(menu->mapTo(p.form.get(), QPoint()), menu->size())));
    for (int tab = 0; tab < 2; ++tab) {
        ClickTab(p, tab);
        QCOMPARE(p.State().Game, tab);
        for (const QString &name : ControlsOf(tab)) {
            auto *control = page->findChild<QWidget *>(name);
            QVERIFY2(control && control->isVisible(), qPrintable(name));
            const QRect onPage(control->mapTo(page, QPoint()), control->size());
            QVERIFY2(ScrolledIntoView(*scroller, onPage), qPrintable(when + QStringLiteral(": ") + name +
                                                                     QStringLiteral(" at ") + Describe(onPage)));
        }
        if (tab == 0)
            for (int number = 1; number <= 7; ++number) {
                const TWordKey *key = p.form->Key(number);
                const QRect onPage(key->pos(), QSize(TWordKey::KeySize, TWordKey::KeySize));
                QVERIFY2(ScrolledIntoView(*scroller, onPage),
                         qPrintable(when + QStringLiteral(": key %1 at ").arg(number) + Describe(onPage)));
            }
    }
    ClickTab(p, 0);
}

// The controls of a smaller window all lie inside it.
void CheckSmallWindow(QWidget *modal, const char *name)
{
    QVERIFY2(modal, name);
    QVERIFY2(WholeOnAScreen(*modal), qPrintable(QString::fromLatin1(name) + QStringLiteral(" lies at ") +
                                                Describe(modal->frameGeometry())));
    int checked = 0;
    for (QWidget *control : modal->findChildren<QWidget *>()) {
        const bool isControl = qobject_cast<TPanelButton *>(control) || qobject_cast<QLineEdit *>(control) ||
                               qobject_cast<QRadioButton *>(control) || qobject_cast<QTabBar *>(control) ||
                               qobject_cast<TVarnelGrid *>(control) || qobject_cast<QTextEdit *>(control) ||
                               qobject_cast<QMenuBar *>(control);
        if (!isControl || !control->isVisible())
            continue;
        const QRect inWindow(control->mapTo(modal, QPoint()), control->size());
        QVERIFY2(modal->rect().contains(inWindow), qPrintable(QString::fromLatin1(name) + QStringLiteral(": ") +
                                                              control->objectName() + QStringLiteral(" at ") +
                                                              Describe(inWindow)));
        ++checked;
    }
    QVERIFY2(checked >= 1, name);
    modal->close();
}

} // namespace

class TestWindowsOnScreen : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void everyStartShowsEveryControl_data();
    void everyStartShowsEveryControl();
    void smallWindowsLieWholeOnScreen();
};

void TestWindowsOnScreen::initTestCase()
{
    TestSupport::FreshDataHome();
    for (const QScreen *screen : QGuiApplication::screens())
        qInfo("screen %s, available %s, device pixel ratio %g", qPrintable(Describe(screen->geometry())),
              qPrintable(Describe(screen->availableGeometry())), screen->devicePixelRatio());
}

void TestWindowsOnScreen::everyStartShowsEveryControl_data()
{
    QTest::addColumn<QByteArray>("options");
    // Where the window must open; empty where it is only to lie whole on a screen.
    QTest::addColumn<QRect>("kept");
    // The first start has no settings file: the default place, which is below the bottom of
    // a 1366x768 screen and larger than a small one.
    QTest::newRow("first start") << QByteArray() << QRect();
    const auto screens = QGuiApplication::screens();
    for (int n = 0; n < screens.size(); ++n) {
        const QRect area = screens.at(n)->availableGeometry();
        const QByteArray name = "screen " + QByteArray::number(n + 1) + ": ";
        // The designed size, near the top left corner; a screen that has room for it with a
        // frame of a few pixels keeps it there.
        const QRect designed(area.left() + 8, area.top() + 6, 775, 725);
        const bool fits = area.contains(designed.adjusted(-8, -6, 12, 34));
        const auto stored = [](const QRect &r) {
            return "[Options]\nMainScreen=" + RectText(TRect{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()}) + "\n";
        };
        QTest::newRow(name + "a stored place on the screen") << stored(designed) << (fits ? designed : QRect());
        QTest::newRow(name + "a stored place hanging off the bottom right")
            << stored(designed.translated(area.width() - 300, area.height() - 200)) << QRect();
        QTest::newRow(name + "a stored place off every screen")
            << stored(designed.translated(area.width() + 3000, 10)) << QRect();
        QTest::newRow(name + "a stored place larger than the screen")
            << stored(QRect(area.topLeft(), area.size() * 2)) << QRect();
    }
}

void TestWindowsOnScreen::everyStartShowsEveryControl()
{
    QFETCH(QByteArray, options);
    QFETCH(QRect, kept);
    QFile::remove(OptionsPath());
    if (!options.isEmpty())
        WriteOptions(options);
    TestSupport::MessageBoxWatcher boxes;
    QRect placed;
    {
        Program p;
        QTRY_VERIFY_WITH_TIMEOUT(!p.form->Letters().isEmpty(), 120000);
        placed = QRect(p.form->pos(), p.form->size());
        if (!kept.isNull())
            QCOMPARE(Describe(placed), Describe(kept));
        // A picture of the window as it opened, for a person to look at, named for the screen.
        const QSize screen = QGuiApplication::primaryScreen()->size();
        const QString tag = QString::fromLatin1(QTest::currentDataTag()).replace(QRegularExpression("[^a-z0-9]+"), "-");
        p.form->grab().save(TestSupport::OutputFolder() + QStringLiteral("/windowsonscreen-%1x%2-%3screens-%4.png")
                                                              .arg(screen.width())
                                                              .arg(screen.height())
                                                              .arg(QGuiApplication::screens().size())
                                                              .arg(tag));
        CheckEveryControlReachable(p, QStringLiteral("at the start"));
        if (QTest::currentTestFailed())
            return;
        p.Quit();
    }
    // The place the window was given is its place at the next start.
    Program again;
    QTRY_VERIFY_WITH_TIMEOUT(!again.form->Letters().isEmpty(), 120000);
    QCOMPARE(Describe(QRect(again.form->pos(), again.form->size())), Describe(placed));
    CheckEveryControlReachable(again, QStringLiteral("at the next start"));
    QVERIFY2(boxes.texts.isEmpty(), qPrintable(boxes.texts.join(u'|')));
}

void TestWindowsOnScreen::smallWindowsLieWholeOnScreen()
{
    // The history window's stored place hangs off the bottom right of the screen.
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    WriteOptions("[Options]\nHistScreen=" +
                 RectText(TRect{area.right() - 100, area.bottom() - 50, area.right() + 843, area.bottom() + 250}) + "\n");
    Program p;
    QTRY_VERIFY_WITH_TIMEOUT(!p.form->Letters().isEmpty(), 120000);
    // Twice each: a window opens whole on the screen also where it was left the last time.
    for (int round = 0; round < 2; ++round) {
        WhenModal([](QWidget *modal) { CheckSmallWindow(modal, "the options window"); });
        p.form->OptionsClick();
        WhenModal([](QWidget *modal) { CheckSmallWindow(modal, "the history window"); });
        p.form->HistoryClick();
        WhenModal([](QWidget *modal) { CheckSmallWindow(modal, "the help window"); });
        p.form->HelpClick();
        WhenModal([](QWidget *modal) { CheckSmallWindow(modal, "the answers window"); });
        p.form->AnswersClick();
    }
}

QTEST_MAIN(TestWindowsOnScreen)
#include "tst_windowsonscreen.moc"
