// The Lettrix score on screen: the rank list, the progress bar and the grade line, the
// found words in columns, and the score history that the history window shows.

#include "app/SpellForm.h"

#include "app/HelpForm.h"

#include "controls/ALProgressBar.h"
#include "controls/VarnelGrid.h"
#include "game/LettrixScore.h"
#include "game/ScoreHistory.h"
#include "platform/StopWatchClock.h"
#include "wordstore/WordTables.h"

#include <QDate>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>

#include <algorithm>

namespace {

// A rank row is its number, blanks before it, one blank and the title.
struct RankRowParts {
    QString number;
    QString title; // with the blank before it
};

RankRowParts SplitRankRow(const QString &row)
{
    const QString text = row.trimmed();
    const qsizetype blank = text.indexOf(u' ');
    if (blank < 0)
        return {text, QString()};
    return {text.left(blank), text.mid(blank)};
}

// Left and right of a rank row, as the grid keeps its cell texts off the edges.
constexpr int RankInset = 3;

} // namespace

QString TSpellForm::RankTitleAt(int index) const
{
    return LettrixScore::RankTitle(RankTitles[std::size_t(index)], state_.LanguageName);
}

void TSpellForm::ShowGrade()
{
    if (state_.AnswerWords.IsEmpty())
        return;
    const LettrixScore::Grade grade =
        LettrixScore::GradeOf(LettrixScore::SumScores(state_.FoundWords), LettrixScore::SumScores(state_.AnswerWords));
    MaxScore = grade.MaxScore;

    RankGrid->SetColCount(1);
    RankGrid->SetRowCount(int(grade.RankValues.size()));
    for (int i = 0; i < int(grade.RankValues.size()); ++i)
        RankGrid->SetCells(0, i, LettrixScore::RankRow(grade.RankValues[std::size_t(i)], RankTitleAt(i)));

    PBar->SetMax(grade.BarMax);
    PBar->SetPosition(grade.BarPosition);
    ScoreRatio = grade.ScoreRatio;
    RankIndex = grade.RankIndex;
    Grade->setText(RankTitleAt(RankIndex) + QStringLiteral(" - ") + QString::number(grade.Score));

    const QString hint = state_.Messages[qm_maxscore] + QStringLiteral(":  ") + QString::number(grade.BarMax) +
                         u'\n' + state_.Messages[qm_maxwords] + QStringLiteral(":  ") +
                         QString::number(state_.AnswerWords.Count());
    PBar->setToolTip(hint);
    Grade->setToolTip(hint);
    RankGrid->Invalidate();
    PBar->repaint();

    const int panelWidth = std::max(DesignedRightPanelWidth, RankListWidth());
    if (panelWidth != RightPanelWidth) {
        RightPanelWidth = panelWidth;
        PlacePages();
    }
}

// The widest rank number in bold: the field every number is right-aligned in, so that the
// numbers and the titles line up however many digits the totals have.
static int RankNumberField(const TVarnelGrid &grid, Canvas &canvas)
{
    canvas.Font = grid.Font();
    canvas.Font.style.bold = true;
    int field = 0;
    for (int r = 0; r < grid.RowCount(); ++r)
        field = std::max(field, canvas.TextWidth(SplitRankRow(grid.Cells(0, r)).number));
    return field;
}

int TSpellForm::RankListWidth()
{
    Canvas &canvas = RankGrid->GridCanvas();
    const int field = RankNumberField(*RankGrid, canvas);
    int widest = 0;
    for (int r = 0; r < RankGrid->RowCount(); ++r)
        widest = std::max(widest, canvas.TextWidth(SplitRankRow(RankGrid->Cells(0, r)).title));
    return RankInset + field + widest + RankInset;
}

void TSpellForm::RankGridDrawCell(Canvas &canvas, int ARow, const QRect &rect)
{
    const RankRowParts parts = SplitRankRow(RankGrid->Cells(0, ARow));
    const int field = RankNumberField(*RankGrid, RankGrid->GridCanvas());
    // The format handler says which row is bold.
    RankGrid->PrepareCell(0, ARow, TGridDrawState());
    canvas.Brush = CanvasBrush{RankGrid->FormatOptions().BackColor, BrushStyle::Solid};
    canvas.FillRect(rect);
    canvas.Font = RankGrid->FormatOptions().Font;
    canvas.TextStyle = CanvasTextStyle{};
    canvas.TextStyle.layout = TextLayout::Center;
    const QRect text(rect.left() + RankInset, rect.top(), std::max(0, rect.width() - 2 * RankInset), rect.height());
    const int numberRight = text.left() + field;
    canvas.TextRect(text, numberRight - canvas.TextWidth(parts.number), text.top(), parts.number);
    canvas.TextRect(text, numberRight, text.top(), parts.title);
}

void TSpellForm::SaveScore()
{
    SaveScoreOf(state_.Player, tr("Your Lettrix score could not be saved."));
}

void TSpellForm::SaveScoreOf(const QString &player, const QString &failure)
{
    Clock0->Stop();
    // Without the language's words there is no score to tell (the board took no word), and
    // without an answer list the ratio left from an earlier letter set must not be stored
    // under the current one.
    if (!WordsReady || state_.AnswerWords.IsEmpty())
        return;
    ShowGrade();
    if (ScoreRatio < 0.01)
        return;
    Explained(failure, [&] {
        const RollbackOnFailure guard(*state_.Db);
        ScoreHistory(*state_.Db).Save(Letters_, player, state_.LanguageName, LettrixScore::PercentText(ScoreRatio),
                                      QDate::currentDate().toString(QStringLiteral("yyyy.MM.dd")));
        state_.Db->Commit();
    });
    ScoreWriteFailed = false;
}

void TSpellForm::SaveScoreInPlay()
{
    WriteTellingOnce(ScoreWriteFailed, [this] { SaveScore(); });
}

bool TSpellForm::LeaveLetterSet(const QString &player)
{
    // Words that could not be read at the last try are read again first, with the letters in
    // play, so that the set being left can be scored. A failure goes to the caller's handler
    // with nothing changed. Without a dictionary there is no score to keep.
    if (!WordsReady && state_.SpellChecker && state_.SpellChecker->Ready())
        LanguageChange(Letters_);
    // Storing stops the clock; a set that stays goes on with its time.
    const StopWatch clock = Clock0->Watch();
    QString reason;
    try {
        SaveScoreOf(player, tr("Your Lettrix score could not be saved."));
        return true;
    } catch (const DatabaseError &error) {
        reason = error.Message();
    } catch (const std::exception &error) {
        reason = QString::fromUtf8(error.what());
    }
    // The question tells the failure: the saves of the set in play need not tell it again.
    ScoreWriteFailed = true;
    // Leaving would lose what the set earned; but a failure that stays (a file that cannot be
    // written) must not hold the player on one set for good. The player decides.
    if (AskToLeaveWithoutScore(reason))
        return true;
    Clock0->Restore(clock);
    return false;
}

bool TSpellForm::AskToLeaveWithoutScore(const QString &reason)
{
    QMessageBox box(QMessageBox::Question, windowTitle(),
                    tr("Your Lettrix score could not be saved.") + QStringLiteral("\n\n") + tr("Reason: %1").arg(reason) +
                        QStringLiteral("\n\n") +
                        tr("You can go on playing these letters with the words you found, and leave them once the "
                           "game's database can be written. Or you leave them now, and this score is not saved."),
                    QMessageBox::NoButton, this);
    QPushButton *keep = box.addButton(tr("Keep playing these letters"), QMessageBox::RejectRole);
    keep->setObjectName(QStringLiteral("KeepLetters"));
    QPushButton *leave = box.addButton(tr("Leave them without saving the score"), QMessageBox::DestructiveRole);
    leave->setObjectName(QStringLiteral("LeaveLetters"));
    // Keeping loses nothing: it is what Enter and Escape do.
    box.setDefaultButton(keep);
    box.setEscapeButton(keep);
    box.exec();
    return box.clickedButton() == leave;
}

void TSpellForm::FillGrid()
{
    Grid->hide();
    ShowWordCount();
    LayOutFoundWords(Grid->height());
    // Columns wider than the grid make it scroll sideways; the scroll bar then takes its
    // height from the rows, and the words are laid out again for the rows left.
    if (Grid->ColumnsOverflow())
        LayOutFoundWords(Grid->height() - Grid->HorizontalScrollBarHeight());
    Grid->show();
}

void TSpellForm::ShowWordCount()
{
    WordCountLabel->setText(QString::number(state_.FoundWords.Count()) + u' ' + state_.Messages[qm_words]);
    WordCountLabel->show();
}

void TSpellForm::LayOutFoundWords(int height)
{
    Grid->GridCanvas().Font = Grid->Font();
    const int rows = std::max(1, height / std::max(1, Grid->DefaultRowHeight()));
    // The grid keeps the widths of a fixed number of columns: words in columns beyond them
    // (only a hand-edited settings file holds so many) are left out rather than overrun it.
    const int columns = std::min(state_.FoundWords.Count() / rows + 1, TColumnWidthArray::Size);
    const int shown = std::min(state_.FoundWords.Count(), columns * rows);
    Grid->ClearCells();
    Grid->SetRowCount(rows);
    Grid->SetColCount(columns);
    for (int k = 0; k < shown; ++k)
        Grid->SetCells(k / rows, k % rows, state_.FoundWords.At(k));
    Grid->FitColumns(10, false);
}

void TSpellForm::GridGetCellFormat(int ACol, int ARow, TFormatOptions &format)
{
    const bool bold = MeasuringBold || HasSevenLetters(Grid->Cells(ACol, ARow));
    format.Font.style.bold = bold;
    format.BackColor = clActiveCaption; // the colour of the Lettrix page
}

void TSpellForm::RankGridGetCellFormat(int ARow, TFormatOptions &format)
{
    if (ARow == RankIndex)
        format.Font.style.bold = true;
}

void TSpellForm::GridMouseUp(int x, int y)
{
    ::LookUpWordAt(state_, *Grid, x, y);
}
