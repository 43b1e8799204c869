#include "app/AnswerForm.h"

#include "app/WindowLook.h"

TAnswerForm::TAnswerForm(ProgramState &state, QWidget *parent) : QDialog(parent), state_(state)
{
    ApplyWindowLook(*this, QStringLiteral("TAnswerForm"), tr("Quillmoor Answers"), QSize(850, 509), clInactiveCaption);
}
