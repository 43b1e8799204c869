// Letter sets kept per language for the next visit: stored after one another, taken back in
// that order and gone once taken, dropped with a new import, and the main window's use of
// them: a switch back to a language starts with the sets it left ready.

#include "TestSupport.h"

#include "app/SpellForm.h"
#include "game/LettersAhead.h"
#include "platform/Database.h"

#include <QAction>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QtTest>

namespace {

PreparedLetters Set(const QString &letters, const QStringList &answers, const QStringList &heptagrams = {})
{
    PreparedLetters set;
    set.found = true;
    set.letters = letters;
    set.answers = answers;
    set.heptagrams = heptagrams;
    set.triedHeptagrams = heptagrams;
    return set;
}

int KeptRows(Database &db, const QString &wordsTable)
{
    const int rows = db.Scalar(QStringLiteral("SELECT count(*) FROM LettersAhead WHERE Language=?"), {wordsTable}).toInt();
    db.Close();
    return rows;
}

} // namespace

class TestLettersAhead : public QObject {
    Q_OBJECT

private slots:
    void setsComeBackInTheOrderKept();
    void nothingKeptIsNoSet();
    void forgetDropsOneLanguageOnly();
    void switchBackStartsWithTheSetsLeftReady();
    void keptSetsStayWithinTheLimit();
    void restartsDoNotAddToTheKeptSets();
};

void TestLettersAhead::setsComeBackInTheOrderKept()
{
    QTemporaryDir dir;
    Database db(dir.filePath(QStringLiteral("Quillmoor.db")));
    LettersAhead::Save(db, QStringLiteral("da_Words"), Set(QStringLiteral("æbletræ"), {"ÆBLETRÆ", "træ\"s", "æble"}, {"æbletræ"}));
    LettersAhead::Save(db, QStringLiteral("da_Words"), Set(QStringLiteral("husbåde"), {"husbåd", "båd"}));

    const auto first = LettersAhead::Take(db, QStringLiteral("da_Words"));
    QVERIFY(first);
    QVERIFY(first->found);
    QCOMPARE(first->letters, QStringLiteral("æbletræ"));
    QCOMPARE(first->answers, (QStringList {"ÆBLETRÆ", "træ\"s", "æble"}));
    QCOMPARE(first->heptagrams, QStringList {"æbletræ"});
    QCOMPARE(first->triedHeptagrams, QStringList {"æbletræ"});
    const auto second = LettersAhead::Take(db, QStringLiteral("da_Words"));
    QVERIFY(second);
    QCOMPARE(second->letters, QStringLiteral("husbåde"));
    QVERIFY(second->heptagrams.isEmpty());
    QVERIFY(!LettersAhead::Take(db, QStringLiteral("da_Words")));
    // Kept for good: a new session on the file finds what the first one left.
    LettersAhead::Save(db, QStringLiteral("da_Words"), Set(QStringLiteral("sejlbåd"), {"sejl"}));
    db.Commit();
    Database again(dir.filePath(QStringLiteral("Quillmoor.db")));
    QCOMPARE(LettersAhead::Take(again, QStringLiteral("da_Words"))->letters, QStringLiteral("sejlbåd"));
}

void TestLettersAhead::nothingKeptIsNoSet()
{
    QTemporaryDir dir;
    Database db(dir.filePath(QStringLiteral("Quillmoor.db")));
    QVERIFY(!LettersAhead::Take(db, QStringLiteral("en_Words"))); // no table yet
    LettersAhead::Save(db, QStringLiteral("sv_Words"), Set(QStringLiteral("abcdefg"), {"abc"}));
    QVERIFY(!LettersAhead::Take(db, QStringLiteral("en_Words")));
}

void TestLettersAhead::forgetDropsOneLanguageOnly()
{
    QTemporaryDir dir;
    Database db(dir.filePath(QStringLiteral("Quillmoor.db")));
    LettersAhead::Forget(db, QStringLiteral("en_Words")); // no table: nothing to do
    LettersAhead::Save(db, QStringLiteral("en_Words"), Set(QStringLiteral("tunogrw"), {"trout"}));
    LettersAhead::Save(db, QStringLiteral("en_Words"), Set(QStringLiteral("abcdefg"), {"bead"}));
    LettersAhead::Save(db, QStringLiteral("de_Words"), Set(QStringLiteral("hauswer"), {"Haus"}));
    LettersAhead::Forget(db, QStringLiteral("en_Words"));
    QCOMPARE(KeptRows(db, QStringLiteral("en_Words")), 0);
    QCOMPARE(KeptRows(db, QStringLiteral("de_Words")), 1);
}

void TestLettersAhead::switchBackStartsWithTheSetsLeftReady()
{
    TestSupport::FreshDataHome();
    auto form = std::make_unique<TSpellForm>();
    form->State().Interface.SetFolder(QStringLiteral(QUILLMOOR_LANGUAGE_DIR));
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    QVERIFY(form->State().SpellChecker && form->State().SpellChecker->Ready());
    Database &db = *form->State().Db;
    const QString english = QStringLiteral("en_Words");
    const auto choose = [&form](const char *language) {
        form->menuBar()->findChild<QAction *>(QString::fromLatin1(language))->trigger();
        QCoreApplication::processEvents(); // the menu hands the switch on once it has closed
    };

    // Leaving English keeps what its search ahead has ready: wait until it has its sets.
    QTRY_COMPARE_WITH_TIMEOUT(form->SetsReadyAhead(), TSpellForm::KeptSetsAhead, 120000);
    choose("German");
    QVERIFY(form->IsGermanLanguage());
    QCOMPARE(KeptRows(db, english), TSpellForm::KeptSetsAhead);
    QStringList keptLetters;
    {
        QSqlQuery &rows = db.Open(QStringLiteral("SELECT Letters FROM LettersAhead WHERE Language=? ORDER BY Position"),
                                  {english});
        while (rows.next())
            keptLetters << rows.value(0).toString();
        db.Close();
    }
    // Back to English: the click plays the first set kept, and the New Game after it the
    // second.
    choose("English");
    QCOMPARE(KeptRows(db, english), 1);
    QCOMPARE(form->Letters(), keptLetters.first());
    QCOMPARE(form->Letters().size(), 7);
    QVERIFY(form->State().AnswerWords.Count() >= 25);
    form->NewGameClick();
    QCOMPARE(KeptRows(db, english), 0);
    QCOMPARE(form->Letters(), keptLetters.last());
    QVERIFY(form->State().AnswerWords.Count() >= 25);
    form->FormDestroy();
}

void TestLettersAhead::keptSetsStayWithinTheLimit()
{
    QTemporaryDir dir;
    Database db(dir.filePath(QStringLiteral("q.db")));
    const QString english = QStringLiteral("en_Words");
    const QStringList letters = {QStringLiteral("tunogrw"), QStringLiteral("abcdefg"), QStringLiteral("hijklmn"),
                                 QStringLiteral("opqrstu"), QStringLiteral("vwxyzab")};
    QList<bool> stored;
    for (const QString &set : letters)
        stored << LettersAhead::Save(db, english, Set(set, {QStringLiteral("word")}));
    QCOMPARE(stored, QList<bool>({true, true, false, false, false}));
    QCOMPARE(KeptRows(db, english), LettersAhead::KeptPerLanguage);
    LettersAhead::Save(db, QStringLiteral("de_Words"), Set(QStringLiteral("hauswer"), {QStringLiteral("Haus")}));
    QCOMPARE(KeptRows(db, QStringLiteral("de_Words")), 1);

    // A table grown by an earlier version is cut back to the kept number by the next save;
    // the sets that go are the ones that would have been taken last.
    for (int position = 10; position < 20; ++position)
        db.Execute(QStringLiteral("INSERT INTO LettersAhead VALUES (?,?,?,?,?,?)"),
                   {english, position, QStringLiteral("zzzzzzz"), QString(), QString(), QString()});
    db.Commit();
    QVERIFY(!LettersAhead::Save(db, english, Set(QStringLiteral("qqqqqqq"), {QStringLiteral("word")})));
    QCOMPARE(KeptRows(db, english), LettersAhead::KeptPerLanguage);
    QCOMPARE(LettersAhead::Take(db, english)->letters, letters[0]);
    QCOMPARE(LettersAhead::Take(db, english)->letters, letters[1]);
    QVERIFY(!LettersAhead::Take(db, english));
    QCOMPARE(KeptRows(db, QStringLiteral("de_Words")), 1);
}

void TestLettersAhead::restartsDoNotAddToTheKeptSets()
{
    // Each start plays on with the stored letters, so nothing kept is taken; each quit keeps
    // what the search ahead has ready. Over several restarts the kept sets stay at the limit.
    TestSupport::FreshDataHome();
    QList<int> kept;
    for (int run = 0; run < 4; ++run) {
        auto form = std::make_unique<TSpellForm>();
        form->State().Interface.SetFolder(QStringLiteral(QUILLMOOR_LANGUAGE_DIR));
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        QVERIFY(form->State().SpellChecker && form->State().SpellChecker->Ready());
        QTRY_COMPARE_WITH_TIMEOUT(form->SetsReadyAhead(), TSpellForm::KeptSetsAhead, 120000);
        const QString file = form->State().DatabaseFile();
        form->FormDestroy();
        form.reset();
        Database db(file);
        kept << KeptRows(db, QStringLiteral("en_Words"));
    }
    QCOMPARE(kept, QList<int>(4, TSpellForm::KeptSetsAhead));
}

QTEST_MAIN(TestLettersAhead)
#include "tst_lettersahead.moc"
