#pragma once
// The answers window: the whole answer list of the current letters in columns, Heptagrams
// bold and the words already found italic, underlined and blue. A click on a word opens its
// definition page.

#include "app/SmallWindow.h"
#include "platform/StringGrid.h"

class QLabel;
class TFormatOptions;
class TVarnelGrid;

class TAnswerForm : public SmallWindow {
    Q_OBJECT
public:
    TAnswerForm(ProgramState &state, QWidget *parent = nullptr);

    // Shows the answer list modally.
    void Execute();

    void FormShow();
    void FormResize();
    void FillGrid();
    void EnterBtnClick();

    TVarnelGrid *Grid = nullptr;
    QLabel *TotalWds = nullptr;
    TPanelButton *ReturnBtn = nullptr;
    bool MeasuringBold = false;

protected:
    void RetranslateUi() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void GridGetCellFormat(int ACol, int ARow, TFormatOptions &format);
    void PlaceControls();
    // Lays the answers out in the columns that rows of this height allow.
    void LayOut(int height);

    QFrame *BottomPanel = nullptr;
    QFrame *Panel2 = nullptr;
};
