#include "app/OptionsForm.h"

TQMForm::TQMForm(ProgramState &state, QWidget *parent)
    : SmallWindow(state, parent, QT_TR_NOOP("Quillmoor Options"), QSize(471, 272), clInactiveCaption)
{
    setObjectName(QStringLiteral("TQMForm"));
    RetranslateUi();
}
