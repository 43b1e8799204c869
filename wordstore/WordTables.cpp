/*
 * Keeps the per-language word tables in step with the program and applies the small word tests
 * that both games use. Two rows of the "Version" table are checked: row 0 holds the program
 * version and row 1 the word rules. When either row differs, both tables of every language are
 * dropped and the new text is stored, all under one guard that ends with Commit. Each query on the
 * shared Database is closed before the next one opens.
 */
#include "wordstore/WordTables.h"

#include "platform/CodePoints.h"
#include "platform/Database.h"
#include "platform/WordList.h"
#include "wordstore/Hunspell.h"

#include <QSqlQuery>

#include <algorithm>

namespace {

// "if Exists" lets this run for languages whose tables were never imported.
void DropEveryWordTable(Database &db)
{
    for (const char *code : WordTables::LanguageCodes) {
        const QString language = QString::fromLatin1(code);
        db.Execute(QStringLiteral("Drop Table if Exists ") + WordTables::WordsTableOf(language) + QStringLiteral(";"));
        db.Execute(QStringLiteral("Drop Table if Exists ") + WordTables::QuintlesTableOf(language) + QStringLiteral(";"));
    }
}

} // namespace

void CheckDatabaseVersion(Database &db, const QString &versionText)
{
    const RollbackOnFailure guard(db);
    if (!TableExists(db, QStringLiteral("Version"))) {
        db.Close();
        db.Execute(QStringLiteral("CREATE TABLE Version (ID INT PRIMARY KEY,Ver);"));
        db.Execute(QStringLiteral("Insert or Replace into Version Values (0,?);"), {QStringLiteral("X")});
    }

    db.Close();
    QSqlQuery &query = db.Open(QStringLiteral("Select * from Version where ID=0"));
    // A missing row 0 reads as empty text, which never equals a non-empty version, so the tables
    // are dropped.
    const QString stored = query.next() ? query.value(QStringLiteral("Ver")).toString() : QString();
    db.Close();
    if (stored == versionText)
        return;

    // Replace writes row 0 whether or not it already exists.
    db.Execute(QStringLiteral("Replace into Version (ID,VER) Values (0,?);"), {versionText});
    DropEveryWordTable(db);
    db.Commit();
}

void CheckWordRules(Database &db)
{
    const RollbackOnFailure guard(db);
    QString stored;
    if (TableExists(db, QStringLiteral("Version"))) {
        QSqlQuery &query = db.Open(QStringLiteral("Select Ver from Version where ID=1"));
        stored = query.next() ? query.value(0).toString() : QString();
        db.Close();
    } else {
        db.Execute(QStringLiteral("CREATE TABLE Version (ID INT PRIMARY KEY,Ver);"));
    }
    // A new Version table leaves stored empty, so it differs from "2" and the tables are dropped.
    if (stored == WordRulesText)
        return;
    db.Execute(QStringLiteral("Replace into Version (ID,Ver) Values (1,?);"), {WordRulesText});
    DropEveryWordTable(db);
    db.Commit();
}

bool TableExists(Database &db, const QString &tableName)
{
    db.Close();
    // The name is bound as a parameter, and '=' compares names with case.
    QSqlQuery &query = db.Open(QStringLiteral("SELECT name FROM sqlite_master WHERE type='table' AND name=?"), {tableName});
    const bool found = query.next();
    db.Close();
    return found;
}

bool IsSpelled(const THunspell &speller, const QString &word)
{
    return speller.Spell(word);
}

bool IsGoodWord(const QString &word, const WordList &bannedWords, const THunspell &speller, bool &bannedHit)
{
    // Both tests always run, so bannedHit is set even for a misspelled word.
    bannedHit = bannedWords.Contains(word);
    const bool spelled = speller.Spell(word);
    return spelled && !bannedHit;
}

int UTF8Len(const QString &text)
{
    return CodePoints::Length(text);
}

bool HasSevenLetters(const QString &word)
{
    if (UTF8Len(word) < 7)
        return false;
    // Seven slots are enough, because an eighth distinct character returns early.
    std::array<char32_t, 8> seen {};
    std::size_t count = 0;
    for (char32_t c : word.toUcs4()) {
        if (std::find(seen.begin(), seen.begin() + count, c) != seen.begin() + count)
            continue;
        // An eighth distinct character settles it.
        if (count == 7)
            return false;
        seen[count++] = c;
    }
    return count == 7;
}

QString HeptagramCapitals(const QString &word)
{
    QString capitals;
    capitals.reserve(word.size());
    for (char32_t c : word.toUcs4()) {
        const QString letter = QString::fromUcs4(&c, 1);
        const QString upper = letter.toUpper();
        capitals += UTF8Len(upper) == 1 ? upper : letter;
    }
    // For example, "Abfahrt" has seven distinct letters (A, b, f, a, h, r, t), but "ABFAHRT" has
    // only six, so the word is returned as it is.
    if (HasSevenLetters(word) && !HasSevenLetters(capitals))
        return word;
    return capitals;
}

void ReadBannedWords(Database &db, const QString &wordsTable, WordList &banned)
{
    banned.Clear();
    // The list is flagged unsorted while rows are added and flagged sorted only after the last
    // row.
    banned.SetSorted(false);
    QSqlQuery &rows = db.Open(QStringLiteral("Select Wd from ") + wordsTable + QStringLiteral(" where Pan=?"),
                              {QStringLiteral("x")});
    while (rows.next())
        banned.Add(rows.value(0).toString());
    db.Close();
    banned.SetSorted(true);
}
