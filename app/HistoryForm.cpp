#include "app/HistoryForm.h"

THistoryForm::THistoryForm(ProgramState &state, QWidget *parent)
    : SmallWindow(state, parent, QT_TR_NOOP("Quillmoor - Prior Scores"), QSize(943, 300), clGradientInactiveCaption)
{
    setObjectName(QStringLiteral("THistoryForm"));
    RetranslateUi();
}
