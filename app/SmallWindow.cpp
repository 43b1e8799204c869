#include "app/SmallWindow.h"

#include "controls/FormBounds.h"
#include "controls/PanelButton.h"
#include "platform/Colors.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QMessageBox>
#include <QPalette>
#include <QPushButton>

SmallWindow::SmallWindow(ProgramState &state, QWidget *parent, const char *caption, QSize size, TColor color)
    : QDialog(parent), state_(state), caption_(caption)
{
    resize(size);
    Paint(this, color);
    // A close box only: these windows are small dialogs, not documents.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
}

void SmallWindow::Paint(QWidget *widget, TColor background, TColor text)
{
    QPalette p = widget->palette();
    p.setColor(QPalette::Window, Colors::ToQColor(background));
    p.setColor(QPalette::WindowText, Colors::ToQColor(text));
    widget->setPalette(p);
    widget->setAutoFillBackground(true);
}

QFont SmallWindow::PixelFont(const QString &family, int pixels, bool bold)
{
    QFont f(family);
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

QFrame *SmallWindow::MakePanel(QWidget *parent, const QString &name, TColor color, int bevelWidth)
{
    auto *panel = new QFrame(parent);
    panel->setObjectName(name);
    Paint(panel, color);
    if (bevelWidth > 0) {
        panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
        panel->setLineWidth(bevelWidth);
    }
    return panel;
}

TPanelButton *SmallWindow::MakeButton(QWidget *parent, const QString &name, const QRect &place, TColor color)
{
    auto *button = new TPanelButton(parent);
    button->setObjectName(name);
    button->setGeometry(place);
    button->ApplyProgramLook(color);
    return button;
}

QString SmallWindow::Tr(const char *text) const
{
    // The catalogues keep each window's texts under the window's class name.
    return QCoreApplication::translate(metaObject()->className(), text);
}

void SmallWindow::RetranslateUi()
{
    setWindowTitle(Tr(caption_));
}

void SmallWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        RetranslateUi();
    QDialog::changeEvent(event);
}

void SmallWindow::showEvent(QShowEvent *event)
{
    // A window that was not put anywhere opens over the main window, as the dialog places
    // it, each time it is shown; it is only made whole on the screen here.
    const bool putSomewhere = testAttribute(Qt::WA_Moved);
    QDialog::showEvent(event);
    PlaceOnScreen();
    setAttribute(Qt::WA_Moved, putSomewhere);
}

void SmallWindow::PlaceOnScreen(std::optional<TRect> wanted)
{
    // A minimum the window set itself since it was last placed is its designed one.
    if (minimumSize() != placedMinimum_)
        designedMinimum_ = minimumSize();
    const MyUtils::WindowPlace place =
        MyUtils::PlaceOnScreens(wanted.value_or(MyUtils::GetFormBounds(*this)), designedMinimum_, *this);
    placedMinimum_ = place.minimum;
    MyUtils::ApplyPlace(place, *this);
}

void SmallWindow::ShowMessage(const QString &text)
{
    QMessageBox box(QMessageBox::Information, windowTitle(), text, QMessageBox::Ok, this);
    box.exec();
}

bool SmallWindow::Confirm(const QString &text)
{
    QMessageBox box(QMessageBox::Question, windowTitle(), text, QMessageBox::Yes | QMessageBox::No, this);
    box.button(QMessageBox::Yes)->setText(state_.Messages[qm_yes]);
    box.button(QMessageBox::No)->setText(state_.Messages[qm_no]);
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}
