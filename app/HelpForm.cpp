#include "app/HelpForm.h"

#include "app/WindowLook.h"

THelpForm::THelpForm(ProgramState &state, QWidget *parent) : QDialog(parent), state_(state)
{
    ApplyWindowLook(*this, QStringLiteral("THelpForm"), tr("Quillmoor Help"), QSize(617, 420), clInactiveCaption);
}
