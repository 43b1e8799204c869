#include "app/HistoryForm.h"

#include "app/WindowLook.h"

THistoryForm::THistoryForm(ProgramState &state, QWidget *parent) : QDialog(parent), state_(state)
{
    ApplyWindowLook(*this, QStringLiteral("THistoryForm"), tr("Quillmoor - Prior Scores"), QSize(943, 300), clGradientInactiveCaption);
}
