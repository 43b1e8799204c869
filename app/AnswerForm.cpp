#include "app/AnswerForm.h"

TAnswerForm::TAnswerForm(ProgramState &state, QWidget *parent)
    : SmallWindow(state, parent, QT_TR_NOOP("Quillmoor Answers"), QSize(850, 509), clInactiveCaption)
{
    setObjectName(QStringLiteral("TAnswerForm"));
    RetranslateUi();
}
