/*
 * Shows the answer words in a modal window as a grid of columns sized to the window, with the word
 * count and a Return button in a bar below. Showing and each resize run FormResize, which places
 * the panels, sets the count and calls LayOut for the grid's full height, then sizes the columns
 * to their text. If the columns overflow, the rows left above the scroll bar get a second layout.
 * GridGetCellFormat styles each cell through AnswerStyle against the found words, and a left click
 * looks the word up through LookUpWordAt.
 */
#include "app/AnswerForm.h"

#include "app/HelpForm.h"
#include "controls/PanelButton.h"
#include "controls/VarnelGrid.h"
#include "game/AnswerColumns.h"

#include <QLabel>
#include <QResizeEvent>

TAnswerForm::TAnswerForm(ProgramState &state, QWidget *parent)
    : SmallWindow(state, parent, QT_TR_NOOP("Quillmoor Answers"), QSize(850, 509), clInactiveCaption)
{
    setObjectName(QStringLiteral("TAnswerForm"));
    setMinimumSize(420, 240);

    Panel2 = MakePanel(this, QStringLiteral("Panel2"), clInactiveCaption, 5);
    Grid = new TVarnelGrid(Panel2);
    Grid->setObjectName(QStringLiteral("Grid"));
    Grid->SetBorder(false);
    Grid->SetColor(clInactiveCaption);
    Grid->SetDefaultRowHeight(28);
    // With no fixed rows or columns, every cell can hold an answer.
    Grid->SetFixedRows(0);
    Grid->SetFixedCols(0);
    CanvasFont font;
    font.name = QStringLiteral("Times New Roman");
    font.height = 21;
    font.color = clBlack;
    Grid->SetFont(font);
    // A list to read: the arrow keys, Home and End scroll the columns into view.
    Grid->SetOptions(goSmoothScroll | goViewOnly);
    Grid->SetScrollBars(ScrollBarsMode::AutoHorizontal);
    Grid->DefaultDrawing = false;
    Grid->OnGetCellFormat = [this](TVarnelGrid &, int c, int r, TGridDrawState, TFormatOptions &f) {
        GridGetCellFormat(c, r, f);
    };
    // The handler is installed only on Grid, so the sender is cast back to a TVarnelGrid for the
    // cell lookup.
    Grid->OnMouseUp = [this](StringGrid &sender, Qt::MouseButton button, Qt::KeyboardModifiers, int x, int y) {
        if (button == Qt::LeftButton)
            LookUpWordAt(state_, static_cast<TVarnelGrid &>(sender), x, y);
    };

    BottomPanel = MakePanel(this, QStringLiteral("BottomPanel"), clActiveCaption);
    TotalWds = new QLabel(BottomPanel);
    TotalWds->setObjectName(QStringLiteral("TotalWds"));
    TotalWds->setFont(PixelFont(QStringLiteral("Times New Roman"), 19, true));
    TotalWds->setGeometry(129, 12, 300, 26);
    ReturnBtn = MakeButton(BottomPanel, QStringLiteral("ReturnBtn"), QRect(664, 11, 162, 30), clHighlight);
    connect(ReturnBtn, &TPanelButton::clicked, this, &TAnswerForm::EnterBtnClick);

    RetranslateUi();
}

void TAnswerForm::RetranslateUi()
{
    SmallWindow::RetranslateUi();
    ReturnBtn->SetCaption(Tr(QT_TR_NOOP("Return")));
}

void TAnswerForm::PlaceControls()
{
    const int w = width(), h = height();
    BottomPanel->setGeometry(0, h - 50, w, 50);
    // The button keeps a 24 px right margin: at the designed width of 850 it lands at 850 - 162 -
    // 24 = 664, its place in the constructor.
    ReturnBtn->move(w - 162 - 24, 11);
    Panel2->setGeometry(0, 0, w, h - 50);
    const int bevel = Panel2->lineWidth();
    // The grid sits inside the panel's bevel on every side, and the panel fills all but the 50 px
    // bottom bar.
    Grid->setGeometry(bevel, bevel, w - 2 * bevel, h - 50 - 2 * bevel);
}

void TAnswerForm::Execute()
{
    FormShow();
    exec();
}

void TAnswerForm::FormShow()
{
    // The flag is true only for this first layout. GridGetCellFormat passes it to AnswerStyle::Of,
    // so any cell format asked for meanwhile uses that mode; later resizes lay out with it false.
    MeasuringBold = true;
    FormResize();
    MeasuringBold = false;
}

void TAnswerForm::resizeEvent(QResizeEvent *event)
{
    SmallWindow::resizeEvent(event);
    FormResize();
}

void TAnswerForm::FormResize()
{
    // A window not shown yet has not placed its controls for its size.
    PlaceControls();
    FillGrid();
    Grid->SizeColumnsToText(true);
    // Columns wider than the grid make it scroll sideways; the scroll bar then takes its
    // height from the rows, and the answers are laid out again for the rows left.
    if (Grid->ColumnsOverflow()) {
        LayOut(Grid->height() - Grid->HorizontalScrollBarHeight());
        Grid->SizeColumnsToText(true);
    }
}

void TAnswerForm::FillGrid()
{
    // For 37 answers the label reads "37 " followed by the message text for words.
    TotalWds->setText(QString::number(state_.AnswerWords.Count()) + QLatin1Char(' ') + state_.Messages[qm_words]);
    LayOut(Grid->height());
}

void TAnswerForm::LayOut(int height)
{
    const WordList &answers = state_.AnswerWords;
    // The cells are cleared first because the new arrangement may put each word in a different
    // cell.
    Grid->ClearCells();
    const int fit = AnswerColumns::RowsThatFit(height, Grid->DefaultRowHeight(), Grid->GridLineWidth());
    const AnswerColumns layout = AnswerColumns::Arrange(answers.Count(), fit, TColumnWidthArray::Size);
    Grid->SetColCount(layout.Columns);
    Grid->SetRowCount(layout.Rows);
    Grid->GridCanvas().Font = Grid->Font();
    // Answer k goes to the column and row the arrangement gives its index, so the list order fixes
    // the reading order.
    for (int k = 0; k < answers.Count(); ++k)
        Grid->SetCells(layout.ColumnOf(k), layout.RowOf(k), answers.At(k));
    Grid->FitColumns(10, true);
}

void TAnswerForm::GridGetCellFormat(int ACol, int ARow, TFormatOptions &format)
{
    // The background is set for every cell, while the styles are only switched on and never
    // cleared here.
    format.BackColor = clInactiveCaption;
    const AnswerLook look = AnswerStyle::Of(Grid->Cells(ACol, ARow), state_.FoundWords, MeasuringBold);
    if (look.Bold)
        format.Font.style.bold = true;
    if (look.Italic)
        format.Font.style.italic = true;
    if (look.Underline)
        format.Font.style.underline = true;
    if (look.Recolour)
        format.Font.color = AnswerStyle::FoundColor;
}

void TAnswerForm::EnterBtnClick()
{
    // Execute ignores the dialog result, so Return simply closes.
    done(QDialog::Rejected);
}
