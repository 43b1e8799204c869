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
#include <QLabel>

#include <algorithm>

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
}

void TSpellForm::SaveScore()
{
    Clock0->Stop();
    // Without an answer list the grade is not recomputed, and the ratio left from an
    // earlier letter set must not be stored under the current one.
    if (state_.AnswerWords.IsEmpty())
        return;
    ShowGrade();
    if (ScoreRatio < 0.01)
        return;
    ScoreHistory(*state_.Db).Save(Letters_, state_.Player, state_.LanguageName, LettrixScore::PercentText(ScoreRatio),
                                  QDate::currentDate().toString(QStringLiteral("yyyy.MM.dd")));
    state_.Db->Commit();
}

void TSpellForm::FillGrid()
{
    Grid->hide();
    WordCountLabel->setText(QString::number(state_.FoundWords.Count()) + u' ' + state_.Messages[qm_words]);
    WordCountLabel->show();
    Grid->GridCanvas().Font = Grid->Font();
    const int rows = std::max(1, Grid->height() / std::max(1, Grid->DefaultRowHeight()));
    // The grid keeps the widths of a fixed number of columns and has no scroll bar: words in
    // columns beyond them (only a hand-edited settings file holds so many) could never be seen.
    const int columns = std::min(state_.FoundWords.Count() / rows + 1, TColumnWidthArray::Size);
    const int shown = std::min(state_.FoundWords.Count(), columns * rows);
    Grid->ClearCells();
    Grid->SetRowCount(rows);
    Grid->SetColCount(columns);
    for (int k = 0; k < shown; ++k)
        Grid->SetCells(k / rows, k % rows, state_.FoundWords.At(k));
    Grid->FitColumns(10, false);
    Grid->show();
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
