#pragma once
// What the saved-progress tests share: another program holding the database, the answers to
// the boxes and windows that open, the settings file as it is on disk, and the ways a player
// leaves a letter set.

#include "ProgramFixture.h"
#include "TestSupport.h"

#include "controls/MyIniFile.h"
#include "game/StoredSettings.h"
#include "platform/Database.h"

#include <QGuiApplication>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTimer>

namespace SavedProgressFixture {

using namespace ProgramFixture;

enum class LeavingPath { NewGame, Language, Player, Letters };

// A second program holding the database file, as `sqlite3` with BEGIN EXCLUSIVE (nobody
// reads) or BEGIN IMMEDIATE (nobody writes) would.
class LockHolder {
public:
    LockHolder(const QString &file, const QString &begin)
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), Name);
        db.setDatabaseName(file);
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=0"));
        held_ = db.open() && QSqlQuery(db).exec(begin);
    }
    ~LockHolder() { Release(); }
    bool Held() const { return held_; }
    void Release()
    {
        if (!QSqlDatabase::contains(Name))
            return;
        {
            QSqlDatabase db = QSqlDatabase::database(Name);
            QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
            db.close();
        }
        QSqlDatabase::removeDatabase(Name);
    }

private:
    static inline const QString Name = QStringLiteral("lock-holder");
    bool held_ = false;
};

// Answers the message boxes and the history window that open while it lives, keeping what
// the boxes said and how many rows the history showed. The question whether to leave a letter
// set without its score is answered as a player pressing Enter would (its default), or with
// its leave button when the answerer is told to leave.
class ModalAnswerer : public QObject {
public:
    explicit ModalAnswerer(bool leaveWithoutScore = false)
    {
        timer_.setInterval(20);
        connect(&timer_, &QTimer::timeout, this, [this, leaveWithoutScore] {
            QWidget *modal = QApplication::activeModalWidget();
            if (auto *box = qobject_cast<QMessageBox *>(modal)) {
                texts << box->text();
                const QCursor *cursor = QGuiApplication::overrideCursor();
                cursors << (cursor ? cursor->shape() : Qt::ArrowCursor);
                auto *leave = box->findChild<QAbstractButton *>(QStringLiteral("LeaveLetters"));
                if (!leave) {
                    box->accept();
                    return;
                }
                QPushButton *byDefault = box->defaultButton();
                questionDefaults << (byDefault ? byDefault->objectName() : QString());
                if (leaveWithoutScore)
                    leave->click();
                else if (byDefault)
                    byDefault->click();
                else
                    box->reject();
            } else if (auto *history = qobject_cast<THistoryForm *>(modal)) {
                historyRows = history->HistoryGrid->RowCount() - 1;
                historyFirstId = history->HistoryGrid->Cells(0, 1);
                history->ReturnClick();
            }
        });
        timer_.start();
    }
    QStringList texts;
    // The cursor each box was shown with.
    QList<Qt::CursorShape> cursors;
    // The name of the default button of each question whether to leave a set.
    QStringList questionDefaults;
    int historyRows = -1;
    QString historyFirstId;

private:
    QTimer timer_;
};

inline StoredSettings SettingsOnDisk(ProgramState &state)
{
    StoredSettings stored;
    const tMyINIFile file(state.SettingsFile());
    stored.Read(file);
    return stored;
}

inline void ClearHistory(Database &db)
{
    for (const QString &table : {QStringLiteral("History"), QStringLiteral("QuintleHistory")})
        if (TableExists(db, table)) {
            db.Execute(QStringLiteral("Delete from ") + table);
            db.Commit();
        }
}

inline int Rows(Database &db, const QString &table)
{
    return TableExists(db, table) ? db.Scalar(QStringLiteral("Select count(*) from ") + table).toInt() : 0;
}

inline void ChooseLanguage(Program &p, const char *language)
{
    p.form->menuBar()->findChild<QAction *>(QString::fromLatin1(language))->trigger();
    QCoreApplication::processEvents(); // the menu hands the switch on once it has closed
}

inline void AnswerOptions(std::function<void(TQMForm *)> step)
{
    ModalHook::WhenModal([step = std::move(step)](QWidget *modal) {
        auto *window = qobject_cast<TQMForm *>(modal);
        QVERIFY(window);
        step(window);
        Click(window->EnterlBtn);
    });
}

// The cases that hold the database locked on purpose wait a second for it, not a player's
// five.
inline void WaitBriefly(ProgramState &state)
{
    state.Db->SetBusyTimeout(1000);
}

// Leaves the letter set in play the way the path says: New Game, French from the menu, or
// Options with the player Bob or the letters "tunogrw".
inline void LeaveTheSet(Program &p, LeavingPath path)
{
    switch (path) {
    case LeavingPath::NewGame:
        Click(p.Find<TPanelButton>(QStringLiteral("NewGameBtn0")));
        break;
    case LeavingPath::Language:
        ChooseLanguage(p, "French");
        break;
    case LeavingPath::Player:
        AnswerOptions([](TQMForm *window) {
            window->PlayerEdit->selectAll();
            QTest::keyClicks(window->PlayerEdit, QStringLiteral("Bob"));
        });
        ClickMenu(p, "Options");
        break;
    case LeavingPath::Letters:
        AnswerOptions([](TQMForm *window) {
            window->LetterEdit->clear();
            QTest::keyClicks(window->LetterEdit, QStringLiteral("tunogrw"));
        });
        ClickMenu(p, "Options");
        break;
    }
}

// Checks that the move of LeaveTheSet was made: the language, player or letters it chose are
// in play.
inline void CheckTheMoveWasMade(Program &p, LeavingPath path)
{
    switch (path) {
    case LeavingPath::NewGame:
        break;
    case LeavingPath::Language:
        QCOMPARE(int(p.State().LanguageNumber), 2);
        QVERIFY(p.form->findChild<QAction *>(QStringLiteral("French"))->isChecked());
        break;
    case LeavingPath::Player:
        QCOMPARE(p.State().Player, QStringLiteral("Bob"));
        break;
    case LeavingPath::Letters:
        QCOMPARE(p.form->Letters(), QStringLiteral("tunogrw"));
        break;
    }
}

// Imports the English dictionary once for the cases of a test program.
inline void ImportEnglish()
{
    TestSupport::FreshDataHome();
    Program p;
    QVERIFY(p.State().SpellChecker->Ready());
    p.form->FormDestroy();
}

// Every case starts in English on the Lettrix tab, as the player Ann, on a new letter set with
// no word found, and no stored result.
inline void StartAsAnnOnANewSet()
{
    Program p;
    if (p.State().LanguageNumber != 0)
        ChooseLanguage(p, "English");
    ClickTab(p, 0);
    p.State().Player = QStringLiteral("Ann");
    p.State().FoundWords.Clear();
    Click(p.Find<TPanelButton>(QStringLiteral("NewGameBtn0"))); // never the letters a case chose
    ClearHistory(*p.State().Db);
    p.form->FormDestroy();
}

} // namespace SavedProgressFixture
