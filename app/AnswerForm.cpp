#include "app/AnswerForm.h"

#include "platform/Colors.h"

TAnswerForm::TAnswerForm(ProgramState &state, QWidget *parent) : QDialog(parent), state_(state)
{
    setObjectName(QStringLiteral("TAnswerForm"));
    setWindowTitle(QStringLiteral("Quillmoor Answers"));
    resize(850, 509);
    QPalette p = palette();
    p.setColor(QPalette::Window, Colors::ToQColor(clInactiveCaption));
    setPalette(p);
    setAutoFillBackground(true);
}
