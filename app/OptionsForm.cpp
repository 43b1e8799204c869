#include "app/OptionsForm.h"

#include "controls/PanelButton.h"
#include "game/LanguageTable.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The designed places; a control grows from its place only when its texts need more room.
const QRect PlayerPlace(30, 37, 112, 25);
const QRect LetterPlace(250, 37, 112, 25);
const QRect ClockStylePlace(30, 88, 189, 72);
const QRect ShowSecsPlace(250, 88, 189, 72);
const QRect CancelPlace(30, 224, 147, 30);
const QRect EnterPlace(292, 224, 147, 30);
constexpr int LabelWidth = 189;
const QSize DesignedSize(471, 272);
// The gap between the two groups, and the margins right of the right-hand column and below
// the buttons, as designed.
constexpr int ColumnGap = ShowSecsPlace.left() - (ClockStylePlace.left() + ClockStylePlace.width());
constexpr int RightMargin = 471 - (EnterPlace.left() + EnterPlace.width());
constexpr int BottomMargin = 272 - (CancelPlace.top() + CancelPlace.height());
constexpr int ButtonGap = CancelPlace.top() - (ClockStylePlace.top() + ClockStylePlace.height());

} // namespace

TQMForm::TQMForm(ProgramState &state, QWidget *parent)
    : SmallWindow(state, parent, QT_TR_NOOP("Quillmoor Options"), QSize(471, 272), clInactiveCaption)
{
    setObjectName(QStringLiteral("TQMForm"));
    setMinimumSize(470, 272);
    setFont(PixelFont(QStringLiteral("Segoe UI"), 13));

    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    Panel1 = MakePanel(this, QStringLiteral("Panel1"), clInactiveCaption, 4);
    outer->addWidget(Panel1);

    PlayerEdit = MakeEdit(QStringLiteral("PlayerEdit"), PlayerPlace, PlayerLabel);
    LetterEdit = MakeEdit(QStringLiteral("LetterEdit"), LetterPlace, LetterLabel);
    ClockStyleRG = MakeRadioGroup(QStringLiteral("ClockStyleRG"), ClockStylePlace, 3, clockStyles_);
    ShowSecsRG = MakeRadioGroup(QStringLiteral("ShowSecsRG"), ShowSecsPlace, 2, secondsChoice_);

    CancelBtn = MakeButton(Panel1, QStringLiteral("CancelBtn"), CancelPlace, clMenuHighlight);
    EnterlBtn = MakeButton(Panel1, QStringLiteral("EnterlBtn"), EnterPlace, clMenuHighlight);
    connect(CancelBtn, &TPanelButton::clicked, this, &TQMForm::CancelBtnClick);
    connect(EnterlBtn, &TPanelButton::clicked, this, &TQMForm::EnterBtnClick);
    // Enter in either field is the Return button, as a player expects of a dialog.
    connect(PlayerEdit, &QLineEdit::returnPressed, this, &TQMForm::EnterBtnClick);
    connect(LetterEdit, &QLineEdit::returnPressed, this, &TQMForm::EnterBtnClick);

    RetranslateUi();
}

QLineEdit *TQMForm::MakeEdit(const QString &name, const QRect &place, QLabel *&label)
{
    label = new QLabel(Panel1);
    label->setFont(PixelFont(QStringLiteral("Segoe UI"), 13, true));
    label->setGeometry(place.left(), place.top() - 19, LabelWidth, 17);
    auto *edit = new QLineEdit(Panel1);
    edit->setObjectName(name);
    edit->setGeometry(place);
    label->setBuddy(edit);
    return edit;
}

QGroupBox *TQMForm::MakeRadioGroup(const QString &name, const QRect &place, int items, QButtonGroup *&group)
{
    auto *box = new QGroupBox(Panel1);
    box->setObjectName(name);
    box->setGeometry(place);
    box->setFont(PixelFont(QStringLiteral("Segoe UI"), 13, true));
    auto *grid = new QGridLayout(box);
    grid->setContentsMargins(8, 4, 8, 6);
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(2);
    group = new QButtonGroup(box);
    for (int i = 0; i < items; ++i) {
        auto *radio = new QRadioButton(box);
        radio->setObjectName(name + QString::number(i));
        radio->setFont(PixelFont(QStringLiteral("Segoe UI"), 13));
        group->addButton(radio, i);
        // Two columns, filled row by row.
        grid->addWidget(radio, i / 2, i % 2);
    }
    return box;
}

void TQMForm::RetranslateUi()
{
    SmallWindow::RetranslateUi();
    PlayerLabel->setText(Tr(QT_TR_NOOP("Player")));
    LetterLabel->setText(Tr(QT_TR_NOOP("Lettrix letters")));
    ClockStyleRG->setTitle(Tr(QT_TR_NOOP("Clock Style")));
    ShowSecsRG->setTitle(Tr(QT_TR_NOOP("Show Seconds")));
    CancelBtn->SetCaption(Tr(QT_TR_NOOP("Cancel")));
    EnterlBtn->SetCaption(Tr(QT_TR_NOOP("Return")));
    FitToTexts();
}

void TQMForm::FitToTexts()
{
    // Each group keeps its designed size unless its title or its choices need more. The
    // right-hand column moves right by what the clock group grew into the gap, the buttons
    // move down below taller groups, and the window grows to keep its margins.
    const QSize clock = ClockStyleRG->minimumSizeHint().expandedTo(ClockStylePlace.size());
    const QSize seconds = ShowSecsRG->minimumSizeHint().expandedTo(ShowSecsPlace.size());
    const int shift = std::max(0, ClockStylePlace.left() + clock.width() + ColumnGap - ShowSecsPlace.left());
    ClockStyleRG->setGeometry(QRect(ClockStylePlace.topLeft(), clock));
    ShowSecsRG->setGeometry(QRect(ShowSecsPlace.topLeft() + QPoint(shift, 0), seconds));
    LetterEdit->move(LetterPlace.left() + shift, LetterPlace.top());
    for (QLabel *label : {PlayerLabel, LetterLabel}) {
        const QLineEdit *edit = label == PlayerLabel ? PlayerEdit : LetterEdit;
        label->setGeometry(edit->x(), label->y(), std::max(LabelWidth, label->sizeHint().width()), label->height());
    }
    const int groupsBottom = std::max(ClockStyleRG->geometry().bottom(), ShowSecsRG->geometry().bottom()) + 1;
    const int buttonsTop = std::max(CancelPlace.top(), groupsBottom + ButtonGap);
    CancelBtn->move(CancelPlace.left(), buttonsTop);
    EnterlBtn->move(EnterPlace.left() + shift, buttonsTop);

    int right = 0;
    for (const QWidget *w : std::initializer_list<const QWidget *>{ShowSecsRG, EnterlBtn, LetterLabel, LetterEdit})
        right = std::max(right, w->geometry().right() + 1);
    const QSize need(std::max(DesignedSize.width(), right + RightMargin),
                     std::max(DesignedSize.height(), buttonsTop + CancelPlace.height() + BottomMargin));
    const bool designed = need == DesignedSize;
    setMinimumSize(designed ? QSize(470, 272) : need);
    // Each showing opens at the size the texts ask for; a shown window only ever grows.
    if (!isVisible())
        resize(need);
    else if (width() < need.width() || height() < need.height())
        resize(size().expandedTo(need));
}

void TQMForm::FormShow()
{
    LetterEdit->setText(state_.OptionLetters);
    PlayerEdit->setText(state_.Player);
    const MessageTexts &m = state_.Messages;
    secondsChoice_->button(0)->setText(m[qm_no]);
    secondsChoice_->button(1)->setText(m[qm_yes]);
    secondsChoice_->button(state_.ShowSeconds ? 1 : 0)->setChecked(true);
    clockStyles_->button(0)->setText(m[qm_digital]);
    clockStyles_->button(1)->setText(m[qm_analog]);
    clockStyles_->button(2)->setText(m[qm_none]);
    // A hand-edited settings file may hold any number; the nearest style is shown.
    clockStyles_->button(std::clamp(state_.ClockStyle, 0, 2))->setChecked(true);
    FitToTexts();
    LetterEdit->setFocus();
}

OptionsEntry TQMForm::Entry() const
{
    OptionsEntry entry;
    entry.Player = PlayerEdit->text();
    entry.Letters = LetterEdit->text();
    entry.ClockStyle = std::max(0, clockStyles_->checkedId());
    entry.ShowSeconds = secondsChoice_->checkedId() == 1;
    return entry;
}

void TQMForm::EnterBtnClick()
{
    const QString letters =
        OptionsInput::PlayedLetters(LetterEdit->text(), state_.LanguageNumber == LanguageTable::German);
    // The window stays open on letters that cannot be played, with the player's input to put
    // right; the letters in play stay until it is.
    QString refusal;
    if (!OptionsInput::IsLetterCountValid(letters))
        refusal = state_.Messages[qm_needletters];
    else if (!OptionsInput::IsLetterSetValid(letters))
        refusal = tr("\"%1\" cannot be played: Lettrix needs seven different letters.").arg(letters);
    if (!refusal.isEmpty()) {
        ShowMessage(refusal);
        LetterEdit->setFocus();
        return;
    }
    accept();
}

void TQMForm::CancelBtnClick()
{
    reject();
}

OptionsOutcome TQMForm::Execute(const QString &currentLetters)
{
    FormShow();
    if (exec() != QDialog::Accepted)
        return {};
    return OptionsInput::Apply(state_, currentLetters, Entry());
}
