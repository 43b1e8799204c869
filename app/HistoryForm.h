#pragma once
// The history window: the stored results of both games, one tab per game, sorted by a click
// on a column heading, with deletion of the selected rows or of every row of the shown game.

#include "app/SmallWindow.h"
#include "game/HistoryColumnOrder.h"
#include "game/HistoryRecords.h"
#include "platform/StringGrid.h"

#include <optional>

class QAction;
class QLabel;
class QMenuBar;
class QTabBar;
class TVarnelGrid;
class TFormatOptions;

class THistoryForm : public SmallWindow {
    Q_OBJECT
public:
    THistoryForm(ProgramState &state, QWidget *parent = nullptr);

    // Shows the results of the active game modally; the window's place is kept in HistScreen.
    void Execute();

    // The game of the shown tab and its grid.
    HistoryGame ShownGame() const;
    TVarnelGrid &ShownGrid() const;

    void FormShow();
    void FormClose();
    void TabChange();
    void FillHist();
    void DeleteAllClick();
    void DeleteSelectedRowsClick();
    void ReturnClick();
    // The IDs of the rows the player selected in the shown list.
    QStringList SelectedIds() const;

    QTabBar *Tab = nullptr;
    QMenuBar *MainMenu1 = nullptr;
    QAction *DeleteSelectedRows = nullptr;
    QAction *DeleteAllRows = nullptr;
    TVarnelGrid *HistoryGrid = nullptr;
    TVarnelGrid *HistoryGrid1 = nullptr;
    QFrame *LettrixPanel = nullptr;
    QFrame *QuintlePanel = nullptr;

protected:
    void RetranslateUi() override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void done(int result) override;

private:
    TVarnelGrid *MakeGrid(QWidget *parent, const QString &name, TColor color, TColor titleColor);
    void FillGrid(TVarnelGrid &grid, HistoryGame game, const QString &currentKey);
    void HistoryGridGetCellFormat(TVarnelGrid &sender, int ACol, int ARow, TGridDrawState AState,
                                  TFormatOptions &format);
    void HistoryGridHeaderClick(TVarnelGrid &sender, int index);
    HistoryGame GameOf(const TVarnelGrid &grid) const;
    // Sorts a list by one of its columns, in the direction the grid holds for its next sort.
    void SortList(TVarnelGrid &grid, int column);
    int CompareCells(const TVarnelGrid &grid, int aCol, int aRow, int bCol, int bRow) const;
    // Runs a database step; a failure is shown to the player and the list refilled.
    template <typename Step> void Guarded(Step step);

    QFrame *BottomPanel = nullptr;
    QFrame *BottomPanel1 = nullptr;
    QLabel *Label1 = nullptr;
    TPanelButton *ReturnBtn1 = nullptr;
    TPanelButton *ReturnBtn = nullptr;
    std::optional<HistoryColumnOrder> sortOrder_; // while a list is sorted
};
