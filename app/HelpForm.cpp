#include "app/HelpForm.h"

THelpForm::THelpForm(ProgramState &state, QWidget *parent)
    : SmallWindow(state, parent, QT_TR_NOOP("Quillmoor Help"), QSize(617, 420), clInactiveCaption)
{
    setObjectName(QStringLiteral("THelpForm"));
    RetranslateUi();
}
