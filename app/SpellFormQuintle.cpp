// The Guessly board: a new game, typing letters into the rows, submitting a row, marking its
// letters against the hidden word, and the on-screen alphabet that shows what each letter is
// known to be.

#include "app/SpellForm.h"

#include "app/HelpForm.h"

#include "game/GuessMarking.h"
#include "controls/PanelButton.h"
#include "controls/VarnelGrid.h"
#include "platform/CodePoints.h"
#include "platform/Colors.h"
#include "platform/StopWatchClock.h"
#include "wordstore/WordTables.h"

#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QSqlQuery>
#include <QTimer>

#include <functional>

namespace {

constexpr TColor MarkColors[] = {clBtnFace, clGray, clYellow, clGreen}; // by LetterState
constexpr TColor AlphabetColors[] = {clWhite, clGray, clYellow, clGreen};

void PaintPanel(QWidget *panel, TColor color)
{
    QPalette p = panel->palette();
    p.setColor(QPalette::Window, Colors::ToQColor(color));
    panel->setPalette(p);
    panel->setAutoFillBackground(true);
}

// A released mouse button on a board letter is its click.
class ClickFilter : public QObject {
public:
    ClickFilter(QObject *parent, std::function<void(QObject *)> onClick)
        : QObject(parent), onClick_(std::move(onClick))
    {
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::MouseButtonRelease)
            onClick_(watched);
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void(QObject *)> onClick_;
};

} // namespace

void TSpellForm::CompleteQuintlePage()
{
    CanvasFont font;
    font.name = QStringLiteral("Segoe UI");
    font.height = 15;
    font.color = clBlack;
    font.style.bold = true;
    UsedGrid->SetFont(font);
    UsedGrid->SetFixedRows(0);
    UsedGrid->SetFixedCols(0);
    UsedGrid->SetDefaultColWidth(40);
    UsedGrid->SetDefaultRowHeight(26);
    UsedGrid->SetFixedColor(clWhite);
    UsedGrid->SetColor(clWhite);
    UsedGrid->SetOptions(goVertLine | goHorzLine);
    UsedGrid->SetScrollBars(ScrollBarsMode::None);
    UsedGrid->SetBorder(false);
    UsedGrid->SetAutoFillColumns(true);
    UsedGrid->setFocusPolicy(Qt::NoFocus);
    UsedGrid->OnGetCellFormat = [this](TVarnelGrid &, int col, int row, TGridDrawState, TFormatOptions &format) {
        UsedGridGetCellFormat(col, row, format);
    };
    UsedGrid->OnMouseUp = [this](StringGrid &, Qt::MouseButton, Qt::KeyboardModifiers, int x, int y) {
        UsedGridMouseUp(x, y);
    };

    auto *clicks = new ClickFilter(this, [this](QObject *sender) { QuintleClick(sender); });
    for (const auto &column : QuintleBoard)
        for (QLabel *letter : column)
            letter->installEventFilter(clicks);

    Timer2 = new QTimer(this);
    Timer2->setObjectName(QStringLiteral("Timer2"));
    Timer2->setInterval(3000);
    connect(Timer2, &QTimer::timeout, this, &TSpellForm::Timer2Timer);
    Timer3 = new QTimer(this);
    Timer3->setObjectName(QStringLiteral("Timer3"));
    Timer3->setInterval(1000);
    connect(Timer3, &QTimer::timeout, this, &TSpellForm::Timer3Timer);

    connect(EnterBtn1, &TPanelButton::clicked, this, &TSpellForm::EnterBtn1Click);
}

void TSpellForm::StartNewQuintleGame()
{
    QuintleColumn = 0;
    QuintleRow = 0;
    QuintleSolved = false;
    QuintleOver = false;

    // Without a five-letter table (its dictionary could not be imported, which the language
    // switch has told the player) the game has no hidden word and can only be lost.
    Database &db = *state_.Db;
    QuintleCount = 0;
    state_.HiddenWord.clear();
    Explained(tr("The hidden word of a new Guessly game could not be read."), [&] {
        if (state_.QuintlesTable.isEmpty() || !TableExists(db, state_.QuintlesTable))
            return;
        QuintleCount = db.Scalar(QStringLiteral("Select count(*) as KT from ") + state_.QuintlesTable).toInt();
        const int r = state_.Random.Below(QuintleCount);
        QSqlQuery &row = db.Open(QStringLiteral("SELECT * FROM ") + state_.QuintlesTable +
                                     QStringLiteral(" LIMIT ?,1"),
                                 {r});
        if (row.next())
            state_.HiddenWord = row.value(QStringLiteral("Wd")).toString();
        db.Close();
    });

    MessagesEnabled = true;
    Label1->setToolTip(state_.HiddenWord);
    for (const auto &column : QuintleBoard)
        for (QLabel *letter : column) {
            letter->setText(QString());
            PaintPanel(letter, clBtnFace);
        }
    SetTitleColor(clBlack);
    SetupUsedGrid();
    UsedGrid->move(Block->x(), UsedGrid->y());
    // The clock waits at 0 until the first Enter of the game; a hidden clock never runs.
    SetupClock();
}

void TSpellForm::AddLet(const QString &letter)
{
    // A finished game keeps its board to look at until the next one starts.
    if (QuintleOver)
        return;
    if (letter.isEmpty() || !state_.AlphabetLetters.Contains(letter) || QuintleColumn >= 5) {
        QApplication::beep();
        return;
    }
    QuintleBoard[std::size_t(QuintleColumn)][std::size_t(QuintleRow)]->setText(letter);
    ++QuintleColumn;
}

void TSpellForm::QuintleBackSpace()
{
    if (QuintleOver || QuintleColumn <= 0)
        return;
    --QuintleColumn;
    QuintleBoard[std::size_t(QuintleColumn)][std::size_t(QuintleRow)]->setText(QStringLiteral(" "));
}

void TSpellForm::EnterBtn1Click()
{
    WordEnter();
}

void TSpellForm::WordEnter()
{
    // Entering the last row again would end the game a second time and store it twice.
    if (QuintleOver)
        return;
    if (!Clock1->isHidden() && Clock1->Held())
        Clock1->Resume();
    QuintleSolved = false;
    if (QuintleColumn != 5) {
        // The message line lies on the Lettrix page; here the beep is what the player notices.
        QApplication::beep();
        return;
    }

    QString word;
    for (int position = 0; position < 5; ++position)
        word += QuintleBoard[std::size_t(position)][std::size_t(QuintleRow)]->text();
    word = CodePoints::Lower(word);

    const THunspell *speller = state_.SpellChecker.get();
    bool accepted = speller && IsSpelled(*speller, word);
    if (!accepted && speller && IsGerman)
        accepted = IsSpelled(*speller, CodePoints::Upper(CodePoints::At(word, 0)) + CodePoints::Mid(word, 1));
    if (!accepted) {
        Timer2->start();
        BadWord->setText(state_.Messages[qm_nogood]);
        BadWord->show();
        return;
    }

    QuintleSolved = MarkGuess(word);
    // The alphabet shows the marks already behind the message that ends a game.
    UsedGrid->Invalidate();
    if (QuintleRow == 5 || QuintleSolved) {
        FinishQuintleGame();
    } else {
        ++QuintleRow;
        QuintleColumn = 0;
    }
    UsedGrid->Invalidate();
}

bool TSpellForm::MarkGuess(const QString &guess)
{
    const GuessMarks marks = ::MarkGuess(state_.HiddenWord, guess, IsGerman, state_.AlphabetLetters, KeyStates);
    for (std::size_t position = 0; position < marks.marks.size(); ++position)
        PaintPanel(QuintleBoard[position][std::size_t(QuintleRow)], MarkColors[marks.marks[position]]);
    return marks.solved;
}

void TSpellForm::SetupUsedGrid()
{
    KeyStates.fill(lsUnused);
    WordList &alphabet = state_.AlphabetLetters;
    const int n = alphabet.Count();
    alphabet.SetSorted(true);
    const AlphabetGridShape shape = UsedGridShape(n);
    UsedGrid->ClearCells();
    UsedGrid->SetColCount(shape.cols);
    UsedGrid->SetRowCount(shape.rows);
    for (int row = 0; row < shape.rows; ++row)
        for (int col = 0; col < shape.cols; ++col) {
            const int index = row * shape.cols + col;
            UsedGrid->SetCells(col, row, index < n ? alphabet.At(index) : QStringLiteral(" "));
        }
    UsedGrid->setFixedHeight(shape.rows * UsedGrid->DefaultRowHeight());
    BadWord->move(BadWord->x(), UsedGrid->geometry().bottom() + 6);
    UsedGrid->Invalidate();
}

void TSpellForm::UsedGridGetCellFormat(int ACol, int ARow, TFormatOptions &format)
{
    format.HorzAlign = haCenter;
    const int index = ARow * UsedGrid->ColCount() + ACol;
    const std::uint8_t state = index >= 0 && index < int(KeyStates.size()) ? KeyStates[std::size_t(index)] : 0;
    format.BackColor = AlphabetColors[state <= lsCorrect ? state : 0];
}

void TSpellForm::UsedGridMouseUp(int x, int y)
{
    // The alphabet is a keyboard of its own; it keeps no current cell to outline.
    UsedGrid->clearFocus();
    const QPoint cell = UsedGrid->MouseToCell(QPoint(x, y));
    if (cell.x() < 0 || cell.y() < 0)
        return;
    const QString letter = UsedGrid->Cells(cell.x(), cell.y());
    if (letter != QStringLiteral(" "))
        AddLet(letter);
}

void TSpellForm::QuintleClick(QObject *sender)
{
    auto *panel = qobject_cast<QFrame *>(sender);
    if (!panel || state_.Game != 1)
        return;
    auto *rowPanel = qobject_cast<QFrame *>(panel->parent());
    if (!rowPanel || !rowPanel->objectName().startsWith(QStringLiteral("Quintle")))
        return;
    const int row = rowPanel->objectName().right(1).toInt();
    if (row < 0 || row > 5)
        return;
    QString word;
    for (int position = 0; position < 5; ++position)
        word += QuintleBoard[std::size_t(position)][std::size_t(row)]->text();
    // A letter taken back leaves a blank; a row of blanks holds no word.
    word = CodePoints::Lower(word).trimmed();
    if (!word.isEmpty())
        LookUpQuintleWord(word);
}

void TSpellForm::LookUpQuintleWord(const QString &word)
{
    ::LookUpWord(state_, word, this);
}

void TSpellForm::Timer2Timer()
{
    Timer2->stop();
    BadWord->hide();
}
