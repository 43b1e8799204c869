#pragma once
// The grid behind every list and board of the program. Each data cell is formatted afresh
// before it is painted: the grid fills its one TFormatOptions with its defaults, the window
// adjusts it in OnGetCellFormat, and the cell painter draws text and format. The grid also
// fits its columns to their texts, empties its data rows, and sorts its rows when a column
// heading is clicked, by one of nineteen sort kinds.

#include "controls/drawVarnelCell.h"
#include "platform/StringGrid.h"

#include <cstdint>
#include <memory>

namespace GridSorting {
class CellComparer;
}

class TVarnelGrid : public StringGrid {
    Q_OBJECT
public:
    explicit TVarnelGrid(QWidget *parent = nullptr);
    ~TVarnelGrid() override;

    TBeginSortEvent OnBeginSort;
    TEndSortEvent OnEndSort;
    TFormatDrawCellEvent OnGetCellFormat;

    TPrintOptions PrintOptions;
    bool Sortable = false;           // a click on a column heading sorts by that column
    bool SelectionAllowed = false;   // kept with the layout; nothing depends on it
    std::int32_t DefaultHorzAlign = haLeft;
    std::int32_t DefaultVertAlign = vaCenter;
    // Column sizing shares the spare width among the columns and gives the last one the rest.
    bool StretchColumns = true;
    std::int32_t SortKind = 0;       // 0..18, how the texts of the sorted column compare
    std::int32_t SortDescending = 0; // direction of the next sort: 0 ascending, 1 descending

    // The grid's one format object, refilled for every cell that is prepared.
    TFormatOptions &FormatOptions() { return formatOptions_; }
    const TFormatOptions &FormatOptions() const { return formatOptions_; }

    // Fills the format object for the cell and raises OnGetCellFormat.
    void PrepareCell(int ACol, int ARow, TGridDrawState AState);
    // Empties every cell of the rows below the fixed rows, fixed columns included.
    void ClearCells();
    // Fits the column widths to the texts and shares the grid's width among the columns.
    void SizeColumnsToText(bool Bold);
    // SizeColumnsToText, then Extra more pixels for every column but the last, which takes
    // the rest of the width.
    void FitColumns(std::int32_t Extra, bool Bold);
    // Exchanges the current row's cells with the row above (key code 38, up arrow) or below.
    void MoveRow(int Key);

    // Sorts the rows FromRow..ToRow (all data rows for FromRow -1) by column ACol, then flips
    // the direction for the next sort and records the sort in the format object.
    void SortByColumn(int ACol, int FromRow = -1, int ToRow = 0);
    // The code of a bid text: 0 redouble, 1 double, 2 pass, 3..37 contracts, 38 no bid,
    // 39..73 doubled and 75..109 redoubled contracts.
    static std::int32_t ParseBid(const QString &text);

    // Whether a cell is left unpainted: a hidden item of the column collection, or (without
    // one) a data cell whose format says HideCell or whose column is in HiddenColumns.
    bool IsCellHidden(int ACol, int ARow) const;
    // Whether the rows are taller than the grid.
    bool NeedsVScroll() const;

protected:
    void DrawCellText(Canvas &canvas, int ACol, int ARow, const QRect &rect, TGridDrawState state,
                      const QString &text) override;
    void DrawCellGrid(Canvas &canvas, int ACol, int ARow, const QRect &rect, TGridDrawState state) override;
    void HeaderClick(bool IsColumn, int Index) override;
    int DoCompareCells(int ACol, int ARow, int BCol, int BRow) override;
    void DoEditorShow() override;
    void DoEditorHide() override;

private:
    void MeasureColumns();
    // The width a column needs to show its widest measured text whole.
    int TextRoom(int ACol) const;
    QRect EditorCellRect(int col, int row);

    TFormatOptions formatOptions_;
    int measuredIndent_ = 0; // a blank in the bold measuring font: the painter's indent
    std::unique_ptr<GridSorting::CellComparer> comparer_; // set while a column sort runs
};
