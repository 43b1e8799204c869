#include "app/OptionsForm.h"

#include "app/WindowLook.h"

TQMForm::TQMForm(ProgramState &state, QWidget *parent) : QDialog(parent), state_(state)
{
    ApplyWindowLook(*this, QStringLiteral("TQMForm"), tr("Quillmoor Options"), QSize(471, 272), clInactiveCaption);
}
