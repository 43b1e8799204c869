#include "app/OptionsForm.h"

#include "platform/Colors.h"

TQMForm::TQMForm(ProgramState &state, QWidget *parent) : QDialog(parent), state_(state)
{
    setObjectName(QStringLiteral("TQMForm"));
    setWindowTitle(QStringLiteral("Quillmoor Options"));
    resize(471, 272);
    QPalette p = palette();
    p.setColor(QPalette::Window, Colors::ToQColor(clInactiveCaption));
    setPalette(p);
    setAutoFillBackground(true);
}
