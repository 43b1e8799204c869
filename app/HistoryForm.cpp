/*
 * Shows the stored results as a modal window, with a menu for deleting rows, a tab bar for Lettrix
 * or Guessly, and one panel per game holding a sortable grid and a bottom bar. Only the panel of
 * the shown tab is visible. FormShow picks the tab of the active game without a change signal and
 * restores the window's bounds from HistScreen. TabChange then repaints the window, and FillHist
 * reads HistoryRecords into the shown grid; a database failure is turned into a message. SortList
 * keeps one HistoryColumnOrder in sortOrder_ for a whole sort, which CompareCells reuses. Closing
 * through done stores the bounds back.
 */
#include "app/HistoryForm.h"

#include "controls/FormBounds.h"
#include "controls/PanelButton.h"
#include "controls/VarnelGrid.h"
#include "platform/ErrorReportingApplication.h"

#include <QAction>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QTabBar>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr TColor ColumnColor = 0x024080FF; // orange

CanvasFont GridFont(int pixels, bool bold = false)
{
    CanvasFont f;
    f.name = QStringLiteral("Segoe UI");
    f.height = pixels;
    f.color = clBlack;
    f.style.bold = bold;
    return f;
}

QFrame *BottomOf(QWidget *page, TColor color, QLabel *label, TPanelButton *button)
{
    // The bar is named after its page, as in "LettrixPanelBottom".
    auto *bottom = SmallWindow::MakePanel(page, page->objectName() + QStringLiteral("Bottom"), color);
    bottom->setFixedHeight(50);
    auto *row = new QHBoxLayout(bottom);
    row->setContentsMargins(20, 10, 20, 10);
    // A stretch on each side centres the label in the room left of the button; with no label the
    // button is pushed to the right.
    row->addStretch(1);
    if (label)
        row->addWidget(label);
    row->addStretch(1);
    button->setFixedSize(147, 30);
    row->addWidget(button);
    return bottom;
}

} // namespace

THistoryForm::THistoryForm(ProgramState &state, QWidget *parent)
    : SmallWindow(state, parent, QT_TR_NOOP("Quillmoor - Prior Scores"), QSize(943, 300), clMenuHighlight)
{
    setObjectName(QStringLiteral("THistoryForm"));
    setMinimumSize(670, 300);

    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);

    MainMenu1 = new QMenuBar(this);
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    // The actions get their texts in RetranslateUi.
    DeleteSelectedRows = MainMenu1->addAction(QString());
    DeleteSelectedRows->setObjectName(QStringLiteral("DeleteSelectedRows"));
    DeleteAllRows = MainMenu1->addAction(QString());
    DeleteAllRows->setObjectName(QStringLiteral("DeleteAllRows"));
    connect(DeleteSelectedRows, &QAction::triggered, this, &THistoryForm::DeleteSelectedRowsClick);
    connect(DeleteAllRows, &QAction::triggered, this, &THistoryForm::DeleteAllClick);
    outer->setMenuBar(MainMenu1);
    // The window's face changes with the game; the menu and the tabs keep a face of their own
    // so that their texts stay readable on the dark green.
    Paint(MainMenu1, clBtnFace);

    Tab = new QTabBar(this);
    Tab->setObjectName(QStringLiteral("Tab"));
    // Tab 0 is Lettrix and tab 1 Guessly, as ShownGame reads them.
    Tab->addTab(QString());
    Tab->addTab(QString());
    Tab->setExpanding(false);
    Tab->setDrawBase(false);
    Paint(Tab, clBtnFace);
    Tab->setAutoFillBackground(false);
    // The lambda drops the new index; TabChange reads the tab itself.
    connect(Tab, &QTabBar::currentChanged, this, [this] { TabChange(); });
    outer->addWidget(Tab);

    LettrixPanel = MakePanel(this, QStringLiteral("LettrixPanel"), clActiveCaption);
    HistoryGrid = MakeGrid(LettrixPanel, QStringLiteral("HistoryGrid"), clGradientInactiveCaption, clBtnFace);
    Label1 = new QLabel(LettrixPanel);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFont(PixelFont(QStringLiteral("Segoe UI"), 13, true));
    Label1->setAlignment(Qt::AlignCenter);
    ReturnBtn1 = MakeButton(LettrixPanel, QStringLiteral("ReturnBtn1"), QRect(), clMenuHighlight);
    BottomPanel = BottomOf(LettrixPanel, clActiveCaption, Label1, ReturnBtn1);

    QuintlePanel = MakePanel(this, QStringLiteral("QuintlePanel"), clMoneyGreen);
    HistoryGrid1 = MakeGrid(QuintlePanel, QStringLiteral("HistoryGrid1"), clSilver, clMoneyGreen);
    ReturnBtn = MakeButton(QuintlePanel, QStringLiteral("ReturnBtn"), QRect(), clGreen);
    BottomPanel1 = BottomOf(QuintlePanel, clMoneyGreen, nullptr, ReturnBtn);

    // Both pages take an equal share of the space below the tabs and start hidden; FillHist shows
    // the one for the shown game.
    for (auto [page, grid, bottom] : {std::tuple{LettrixPanel, HistoryGrid, BottomPanel},
                                      std::tuple{QuintlePanel, HistoryGrid1, BottomPanel1}}) {
        auto *column = new QVBoxLayout(page);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(0);
        column->addWidget(grid, 1);
        column->addWidget(bottom);
        outer->addWidget(page, 1);
        page->hide();
    }
    // Both Return buttons close the window accepted.
    for (TPanelButton *button : {ReturnBtn, ReturnBtn1})
        connect(button, &TPanelButton::clicked, this, &THistoryForm::ReturnClick);

    RetranslateUi();
}

TVarnelGrid *THistoryForm::MakeGrid(QWidget *parent, const QString &name, TColor color, TColor titleColor)
{
    auto *grid = new TVarnelGrid(parent);
    grid->setObjectName(name);
    grid->SetFont(GridFont(13));
    grid->SetColor(color);
    grid->SetFixedColor(titleColor);
    grid->SetFixedCols(0);
    // One fixed row holds the column titles.
    grid->SetFixedRows(1);
    for (int c = 0; c < HistoryRecords::ColumnCount; ++c) {
        GridColumn column;
        column.Font = GridFont(15, true);
        column.Title.Font = GridFont(15, true);
        column.Title.Alignment = TextAlign::Center;
        column.Color = ColumnColor;
        grid->AddColumn(column);
    }
    // A title row and one data row, the smallest list FillGrid also keeps.
    grid->SetRowCount(2);
    grid->SetOptions(goFixedVertLine | goFixedHorzLine | goVertLine | goHorzLine | goRangeSelect | goRowSelect);
    grid->SetRangeSelect(RangeSelectMode::Multi);
    grid->SetScrollBars(ScrollBarsMode::AutoVertical);
    grid->Sortable = true;
    // The window's eventFilter refits the columns when this grid is resized.
    grid->installEventFilter(this);
    grid->OnGetCellFormat = [this](TVarnelGrid &sender, int c, int r, TGridDrawState s, TFormatOptions &f) {
        HistoryGridGetCellFormat(sender, c, r, s, f);
    };
    grid->OnHeaderClick = [this](StringGrid &sender, bool isColumn, int index) {
        if (isColumn)
            HistoryGridHeaderClick(static_cast<TVarnelGrid &>(sender), index);
    };
    // The grid is captured, so each comparison reads the cells of the grid being sorted.
    grid->OnCompareCells = [this, grid](StringGrid &, int aCol, int aRow, int bCol, int bRow, int &result) {
        result = CompareCells(*grid, aCol, aRow, bCol, bRow);
    };
    // A click on the title row leaves maySelect as it was; a data row enables Delete Selected Rows
    // and is repainted.
    grid->OnSelectCell = [this](StringGrid &sender, int, int row, bool &maySelect) {
        if (row != 0) {
            maySelect = true;
            DeleteSelectedRows->setEnabled(true);
            sender.Invalidate();
        }
    };
    return grid;
}

void THistoryForm::RetranslateUi()
{
    SmallWindow::RetranslateUi();
    Tab->setTabText(0, Tr(QT_TR_NOOP("   Lettrix   ")));
    Tab->setTabText(1, Tr(QT_TR_NOOP("   Guessly!   ")));
    for (TVarnelGrid *grid : {HistoryGrid, HistoryGrid1})
        grid->setToolTip(Tr(QT_TR_NOOP("Click heading to sort that column.")));
    Label1->setText(Tr(QT_TR_NOOP("* As a percentage of the maximum possible score")));
    ReturnBtn1->SetCaption(Tr(QT_TR_NOOP("Return")));
    ReturnBtn->SetCaption(Tr(QT_TR_NOOP("Return")));
    DeleteSelectedRows->setText(Tr(QT_TR_NOOP("Delete Selected Rows")));
    DeleteAllRows->setText(Tr(QT_TR_NOOP("Delete All Rows")));
}

HistoryGame THistoryForm::ShownGame() const
{
    // Any index but 1 counts as Lettrix.
    return Tab->currentIndex() == 1 ? HistoryGame::Guessly : HistoryGame::Lettrix;
}

TVarnelGrid &THistoryForm::ShownGrid() const
{
    return ShownGame() == HistoryGame::Lettrix ? *HistoryGrid : *HistoryGrid1;
}

void THistoryForm::Execute()
{
    FormShow();
    exec();
}

void THistoryForm::FormShow()
{
    {
        // The blocker stops setCurrentIndex from firing TabChange before the window is placed;
        // TabChange then runs once, explicitly, after PlaceOnScreen.
        const QSignalBlocker quiet(Tab);
        // Game 1 opens the Guessly tab, and any other value opens Lettrix.
        Tab->setCurrentIndex(state_.Game == 1 ? 1 : 0);
    }
    PlaceOnScreen(state_.HistScreen);
    TabChange();
}

void THistoryForm::FormClose()
{
    state_.HistScreen = MyUtils::GetFormBounds(*this);
}

void THistoryForm::done(int result)
{
    // Accept, reject and Escape all pass through done, so the bounds are stored on every close.
    FormClose();
    SmallWindow::done(result);
}

bool THistoryForm::eventFilter(QObject *watched, QEvent *event)
{
    // The columns share the grid's width, so they are fitted again whenever the grid is
    // resized with the window.
    if (event->type() == QEvent::Resize && (watched == HistoryGrid || watched == HistoryGrid1))
        static_cast<TVarnelGrid *>(watched)->SizeColumnsToText(false);
    return SmallWindow::eventFilter(watched, event);
}

void THistoryForm::TabChange()
{
    // Both pages are hidden, and FillHist shows one. Without a database neither page is shown.
    LettrixPanel->hide();
    QuintlePanel->hide();
    Paint(this, ShownGame() == HistoryGame::Lettrix ? clMenuHighlight : clGreen);
    FillHist();
}

template <typename Step> void THistoryForm::Guarded(Step step)
{
    try {
        step();
    } catch (...) {
        ShowMessage(ErrorReportingApplication::DescribeCurrentException());
    }
}

void THistoryForm::FillHist()
{
    if (!state_.Db)
        return;
    const HistoryGame game = ShownGame();
    // The key picks out the current game's record: the option letters for Lettrix, the hidden word
    // for Guessly.
    const QString key = game == HistoryGame::Lettrix ? state_.OptionLetters : state_.HiddenWord;
    Guarded([&] {
        Explained(Tr(QT_TR_NOOP("The stored results could not be read.")), [&] { FillGrid(ShownGrid(), game, key); });
    });
    (game == HistoryGame::Lettrix ? LettrixPanel : QuintlePanel)->show();
    ShownGrid().SizeColumnsToText(false);
    ShownGrid().Invalidate();
}

void THistoryForm::FillGrid(TVarnelGrid &grid, HistoryGame game, const QString &currentKey)
{
    const MessageTexts &m = state_.Messages;
    grid.ClearCells();
    // The Lettrix score title carries the '*' that Label1's footnote explains.
    const std::array<QString, HistoryRecords::ColumnCount> titles =
        game == HistoryGame::Lettrix
            ? std::array<QString, 6>{QStringLiteral("#"), m[qm_player], m[qm_score] + QLatin1Char('*'),
                                     m[qm_letters], m[qm_date], m[qm_language]}
            : std::array<QString, 6>{QStringLiteral("#"), m[qm_player], m[qm_word],
                                     m[qm_turns] + QStringLiteral(" - ") + m[qm_time], m[qm_date],
                                     m[qm_language]};
    for (int c = 0; c < HistoryRecords::ColumnCount; ++c) {
        GridColumn column = grid.Column(c);
        column.Title.Caption = titles[std::size_t(c)];
        grid.SetColumn(c, column);
    }

    // A game without stored results (its table not made yet) shows its empty list.
    std::vector<HistoryRow> rows;
    // Without a stored table, rows stays empty.
    if (HistoryRecords::Exists(*state_.Db, game))
        rows = HistoryRecords::Rows(*state_.Db, game);
    // Five records give six rows, the title row included; no records give two, so one blank data
    // row shows.
    grid.SetRowCount(std::max(2, int(rows.size()) + 1));
    // Row 1 is selected unless a record matches the key; when several match, the last one wins.
    int current = 1;
    for (int n = 1; n <= int(rows.size()); ++n) {
        const HistoryRow &row = rows[std::size_t(n - 1)];
        if (!currentKey.isEmpty() && row.Key == currentKey)
            current = n;
        for (int c = 0; c < HistoryRecords::ColumnCount; ++c)
            grid.SetCells(c, n, row.Cells[std::size_t(c)]);
    }
    grid.SizeColumnsToText(false);

    if (game == HistoryGame::Lettrix && !rows.empty()) {
        // Highest score first. The highlight follows its record through the sort, so the
        // row of the current letters stays the one shown in yellow.
        const bool matched = !currentKey.isEmpty() && rows[std::size_t(current - 1)].Key == currentKey;
        // Column 0 holds the record's ID, which is read before the sort moves the rows.
        const QString currentId = grid.Cells(0, current);
        // With SortDescending 1, CompareCells negates each result, so column 2 is sorted highest
        // first.
        grid.SortDescending = 1;
        SortList(grid, 2);
        current = 1;
        // Without a match, the selection stays on row 1, which holds the top score after the sort.
        if (matched)
            for (int r = 1; r < grid.RowCount(); ++r)
                if (grid.Cells(0, r) == currentId)
                    current = r;
    }
    // The current row is selected with no ranges left over and scrolled into view with three rows
    // above it: row 10 gives top row 7, and rows 1 to 4 give top row 1.
    grid.SetRow(current);
    grid.ClearSelections();
    grid.SetTopRow(std::max(1, current - 3));
}

void THistoryForm::HistoryGridGetCellFormat(TVarnelGrid &, int ACol, int ARow, TGridDrawState AState,
                                            TFormatOptions &format)
{
    if (ARow == 0) {
        format.HorzAlign = haCenter;
        return;
    }
    // Column 0 is right-aligned and every other column left-aligned.
    format.HorzAlign = ACol == 0 ? haBlockRight : haBlockLeft;
    // Data rows are drawn plain, while the column fonts made in MakeGrid are bold.
    format.Font.style = CanvasFontStyle();
    format.BackColor = AState.testFlag(gdSelected) ? clYellow : HistoryGrid->Color();
}

// A heading click sorts by that column, in the direction the grid holds.
void THistoryForm::HistoryGridHeaderClick(TVarnelGrid &sender, int index)
{
    SortList(sender, index);
}

HistoryGame THistoryForm::GameOf(const TVarnelGrid &grid) const
{
    // Any grid but HistoryGrid counts as Guessly.
    return &grid == HistoryGrid ? HistoryGame::Lettrix : HistoryGame::Guessly;
}

void THistoryForm::SortList(TVarnelGrid &grid, int column)
{
    // One order, with its collation, serves every comparison of the sort.
    sortOrder_.emplace(GameOf(grid), column);
    grid.SortByColumn(column);
    // Once the sort is done, a comparison made outside a sort builds its own order.
    sortOrder_.reset();
}

int THistoryForm::CompareCells(const TVarnelGrid &grid, int aCol, int aRow, int bCol, int bRow) const
{
    // The games store numbers, dates and times in notations of their own, which the grid's
    // sort kinds would read in the desktop's locale; the window orders its columns itself.
    std::optional<HistoryColumnOrder> single;
    // Outside a sort, an order is built for this one comparison from aCol.
    const HistoryColumnOrder &order = sortOrder_ ? *sortOrder_ : single.emplace(GameOf(grid), aCol);
    const int c = order.Compare(grid.Cells(aCol, aRow), grid.Cells(bCol, bRow));
    // The grid leaves the direction to a comparison of the window's own.
    return grid.SortDescending == 1 ? -c : c;
}

void THistoryForm::ReturnClick()
{
    // Execute ignores the result, so Accepted only closes the window.
    done(QDialog::Accepted);
}

void THistoryForm::DeleteAllClick()
{
    if (!state_.Db)
        return;
    const HistoryGame game = ShownGame();
    Guarded([&] {
        // A game with no table gets a message in place of a delete.
        if (!HistoryRecords::Exists(*state_.Db, game))
            ShowMessage(Tr(QT_TR_NOOP("There are no stored results of this game.")));
        else if (Confirm(state_.Messages[qm_deleteall]))
            Explained(Tr(QT_TR_NOOP("The results could not be deleted.")),
                      [&] { HistoryRecords::DeleteAll(*state_.Db, game); });
    });
    // The list is refilled whether anything was deleted or not, so it always matches the database.
    FillHist();
}

QStringList THistoryForm::SelectedIds() const
{
    // Every row of every selected range, in range order and top to bottom.
    const TVarnelGrid &grid = ShownGrid();
    QStringList ids;
    for (int i = 0; i < grid.SelectedRangeCount(); ++i) {
        const TGridRect range = grid.SelectedRange(i);
        // Starting at row 1 skips the title row, and the bound on RowCount keeps a range from
        // reaching past the list.
        for (int r = std::max(1, range.Top); r <= range.Bottom && r < grid.RowCount(); ++r) {
            const QString id = grid.Cells(0, r);
            // Empty IDs, such as the blank row of an empty list, are skipped, and so are IDs that
            // overlapping ranges would repeat.
            if (!id.isEmpty() && !ids.contains(id))
                ids << id;
        }
    }
    return ids;
}

void THistoryForm::DeleteSelectedRowsClick()
{
    if (!state_.Db)
        return;
    const HistoryGame game = ShownGame();
    Guarded([&] {
        // The IDs are read before any message or question, while the selection is still in place.
        const QStringList ids = SelectedIds();
        if (!HistoryRecords::Exists(*state_.Db, game))
            ShowMessage(Tr(QT_TR_NOOP("There are no stored results of this game.")));
        else if (ids.isEmpty())
            ShowMessage(state_.Messages[qm_select]);
        else if (Confirm(state_.Messages[qm_deleterow]))
            Explained(Tr(QT_TR_NOOP("The results could not be deleted.")),
                      [&] { HistoryRecords::DeleteIds(*state_.Db, game, ids); });
    });
    FillHist();
}
