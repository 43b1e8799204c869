// An error that escapes an event handler reaches the player as a message and the program
// carries on handling events.

#include "TestSupport.h"

#include "app/SpellForm.h"
#include "app/WordKey.h"
#include "platform/Database.h"
#include "platform/ErrorReportingApplication.h"

#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QTabBar>
#include <QtTest>

namespace {

// A fresh data folder whose database file holds the bytes; empty when it cannot be written.
QString DataFolderWithDatabase(const QByteArray &bytes)
{
    const QString folder = TestSupport::FreshDataHome() + QStringLiteral("/Quillmoor");
    QDir().mkpath(folder);
    QFile db(folder + QStringLiteral("/Quillmoor.db"));
    // A failed open or a short write gives an empty string, and each caller checks for it with
    // QVERIFY before it goes on.
    if (!db.open(QIODevice::WriteOnly) || db.write(bytes) != bytes.size())
        return {};
    return folder;
}

} // namespace

// Each slot makes a handler or the main window's start fail, then checks that the failure reached
// the player as text and that the window kept working.
class TestErrorHandler : public QObject {
    Q_OBJECT
private slots:
    void databaseErrorInAHandlerReachesTheMessageBox();
    void otherErrorsAreReportedToo();
    void damagedDatabaseIsReportedAndKeptAsItWas();
    void damagedDatabaseLeavesTheWindowWhole_data();
    void damagedDatabaseLeavesTheWindowWhole();
};

// Executing on a Database whose file sits in a folder that does not exist fails inside the click
// slot; ErrorReportingApplication must turn that into a message box instead of ending the program.
void TestErrorHandler::databaseErrorInAHandlerReachesTheMessageBox()
{
    QString shown;
    auto *app = qobject_cast<ErrorReportingApplication *>(QCoreApplication::instance());
    QVERIFY(app);

    QPushButton button(QStringLiteral("Save"));
    int clicks = 0;
    connect(&button, &QPushButton::clicked, this, [&] {
        ++clicks;
        Database db(QStringLiteral("/nonexistent-folder/Quillmoor.db"));
        db.Execute(QStringLiteral("CREATE TABLE T (A)"));
    });
    button.show();
    QVERIFY(QTest::qWaitForWindowExposed(&button));

    // The box runs modally inside the click, so the reader has to be queued before mouseClick; it
    // copies the box text and accepts the box, which lets mouseClick return.
    QTimer::singleShot(50, this, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (box) {
            shown = box->text();
            box->accept();
        }
    });
    QTest::mouseClick(&button, Qt::LeftButton);
    QCOMPARE(clicks, 1);
    QVERIFY2(shown.contains(QStringLiteral("database")), qPrintable(shown));
    QVERIFY(shown.contains(QStringLiteral("/nonexistent-folder/Quillmoor.db")));

    // The window is still there and still reacts.
    QTimer::singleShot(50, this, [] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget()))
            box->accept();
    });
    QTest::mouseClick(&button, Qt::LeftButton);
    QCOMPARE(clicks, 2);
    QVERIFY(button.isVisible());
}

void TestErrorHandler::otherErrorsAreReportedToo()
{
    auto *app = qobject_cast<ErrorReportingApplication *>(QCoreApplication::instance());
    QStringList reports;
    // With a reporter set, messages go to the lambda instead, so the test gathers text without a
    // box; SetReporter({}) at the end clears it before the next slot.
    app->SetReporter([&](const QString &message) { reports << message; });
    QObject target;
    connect(&target, &QObject::objectNameChanged, this, [] { throw std::runtime_error("checked arithmetic overflow"); });
    // The name change is queued so the slot's throw happens during event dispatch, which
    // QTRY_COMPARE's waiting drives.
    QTimer::singleShot(0, &target, [&] { target.setObjectName(QStringLiteral("go")); });
    QTRY_COMPARE(reports.size(), 1);
    QCOMPARE(reports.first(), QStringLiteral("checked arithmetic overflow"));
    app->SetReporter({});
}

void TestErrorHandler::damagedDatabaseIsReportedAndKeptAsItWas()
{
    // 4096 bytes of 'q' lack the SQLite file header, so opening the file fails; the file is
    // compared byte for byte at the end, so the program must leave it untouched.
    const QByteArray junk(4096, 'q');
    const QString folder = DataFolderWithDatabase(junk);
    QVERIFY(!folder.isEmpty());
    TestSupport::MessageBoxWatcher boxes;
    {
        TSpellForm form;
        form.State().Interface.SetFolder(QStringLiteral(QUILLMOOR_LANGUAGE_DIR));
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QTRY_COMPARE(boxes.texts.size(), 1);
        QVERIFY2(boxes.texts.first().contains(QStringLiteral("Quillmoor.db")), qPrintable(boxes.texts.first()));
        QVERIFY(form.isVisible());
        // The menu still works and says the same again rather than failing quietly.
        QTimer::singleShot(0, &form, [&form] { form.LanguageClick(0); });
        QTRY_COMPARE(boxes.texts.size(), 2);
        // The form is closed out inside the block so the file checks below see what it left on
        // disk.
        form.FormDestroy();
    }
    QFile db(folder + QStringLiteral("/Quillmoor.db"));
    QVERIFY(db.open(QIODevice::ReadOnly));
    QCOMPARE(db.readAll(), junk);
    QVERIFY(QFile::exists(folder + QStringLiteral("/Options.ini")));
}

void TestErrorHandler::damagedDatabaseLeavesTheWindowWhole_data()
{
    QTest::addColumn<int>("game");
    QTest::newRow("Lettrix") << 0;
    QTest::newRow("Guessly") << 1;
}

void TestErrorHandler::damagedDatabaseLeavesTheWindowWhole()
{
    QFETCH(int, game);
    const QString folder = DataFolderWithDatabase(QByteArray(4096, 'q'));
    QVERIFY(!folder.isEmpty());
    {
        QFile options(folder + QStringLiteral("/Options.ini"));
        QVERIFY(options.open(QIODevice::WriteOnly));
        // The stored settings pick the tab from the data row (0 Lettrix, 1 Guessly), the letters
        // tunogrw and a 780 by 780 window at 0,0.
        options.write(QStringLiteral("[Options]\nGame=%1\nLetters=tunogrw\nMainScreen=0,0,780,780\n").arg(game).toUtf8());
    }
    TestSupport::MessageBoxWatcher boxes;
    TSpellForm form;
    form.State().Interface.SetFolder(QStringLiteral(QUILLMOOR_LANGUAGE_DIR));
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QTRY_COMPARE(boxes.texts.size(), 1);
    // The stored tab shows its own page.
    QCOMPARE(form.findChild<QTabBar *>(QStringLiteral("Tab"))->currentIndex(), game);
    QCOMPARE(form.findChild<QWidget *>(QStringLiteral("LettrixPanel"))->isVisible(), game == 0);
    QCOMPARE(form.findChild<QWidget *>(QStringLiteral("QuintlePanel"))->isVisible(), game == 1);
    // The keys hold the stored letters and sit at the window's size, not where they were made.
    QCOMPARE(form.height(), 780);
    QCOMPARE(form.Key(1)->Letter, QStringLiteral("t"));
    // With height 780 the first key's top is 780 - 275 = 505, so the keys were placed after the
    // stored size took effect.
    QCOMPARE(form.Key(1)->y(), 780 - 275);
    form.FormDestroy();
}

int main(int argc, char **argv)
{
    // The tests cast QCoreApplication::instance() to ErrorReportingApplication, so the application
    // object must be of that type.
    ErrorReportingApplication app(argc, argv);
    TestErrorHandler test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_errorhandler.moc"
