#include "app/OptionsForm.h"

#include "controls/PanelButton.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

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

    PlayerEdit = MakeEdit(QStringLiteral("PlayerEdit"), QRect(30, 37, 112, 25), PlayerLabel);
    LetterEdit = MakeEdit(QStringLiteral("LetterEdit"), QRect(250, 37, 112, 25), LetterLabel);
    ClockStyleRG = MakeRadioGroup(QStringLiteral("ClockStyleRG"), QRect(30, 88, 189, 72), 3, clockStyles_);
    ShowSecsRG = MakeRadioGroup(QStringLiteral("ShowSecsRG"), QRect(250, 88, 189, 72), 2, secondsChoice_);

    CancelBtn = MakeButton(Panel1, QStringLiteral("CancelBtn"), QRect(30, 224, 147, 30), clMenuHighlight);
    EnterlBtn = MakeButton(Panel1, QStringLiteral("EnterlBtn"), QRect(292, 224, 147, 30), clMenuHighlight);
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
    label->setGeometry(place.left(), place.top() - 19, 189, 17);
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
    const QString letters = OptionsInput::SingleLine(LetterEdit->text());
    if (!OptionsInput::IsLetterCountValid(letters)) {
        ShowMessage(state_.Messages[qm_needletters]);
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
