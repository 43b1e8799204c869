// Every text the windows show fits its control, in each of the seven interface languages:
// labels, buttons, radio buttons, check boxes, group-box titles, tabs, menu titles, the
// history lists' headings and the rank list's rows, measured in the fonts the controls use.
// The checker itself is tested too: a control narrowed below its text must be reported.
// Also what the main window's texts must not show: rank numbers out of line, a focus mark
// in the rank list, a message line narrower than the window allows.

#include "ProgramFixture.h"
#include "TestSupport.h"

#include "app/AnswerForm.h"
#include "app/HelpForm.h"
#include "app/HistoryForm.h"
#include "app/OptionsForm.h"
#include "app/SpellForm.h"
#include "controls/PanelButton.h"
#include "controls/VarnelGrid.h"
#include "game/LanguageTable.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QRadioButton>
#include <QStyle>
#include <QTabBar>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>

namespace {

QString WindowName(const QWidget &window)
{
    return QString::fromLatin1(window.metaObject()->className());
}

int TextWidth(const CanvasFont &font, const QString &text)
{
    QImage scratch(1, 1, QImage::Format_RGB32);
    QPainter painter(&scratch);
    Canvas canvas(painter);
    canvas.Font = font;
    return canvas.TextWidth(text);
}

// Walks a window and lists every text that does not fit its control.
class FitChecker {
public:
    explicit FitChecker(QWidget &window) : window_(window) {}

    QStringList Misfits()
    {
        misfits_.clear();
        const auto widgets = window_.findChildren<QWidget *>();
        for (QWidget *w : widgets) {
            if (!w->isVisibleTo(&window_) || w->window() != &window_)
                continue;
            if (auto *label = qobject_cast<QLabel *>(w))
                CheckLabel(*label);
            else if (auto *button = qobject_cast<TPanelButton *>(w))
                CheckPanelButton(*button);
            else if (auto *choice = qobject_cast<QAbstractButton *>(w); choice && (qobject_cast<QRadioButton *>(w) ||
                                                                                  qobject_cast<QCheckBox *>(w)))
                CheckChoice(*choice);
            else if (auto *box = qobject_cast<QGroupBox *>(w))
                CheckGroupBox(*box);
            else if (auto *tabs = qobject_cast<QTabBar *>(w))
                CheckTabs(*tabs);
            else if (auto *menu = qobject_cast<QMenuBar *>(w))
                CheckMenuTitles(*menu);
            else if (auto *grid = qobject_cast<TVarnelGrid *>(w))
                CheckGrid(*grid);
        }
        return misfits_;
    }

private:
    QString Name(const QWidget &w) const
    {
        return WindowName(window_) + u'/' + w.objectName();
    }
    void Report(const QWidget &w, const QString &text, QSize need, QSize room)
    {
        misfits_ << QStringLiteral("%1 \"%2\": needs %3 x %4, has %5 x %6")
                        .arg(Name(w), text)
                        .arg(need.width())
                        .arg(need.height())
                        .arg(room.width())
                        .arg(room.height());
    }
    void Report(const QWidget &w, const QString &text, int need, int room)
    {
        Report(w, text, QSize(need, 0), QSize(room, 0));
    }
    // Every control checked lies wholly inside the window.
    void CheckInWindow(const QWidget &w, const QString &text)
    {
        const QRect inWindow(w.mapTo(&window_, QPoint(0, 0)), w.size());
        if (!window_.rect().contains(inWindow))
            Report(w, text, inWindow.right() + 1, window_.width());
    }
    void CheckLabel(const QLabel &label)
    {
        if (label.text().trimmed().isEmpty() || label.wordWrap())
            return;
        const QSize need = label.sizeHint();
        if (need.width() > label.width())
            Report(label, label.text(), need, label.size());
        // The glyphs, not the line spacing, must fit the height.
        const int ink = label.fontMetrics().ascent() + label.fontMetrics().descent();
        if (ink > label.height())
            Report(label, label.text(), ink, label.height());
        CheckInWindow(label, label.text());
    }
    void CheckPanelButton(const TPanelButton &button)
    {
        if (button.Caption().isEmpty())
            return;
        // A caption wider than this is wrapped onto a second line, which a button of one
        // line's height cuts off.
        const int room = button.width() - 2 * button.BevelWidth() - 2 - 2 * button.Margin();
        const int need = TextWidth(button.Font(), button.Caption());
        if (need > room)
            Report(button, button.Caption(), need, room);
        CheckInWindow(button, button.Caption());
    }
    void CheckChoice(const QAbstractButton &choice)
    {
        const QSize need = choice.sizeHint();
        if (need.width() > choice.width() || need.height() > choice.height())
            Report(choice, choice.text(), need, choice.size());
        // Inside its group.
        if (QWidget *parent = choice.parentWidget(); parent && !parent->contentsRect().contains(choice.geometry()))
            Report(choice, choice.text(), QSize(choice.geometry().right() + 1, choice.geometry().bottom() + 1),
                   QSize(parent->contentsRect().right() + 1, parent->contentsRect().bottom() + 1));
        CheckInWindow(choice, choice.text());
    }
    void CheckGroupBox(const QGroupBox &box)
    {
        // Its title and the controls it lays out.
        const QSize need = box.minimumSizeHint();
        if (need.width() > box.width() || need.height() > box.height())
            Report(box, box.title(), need, box.size());
        CheckInWindow(box, box.title());
    }
    void CheckTabs(const QTabBar &tabs)
    {
        for (int i = 0; i < tabs.count(); ++i) {
            const QRect r = tabs.tabRect(i);
            // The text and the style's space around it; a narrower tab elides its text.
            const int need = tabs.fontMetrics().horizontalAdvance(tabs.tabText(i)) +
                             tabs.style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, &tabs);
            const bool inBar = r.left() >= 0 && r.left() + r.width() <= tabs.width();
            if (!inBar || need > r.width() || tabs.fontMetrics().height() > tabs.height())
                Report(tabs, tabs.tabText(i), QSize(std::max(need, r.left() + r.width()), tabs.fontMetrics().height()),
                       QSize(r.width(), tabs.height()));
        }
        CheckInWindow(tabs, QStringLiteral("tabs"));
    }
    void CheckMenuTitles(const QMenuBar &menu)
    {
        for (QAction *action : menu.actions()) {
            if (!action->isVisible())
                continue;
            const QRect r = menu.actionGeometry(action);
            const int need = menu.fontMetrics().horizontalAdvance(action->text());
            if (r.isEmpty() || !menu.rect().contains(r) || need > r.width())
                Report(menu, action->text(), std::max(need, r.right() + 1), menu.width());
        }
        CheckInWindow(menu, QStringLiteral("menu"));
    }
    void CheckGrid(TVarnelGrid &grid)
    {
        if (grid.HasColumns() && grid.FixedRows() > 0)
            CheckHeadings(grid);
        if (grid.objectName() == QStringLiteral("RankGrid"))
            CheckRankRows(grid);
    }
    // A heading needs its text and 3 pixels on either side, and its text must be on screen:
    // these lists scroll only up and down.
    void CheckHeadings(TVarnelGrid &grid)
    {
        for (int c = 0; c < grid.ColumnCount(); ++c) {
            const QString title = grid.Column(c).Title.Caption;
            const int text = TextWidth(grid.TitleFont(c), title);
            const QRect cell = grid.CellRect(grid.FixedCols() + c, 0);
            // Centred in the cell less 3 pixels at its right; its right end must be on screen.
            const int textRight = cell.left() + (cell.width() - 3 + text) / 2;
            if (text + 6 > cell.width() || textRight > grid.viewport()->width())
                Report(grid, title, QSize(text + 6, textRight), QSize(cell.width(), grid.viewport()->width()));
        }
    }
    // The rank numbers stand right-aligned in a field as wide as the widest number, then a
    // blank and the title, 3 pixels in from either edge. Each row is checked in bold, since
    // each becomes the bold row as the score rises.
    void CheckRankRows(TVarnelGrid &grid)
    {
        CanvasFont bold = grid.Font();
        bold.style.bold = true;
        int field = 0;
        QStringList titles;
        for (int r = 0; r < grid.RowCount(); ++r) {
            const QString row = grid.Cells(0, r).trimmed();
            const int blank = row.indexOf(u' ');
            field = std::max(field, TextWidth(bold, row.left(blank)));
            titles << row.mid(blank + 1);
        }
        for (const QString &title : titles) {
            const int need = 3 + field + TextWidth(bold, QStringLiteral(" ") + title) + 3;
            if (need > grid.viewport()->width())
                Report(grid, title, need, grid.viewport()->width());
        }
        CheckInWindow(grid, QStringLiteral("ranks"));
    }

    QWidget &window_;
    QStringList misfits_;
};

void FillLists(ProgramState &state)
{
    // Enough answers for rank numbers of three digits, and found words in several columns.
    state.AnswerWords.Clear();
    state.FoundWords.Clear();
    for (int k = 0; k < 140; ++k) {
        const QString word = QStringLiteral("wordlist%1").arg(k, 3, 10, QLatin1Char('0'));
        state.AnswerWords.Add(word);
        if (k % 3 == 0)
            state.FoundWords.Add(word);
    }
}

// The main window with its four smaller windows. No dictionary is found, so every language
// switch changes the windows' language and tells the player that the words are missing.
struct Windows {
    QTemporaryDir noDictionaries;
    TestSupport::MessageBoxWatcher boxes;
    const QString home = TestSupport::FreshDataHome();
    ProgramFixture::Program program{[this](ProgramState &state) { state.DictionaryFolders = {noDictionaries.path()}; }};
    std::unique_ptr<TSpellForm> &form = program.form;
    std::unique_ptr<TQMForm> &options = program.options;
    std::unique_ptr<THistoryForm> &history = program.history;
    std::unique_ptr<THelpForm> &help = program.help;
    std::unique_ptr<TAnswerForm> &answers = program.answers;

    ~Windows() { program.Quit(); }

    void SwitchTo(int language)
    {
        form->State().LanguageNumber = std::uint8_t(language);
        form->LanguageChange(QString());
        QCoreApplication::sendPostedEvents(); // the windows hear of the switch from the event queue
        FillLists(form->State());
        form->ShowGrade();
        form->FillGrid();
    }
    QTabBar *MainTabs() const { return form->findChild<QTabBar *>(QStringLiteral("Tab")); }

    // Shows a smaller window as its command would, and the misfits in it.
    QStringList Check(QDialog &window)
    {
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            qWarning("window not exposed");
        QCoreApplication::processEvents();
        const QStringList misfits = FitChecker(window).Misfits();
        window.hide();
        return misfits;
    }
    QStringList CheckMain()
    {
        QCoreApplication::processEvents();
        return FitChecker(*form).Misfits();
    }
    QStringList CheckAll()
    {
        ProgramState &state = form->State();
        QStringList misfits;
        MainTabs()->setCurrentIndex(0);
        misfits << CheckMain();
        options->FormShow();
        misfits << Check(*options);
        for (int game : {0, 1}) {
            state.Game = game;
            history->FormShow();
            misfits << Check(*history);
            help->FormShow(game);
            misfits << Check(*help);
        }
        state.Game = 0;
        answers->FormShow();
        misfits << Check(*answers);
        MainTabs()->setCurrentIndex(1);
        misfits << CheckMain();
        MainTabs()->setCurrentIndex(0);
        return misfits;
    }
};

} // namespace

class TestTextFit : public QObject {
    Q_OBJECT
private slots:
    void everyTextFits_data();
    void everyTextFits();
    void narrowedControlIsReported_data();
    void narrowedControlIsReported();
    void rankNumbersLineUp_data();
    void rankNumbersLineUp();
    void rankListTakesNoFocus();
    void messageLineFollowsTheWindowWidth();
};

void TestTextFit::everyTextFits_data()
{
    QTest::addColumn<int>("language");
    for (int n = 0; n < 7; ++n)
        QTest::newRow(qPrintable(LanguageTable::Language(n).code)) << n;
}

void TestTextFit::everyTextFits()
{
    QFETCH(int, language);
    Windows windows;
    windows.SwitchTo(language);
    QCOMPARE(windows.form->State().Interface.CurrentCode(), LanguageTable::Language(language).code);
    const QStringList misfits = windows.CheckAll();
    QVERIFY2(misfits.isEmpty(), qPrintable(misfits.join(QStringLiteral("\n"))));
}

void TestTextFit::narrowedControlIsReported_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    QTest::newRow("label") << "TAnswerForm" << "TotalWds";
    QTest::newRow("button") << "TSpellForm" << "NewGameBtn0";
    QTest::newRow("radio button") << "TQMForm" << "ClockStyleRG1";
    QTest::newRow("group-box title") << "TQMForm" << "ShowSecsRG";
    QTest::newRow("tab") << "THistoryForm" << "Tab";
    QTest::newRow("menu title") << "THistoryForm" << "MainMenu1";
    QTest::newRow("heading") << "THistoryForm" << "HistoryGrid";
    QTest::newRow("rank row") << "TSpellForm" << "RankGrid";
}

void TestTextFit::narrowedControlIsReported()
{
    QFETCH(QString, window);
    QFETCH(QString, control);
    Windows windows;
    windows.SwitchTo(0);
    QWidget *owner = nullptr;
    for (QWidget *w : std::initializer_list<QWidget *>{windows.form.get(), windows.options.get(),
                                                        windows.history.get(), windows.answers.get()})
        if (WindowName(*w) == window)
            owner = w;
    QVERIFY(owner);
    if (auto *dialog = qobject_cast<QDialog *>(owner)) {
        if (dialog == windows.options.get())
            windows.options->FormShow();
        if (dialog == windows.history.get())
            windows.history->FormShow();
        if (dialog == windows.answers.get())
            windows.answers->FormShow();
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
    }
    QCoreApplication::processEvents();
    auto *target = owner->findChild<QWidget *>(control);
    QVERIFY(target);
    const QString name = window + u'/' + control;
    QVERIFY2(!FitChecker(*owner).Misfits().join(u'\n').contains(name), "fits before it is narrowed");

    // Narrowed to a third of what it needs, at its place; a grid's columns are fitted again.
    QWidget *narrowed = target;
    if (auto *grid = qobject_cast<TVarnelGrid *>(target); grid && grid->HasColumns()) {
        grid->resize(grid->width() / 3, grid->height());
        grid->SizeColumnsToText(false);
    } else if (auto *menu = qobject_cast<QMenuBar *>(target)) {
        // The window lays its menu bar out at its own width: the title grows past it instead.
        menu->actions().first()->setText(QString(owner->width() / 4, u'W'));
    } else if (auto *box = qobject_cast<QGroupBox *>(target)) {
        box->resize(box->minimumSizeHint().width() / 3, box->height());
    } else if (auto *bar = qobject_cast<QTabBar *>(target)) {
        bar->resize(bar->tabRect(0).width() / 2, bar->height());
    } else {
        narrowed->resize(std::max(1, narrowed->sizeHint().width() / 3), narrowed->height());
    }
    QCoreApplication::processEvents();
    const QString misfits = FitChecker(*owner).Misfits().join(u'\n');
    QVERIFY2(misfits.contains(name), qPrintable(misfits));
}

// Where each rank row's title begins on screen: the first white column after the number's
// ink and the gap of the blank.
QList<int> TitleStarts(TVarnelGrid &grid)
{
    const QImage image = grid.viewport()->grab().toImage();
    QList<int> starts;
    const int rowHeight = grid.DefaultRowHeight();
    for (int r = 0; r < grid.RowCount(); ++r) {
        auto inkAt = [&](int x) {
            for (int y = r * rowHeight + 2; y < (r + 1) * rowHeight - 2; ++y)
                if (image.pixelColor(x, y).lightness() > 200)
                    return true;
            return false;
        };
        // The number's ink, then a gap wider than the gaps between letters (the blank), then
        // the title.
        int x = 0;
        while (x < image.width() && !inkAt(x))
            ++x;
        int gap = 0;
        for (; x < image.width() && gap < 4; ++x)
            gap = inkAt(x) ? 0 : gap + 1;
        while (x < image.width() && !inkAt(x))
            ++x;
        starts << x;
    }
    return starts;
}

void TestTextFit::rankNumbersLineUp_data()
{
    QTest::addColumn<int>("answers");
    QTest::addColumn<int>("digits");
    // Words of four letters score 1, of five letters 2.
    QTest::newRow("totals below 1000") << 140 << 3;
    QTest::newRow("totals past 1000") << 700 << 4;
}

void TestTextFit::rankNumbersLineUp()
{
    QFETCH(int, answers);
    QFETCH(int, digits);
    Windows windows;
    windows.SwitchTo(0);
    ProgramState &state = windows.form->State();
    state.AnswerWords.Clear();
    for (int k = 0; k < answers; ++k)
        state.AnswerWords.Add(QStringLiteral("w%1").arg(k, digits, 10, QLatin1Char('0')));
    windows.form->ShowGrade();
    auto *ranks = windows.form->findChild<TVarnelGrid *>(QStringLiteral("RankGrid"));
    // Numbers of one, digits - 1 and digits digits.
    QCOMPARE(ranks->Cells(0, 0).trimmed().section(u' ', 0, 0).size(), 1);
    QCOMPARE(ranks->Cells(0, 1).trimmed().section(u' ', 0, 0).size(), digits - 1);
    QCOMPARE(ranks->Cells(0, 8).trimmed().section(u' ', 0, 0).size(), digits);
    const QList<int> starts = TitleStarts(*ranks);
    // Glyphs differ in their side bearings by a pixel or two, a digit's width is far more.
    const auto [lowest, highest] = std::minmax_element(starts.begin(), starts.end());
    QVERIFY2(*highest - *lowest <= 2, qPrintable(QStringLiteral("titles start at %1").arg(
                                          [&] {
                                              QStringList xs;
                                              for (int x : starts)
                                                  xs << QString::number(x);
                                              return xs.join(u' ');
                                          }())));
}

void TestTextFit::rankListTakesNoFocus()
{
    Windows windows;
    auto *ranks = windows.form->findChild<TVarnelGrid *>(QStringLiteral("RankGrid"));
    auto *words = windows.form->findChild<TVarnelGrid *>(QStringLiteral("Grid"));
    windows.form->activateWindow();
    QTest::mouseClick(ranks->viewport(), Qt::LeftButton, {}, QPoint(20, 20));
    QVERIFY(!ranks->hasFocus());
    QTest::mouseClick(words->viewport(), Qt::LeftButton, {}, QPoint(20, 20));
    QVERIFY(!words->hasFocus());
    // A language change moves the focus to the window's first control that takes it: none
    // of the lists.
    windows.SwitchTo(2);
    QWidget *focus = windows.form->focusWidget();
    QVERIFY(!qobject_cast<StringGrid *>(focus) && !(focus && qobject_cast<StringGrid *>(focus->parentWidget())));
}

void TestTextFit::messageLineFollowsTheWindowWidth()
{
    Windows windows;
    QLabel *message = windows.form->findChild<QLabel *>(QStringLiteral("Msg"));
    windows.form->resize(775, 725);
    QCoreApplication::processEvents();
    QCOMPARE(message->geometry(), QRect(12, 80, 296, 70)); // as designed
    windows.form->resize(1000, 725);
    QCoreApplication::processEvents();
    QCOMPARE(message->x(), 12);
    QCOMPARE(message->width(), 296 + 1000 - 775);
}

QTEST_MAIN(TestTextFit)
#include "tst_textfit.moc"
