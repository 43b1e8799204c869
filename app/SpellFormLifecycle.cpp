// The main window's life cycle: creation, first show and destruction, and the settings
// file that carries the player's choices from one run to the next.

#include "app/SpellForm.h"

#include "game/DonationPage.h"
#include "game/LanguageTable.h"
#include "game/StoredSettings.h"
#include "controls/FormBounds.h"
#include "controls/MyUtils.h"
#include "platform/AppPaths.h"
#include "platform/ErrorReportingApplication.h"
#include "platform/StopWatchClock.h"

#include <QDateTime>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTabBar>
#include <QWindow>

#include <functional>

TSpellForm::TSpellForm(QWidget *parent) : QMainWindow(parent)
{
    BuildLayout();
    FormCreate();
}

TSpellForm::~TSpellForm() = default;

void TSpellForm::AttachWindows(TQMForm *options, THistoryForm *history, THelpForm *help, TAnswerForm *answers)
{
    QMForm = options;
    HistoryForm = history;
    HelpForm = help;
    AnswerForm = answers;
}

void TSpellForm::FormCreate()
{
    state_.DataFolder = AppPaths::DataFolder();
    // A folder that cannot be made shows itself at the first statement, whose error names it.
    AppPaths::EnsureFolder(state_.DataFolder);
    state_.Db = std::make_unique<Database>(state_.DatabaseFile());

    Msg->hide();
    NewWord->setText(QStringLiteral(" "));
    ShuffleLetters(0);
}

void TSpellForm::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (shown_)
        return;
    shown_ = true;
    ReadSettings();
    // The rest of the first show waits until the window is on screen: its place can only be
    // set once the window manager has framed it, and the player should see the window while
    // a dictionary is imported.
    windowHandle()->installEventFilter(this);
}

bool TSpellForm::FirstExpose(QObject *watched, QEvent *event)
{
    if (watched != windowHandle() || event->type() != QEvent::Expose || !windowHandle()->isExposed())
        return false;
    windowHandle()->removeEventFilter(this);
    // The window paints itself first, then the long work begins.
    static_cast<QObject *>(windowHandle())->event(event);
    FormShow();
    return true;
}

void TSpellForm::ReadSettings()
{
    StopSearch = false;
    NewWord->setText(QString());
    state_.Random.Seed(std::uint32_t(QDateTime::currentMSecsSinceEpoch()));

    StoredSettings stored;
    {
        const tMyINIFile settings(state_.SettingsFile());
        if (!settings.ReadError().isEmpty())
            QMessageBox::warning(this, QStringLiteral("Quillmoor"),
                                 tr("The settings file \"%1\" cannot be read (%2); the game starts with its "
                                    "default settings.")
                                     .arg(state_.SettingsFile(), settings.ReadError()));
        stored.Read(settings);
    }
    state_.Player = stored.Player;
    state_.Game = stored.Game;
    // A number no language has (a hand-edited file) starts English; cut to a byte it could
    // have named another language.
    state_.LanguageNumber = std::uint8_t(LanguageTable::IsKnown(stored.Language) ? stored.Language : 0);
    Letters_ = stored.Letters;
    RefusedLetters = stored.RefusedLetters;
    state_.HiddenWord = stored.TheGuessly;
    state_.ClockStyle = stored.ClockStyle;
    state_.ShowSeconds = stored.ShowSeconds;
    state_.Elapsed = stored.Elapsed;
    // A stored place off the screens or larger than them (another monitor, a hand-edited
    // file) would leave controls out of reach, or make a window of gigabytes that the program
    // then stores again: both are put on a screen at once, and again with the window's frame
    // once it is framed (FormShow, and the history window's FormShow).
    state_.HistScreen = MyUtils::PlaceOnScreens(stored.HistScreen, QSize(), *this).bounds;
    state_.FoundWords = stored.FoundWords;
    if (state_.Player == QStringLiteral("xx"))
        state_.Player = MyUtils::GetWindowsUserName();

    // The size now, so the window appears at it; the place once it is framed (FormShow).
    const MyUtils::WindowPlace place = PlaceFor(stored.MainScreen);
    state_.MainScreen = place.bounds;
    setMinimumSize(place.minimum);
    resize(place.bounds.right - place.bounds.left, place.bounds.bottom - place.bounds.top);
    // The window is painted in the player's language and clock style from the start, also
    // while a first import keeps it waiting.
    ShowInterfaceLanguage();
    ShowClockStyle(*Clock0);
    ShowClockStyle(*Clock1);
}

void TSpellForm::FormShow()
{
    PlaceOnScreen(state_.MainScreen);
    {
        const QSignalBlocker quiet(Tab);
        Tab->setCurrentIndex(state_.Game);
    }
    ShowGamePage();
    repaint();

    // Whatever fails on the way (a damaged database), the player is told, and the window is
    // left whole: the stored tab's page, and the keys laid out at the window's size.
    // After a failed switch the game would only fail the same way again.
    if (ReportFailure([this] { LanguageChange(Letters_); }))
        ReportFailure([this] { TabChange(); });
    else
        SetupClock(); // the stored time and clock style stay, whatever the database does
    ShowGamePage();
    ShuffleLetters(0);
}

MyUtils::WindowPlace TSpellForm::PlaceFor(const TRect &wanted) const
{
    const MyUtils::WindowPlace place = MyUtils::PlaceOnScreens(wanted, DesignedSize, *this);
    // Pages that scroll one way take a scroll bar from the window's other side; where the
    // screen has room the window gets it back, so they need not scroll both ways.
    QSize designed = DesignedSize;
    if (place.minimum.height() < DesignedSize.height())
        designed.rwidth() += PageScroller->verticalScrollBar()->sizeHint().width();
    if (place.minimum.width() < DesignedSize.width())
        designed.rheight() += PageScroller->horizontalScrollBar()->sizeHint().height();
    return designed == DesignedSize ? place : MyUtils::PlaceOnScreens(wanted, designed, *this);
}

void TSpellForm::PlaceOnScreen(const TRect &wanted)
{
    MyUtils::ApplyPlace(PlaceFor(wanted), *this);
}

void TSpellForm::ShowGamePage()
{
    state_.Game = std::max(0, Tab->currentIndex());
    LettrixPanel->setVisible(state_.Game == 0);
    QuintlePanel->setVisible(state_.Game == 1);
}

bool TSpellForm::ReportFailure(const std::function<void()> &step)
{
    try {
        step();
        return true;
    } catch (...) {
        ShowFailure(ErrorReportingApplication::DescribeCurrentException());
        return false;
    }
}

bool TSpellForm::WriteTellingOnce(bool &told, const std::function<void()> &write)
{
    try {
        write();
        return true;
    } catch (const DatabaseError &) {
        // Described even when not shown: the description logs the failure.
        const QString message = ErrorReportingApplication::DescribeCurrentException();
        if (!told) {
            told = true;
            ShowFailure(message);
        }
        return false;
    }
}

void TSpellForm::ShowFailure(const QString &message)
{
    // A failure in the middle of a long step (a language switch) is read with the normal
    // cursor, not the busy one.
    const bool busy = QGuiApplication::overrideCursor() != nullptr;
    if (busy)
        QGuiApplication::setOverrideCursor(Qt::ArrowCursor);
    if (auto *app = qobject_cast<ErrorReportingApplication *>(QCoreApplication::instance()))
        app->Report(message);
    else
        QMessageBox::critical(this, QStringLiteral("Quillmoor"), message);
    if (busy)
        QGuiApplication::restoreOverrideCursor();
}

bool TSpellForm::WriteSettings()
{
    // Before the first show the window holds no settings of the player's yet.
    if (!shown_)
        return false;
    StoredSettings stored;
    stored.Player = state_.Player;
    stored.Game = state_.Game;
    stored.Language = state_.LanguageNumber;
    stored.Letters = Letters_;
    stored.TheGuessly = state_.HiddenWord;
    stored.ClockStyle = state_.ClockStyle;
    stored.ShowSeconds = state_.ShowSeconds;
    // The Lettrix clock's time and the window's place as they are now; the program's own
    // values take them at exit.
    stored.Elapsed = LettrixElapsed();
    stored.MainScreen = MyUtils::GetFormBounds(*this);
    stored.HistScreen = state_.HistScreen;
    stored.FoundWords = state_.FoundWords;

    tMyINIFile settings(state_.SettingsFile());
    stored.Write(settings);
    QString error;
    if (settings.UpdateFile(&error)) {
        SettingsWriteFailed = false;
        return true;
    }
    if (!SettingsWriteFailed)
        QMessageBox::critical(this, QStringLiteral("Quillmoor"),
                              tr("Your settings and found words could not be saved.") + QStringLiteral("\n\n") +
                                  tr("Reason: %1").arg(error));
    SettingsWriteFailed = true;
    return false;
}

int TSpellForm::LettrixElapsed() const
{
    return Clock0->Active() ? Clock0->ElapsedSeconds() : 0;
}

void TSpellForm::FormDestroy()
{
    // A change that no commit covered is undone first, so that the saves below, each a short
    // transaction of its own, cannot carry it into the file.
    ReportFailure([this] { state_.Db->Rollback(); });
    // The last write of the run is told, even after a failure told before. The clock's time
    // is taken before the score's save stops it.
    SettingsWriteFailed = false;
    state_.MainScreen = MyUtils::GetFormBounds(*this);
    state_.Elapsed = LettrixElapsed();
    WriteSettings();
    if (state_.Game == 0)
        SaveScoreInPlay();

    // The letter search ahead reads the speller and the database: it ends first.
    ReportFailure([this] { EndPrefetch(); });
    // Whatever no commit covered is undone with the session.
    state_.Db.reset();
}

void TSpellForm::DonateBtnClick()
{
    const DonationPage page = DonationPage::FromSettings(state_.SettingsFile());
    if (!page.IsUsable()) {
        QMessageBox::warning(this, QStringLiteral("Quillmoor"), page.Problem());
        return;
    }
    QDesktopServices::openUrl(page.Url());
}
