#include "app/HistoryForm.h"

#include "platform/Colors.h"

THistoryForm::THistoryForm(ProgramState &state, QWidget *parent) : QDialog(parent), state_(state)
{
    setObjectName(QStringLiteral("THistoryForm"));
    setWindowTitle(QStringLiteral("Quillmoor - Prior Scores"));
    resize(943, 300);
    QPalette p = palette();
    p.setColor(QPalette::Window, Colors::ToQColor(clGradientInactiveCaption));
    setPalette(p);
    setAutoFillBackground(true);
}
