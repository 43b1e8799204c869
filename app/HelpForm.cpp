#include "app/HelpForm.h"

#include "platform/Colors.h"

THelpForm::THelpForm(ProgramState &state, QWidget *parent) : QDialog(parent), state_(state)
{
    setObjectName(QStringLiteral("THelpForm"));
    setWindowTitle(QStringLiteral("Quillmoor Help"));
    resize(617, 420);
    QPalette p = palette();
    p.setColor(QPalette::Window, Colors::ToQColor(clInactiveCaption));
    setPalette(p);
    setAutoFillBackground(true);
}
