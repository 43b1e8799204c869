// A language's dictionary that is damaged, missing or changed, or whose word tables are not
// whole: nothing the player has is lost, the program stays in its language when it cannot
// switch, and a dictionary is imported again once it is whole or has changed.

#include "LanguageFixture.h"

using namespace LanguageFixture;

class TestDictionaryChange : public QObject {
    Q_OBJECT
private slots:
    void damagedDictionaryChangesNothing_data();
    void damagedDictionaryChangesNothing();
    void oneTableDroppedImportsBoth_data();
    void oneTableDroppedImportsBoth();
    void aLanguageThatCannotBeHadLeavesTheProgramInItsOwn_data();
    void aLanguageThatCannotBeHadLeavesTheProgramInItsOwn();
    void changedDictionaryIsImportedAgain();
};

void TestDictionaryChange::damagedDictionaryChangesNothing_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("damage");
    QTest::addColumn<QString>("reason"); // in the language switched to
    QTest::newRow("English, cut short") << 0 << "en_US" << "cut" << "of the 79013 entries it announces: the file was cut short";
    QTest::newRow("English, empty") << 0 << "en_US" << "empty" << "Its first line is not the number of its entries";
    QTest::newRow("German, cut short") << 4 << "de_DE" << "cut" << "angekündigten Einträge: Die Datei wurde abgeschnitten";
}

void TestDictionaryChange::damagedDictionaryChangesNothing()
{
    QFETCH(int, language);
    QFETCH(QString, file);
    QFETCH(QString, damage);
    QFETCH(QString, reason);
    WriteOptions(QStringLiteral("[Options]\nLanguage=%1\nLetters=tunogrw\n[Game]\n1=trout\n").arg(language).toUtf8());
    const QString system = QStringLiteral("/usr/share/hunspell/") + file;
    QFile whole(system + QStringLiteral(".dic"));
    QVERIFY(whole.open(QIODevice::ReadOnly));
    const QByteArray content = whole.readAll();
    QTemporaryDir dir;
    QVERIFY(QFile::copy(system + QStringLiteral(".aff"), dir.filePath(file + QStringLiteral(".aff"))));
    QFile dic(dir.filePath(file + QStringLiteral(".dic")));
    QVERIFY(dic.open(QIODevice::WriteOnly));
    // The first fifth of the file: what a copy cut short leaves.
    dic.write(damage == QStringLiteral("cut") ? content.left(content.size() / 5) : QByteArray());
    dic.close();
    {
        TestSupport::MessageBoxWatcher boxes;
        auto form = MakeForm({dir.path()});
        Show(*form);
        QTRY_COMPARE(boxes.texts.size(), 1);
        QVERIFY2(boxes.texts.first().contains(dic.fileName()), qPrintable(boxes.texts.first()));
        QVERIFY2(boxes.texts.first().contains(reason), qPrintable(boxes.texts.first()));
        // Nothing imported, nothing emptied.
        QCOMPARE(form->State().FoundWords.Items(), QStringList {QStringLiteral("trout")});
        QCOMPARE(form->Letters(), QStringLiteral("tunogrw"));
        QVERIFY(!QApplication::overrideCursor());
        Database &db = *form->State().Db;
        QVERIFY(!TableExists(db, form->State().WordsTable));
        QVERIFY(!TableExists(db, form->State().QuintlesTable));
        form->FormDestroy();
    }
    QVERIFY(ReadOptions().contains("[Game]\n1=trout\n"));
    if (language != 0)
        return;
    // The file whole again: the language is imported, and the game in progress goes on.
    QVERIFY(dic.open(QIODevice::WriteOnly));
    dic.write(content);
    dic.close();
    TestSupport::MessageBoxWatcher boxes;
    auto form = MakeForm({dir.path()});
    Show(*form);
    QVERIFY2(boxes.texts.isEmpty(), qPrintable(boxes.texts.join(u'|')));
    RequireTheGameInProgress(*form);
    QVERIFY(form->State().Db->Scalar(QStringLiteral("SELECT count(*) FROM en_Quintles")).toInt() > 1000);
}

void TestDictionaryChange::oneTableDroppedImportsBoth_data()
{
    QTest::addColumn<QString>("dropped");
    QTest::newRow("the word table") << "en_Words";
    QTest::newRow("the five-letter table") << "en_Quintles";
}

void TestDictionaryChange::oneTableDroppedImportsBoth()
{
    QFETCH(QString, dropped);
    TestSupport::FreshDataHome();
    {
        auto form = MakeForm();
        Show(*form);
        form->FormDestroy();
    }
    {
        Database db(DatabasePath());
        db.Execute(QStringLiteral("DROP TABLE ") + dropped);
        db.Commit();
    }
    TestSupport::MessageBoxWatcher boxes;
    auto form = MakeForm();
    Show(*form);
    QVERIFY2(boxes.texts.isEmpty(), qPrintable(boxes.texts.join(u'|')));
    Database &db = *form->State().Db;
    QVERIFY(db.Scalar(QStringLiteral("SELECT count(*) FROM en_Words")).toInt() > 10000);
    QVERIFY(db.Scalar(QStringLiteral("SELECT count(*) FROM en_Quintles")).toInt() > 1000);
    QVERIFY(form->State().AnswerWords.Count() >= 25);
}

void TestDictionaryChange::aLanguageThatCannotBeHadLeavesTheProgramInItsOwn_data()
{
    QTest::addColumn<QString>("german");   // what the folder holds of de_DE.dic
    QTest::addColumn<QString>("told");     // in English, the language the program stays in
    QTest::newRow("empty dictionary") << "empty" << "Its first line is not the number of its entries";
    QTest::newRow("a fifth of the dictionary") << "cut" << "the file was cut short";
    QTest::newRow("no dictionary") << "none" << "German Dictionary files not found!";
    QTest::newRow("import cannot be stored") << "whole"
                                            << "The words of German could not be read or stored in the game's "
                                               "database, so the game stays in English";
}

void TestDictionaryChange::aLanguageThatCannotBeHadLeavesTheProgramInItsOwn()
{
    QFETCH(QString, german);
    QFETCH(QString, told);
    TestSupport::FreshDataHome();
    QTemporaryDir dir;
    const QString system = QStringLiteral("/usr/share/hunspell/");
    for (const char *file : {"en_US.aff", "en_US.dic"})
        QVERIFY(QFile::copy(system + QString::fromLatin1(file), dir.filePath(QString::fromLatin1(file))));
    if (german != QStringLiteral("none")) {
        QVERIFY(QFile::copy(system + QStringLiteral("de_DE.aff"), dir.filePath(QStringLiteral("de_DE.aff"))));
        QFile whole(system + QStringLiteral("de_DE.dic"));
        QVERIFY(whole.open(QIODevice::ReadOnly));
        const QByteArray content = whole.readAll();
        QFile dic(dir.filePath(QStringLiteral("de_DE.dic")));
        QVERIFY(dic.open(QIODevice::WriteOnly));
        dic.write(german == QStringLiteral("whole") ? content
                  : german == QStringLiteral("cut") ? content.left(content.size() / 5)
                                                     : QByteArray());
    }

    auto form = MakeForm({dir.path()});
    Show(*form);
    ProgramState &state = form->State();
    // Four words found in English.
    for (const QString &word : state.AnswerWords) {
        if (state.FoundWords.Count() == 4)
            break;
        QTest::keyClicks(form.get(), word);
        QTest::keyClick(form.get(), Qt::Key_Return);
    }
    QCOMPARE(state.FoundWords.Count(), 4);
    const QStringList found = state.FoundWords.Items();
    const QString letters = form->Letters();
    const int answers = state.AnswerWords.Count();
    // A disk that fills during the import: its first table cannot be made.
    state.Db->SetObserver([](const QString &statement) {
        if (statement.contains(QStringLiteral("de_Words"), Qt::CaseInsensitive) &&
            statement.startsWith(QStringLiteral("CREATE"), Qt::CaseInsensitive))
            throw DatabaseError(QStringLiteral("database or disk is full"), statement);
    });

    // The clock runs (words were found) at a time of its own.
    auto *clock = form->findChild<StopWatchClock *>(QStringLiteral("Clock0"));
    QVERIFY(clock->Active() && !clock->Held());
    clock->SetElapsedSeconds(125);

    TestSupport::MessageBoxWatcher boxes;
    auto *germanItem = form->menuBar()->findChild<QAction *>(QStringLiteral("German"));
    germanItem->trigger();
    QCoreApplication::processEvents(); // the menu hands the switch on once it has closed
    QTRY_COMPARE(boxes.texts.size(), 1);
    QVERIFY2(boxes.texts.first().contains(told), qPrintable(boxes.texts.first()));
    state.Db->SetObserver({});

    // Interface, menu tick, language, letters and found words: all still English.
    QCOMPARE(int(state.LanguageNumber), 0);
    QCOMPARE(state.LanguageName, QStringLiteral("English"));
    QCOMPARE(state.Messages[qm_nogood], QStringLiteral("Word not accepted"));
    QCOMPARE(germanItem->text(), QStringLiteral("German"));
    QVERIFY(!germanItem->isChecked());
    QVERIFY(form->menuBar()->findChild<QAction *>(QStringLiteral("English"))->isChecked());
    QCOMPARE(state.WordsTable, QStringLiteral("en_Words"));
    QVERIFY(!form->IsGermanLanguage());
    QCOMPARE(form->Letters(), letters);
    QCOMPARE(state.FoundWords.Items(), found);
    QCOMPARE(state.AnswerWords.Count(), answers);
    QVERIFY(form->WordsReadyValue());
    QVERIFY(!QApplication::overrideCursor());
    const QByteArray file = ReadOptions();
    QVERIFY2(file.contains("Language=0\n"), file.constData());
    QVERIFY(file.contains("Letters=" + letters.toUtf8() + "\n"));
    QVERIFY(file.contains("[Game]\n1=" + found.first().toUtf8() + "\n"));
    // The clock goes on with the set's time, and the settings file keeps it.
    QVERIFY(clock->Active());
    QVERIFY(!clock->Held());
    QVERIFY(clock->Watch().ShownMilliseconds() >= 125000);
    const qsizetype elapsed = file.indexOf("Elapsed=");
    QVERIFY(elapsed >= 0);
    const int storedSeconds = file.mid(elapsed + 8, file.indexOf('\n', elapsed) - elapsed - 8).toInt();
    QVERIFY2(storedSeconds >= 125, file.constData());
    // The board still takes English words.
    const QString next = [&] {
        for (const QString &word : state.AnswerWords)
            if (!state.FoundWords.Contains(word))
                return word;
        return QString();
    }();
    QTest::keyClicks(form.get(), next);
    QTest::keyClick(form.get(), Qt::Key_Return);
    QCOMPARE(state.FoundWords.Count(), 5);
    QCOMPARE(boxes.texts.size(), 1);
}

void TestDictionaryChange::changedDictionaryIsImportedAgain()
{
    // A game in progress and the scores of both games, on an English dictionary of the
    // player's own.
    WriteOptions("[Options]\nPlayer=Bob\nLetters=tunogrw\n[Game]\n1=trout\n");
    {
        Database db(DatabasePath());
        db.Execute(QStringLiteral("CREATE TABLE History (ID INT PRIMARY KEY,Player,Game,Score,Letters,Date,Lang)"));
        db.Execute(QStringLiteral("INSERT INTO History VALUES (1,'Ann',1,' 50.0','tunogrw','2024.01.01','English')"));
        db.Execute(QStringLiteral("CREATE TABLE QuintleHistory (Player, Wd)"));
        db.Execute(QStringLiteral("INSERT INTO QuintleHistory VALUES ('Ann', 'hello')"));
        db.Commit();
    }
    QFile system(QStringLiteral("/usr/share/hunspell/en_US.dic"));
    QVERIFY(system.open(QIODevice::ReadOnly));
    const QByteArray content = system.readAll();
    QTemporaryDir dir;
    QVERIFY(QFile::copy(QStringLiteral("/usr/share/hunspell/en_US.aff"), dir.filePath(QStringLiteral("en_US.aff"))));
    const QString dicPath = dir.filePath(QStringLiteral("en_US.dic"));
    const auto writeDictionary = [&dicPath](const QByteArray &bytes, const QDateTime &modified) {
        QFile dic(dicPath);
        QVERIFY(dic.open(QIODevice::WriteOnly));
        dic.write(bytes);
        // A time of its own, so that nothing hangs on how finely the file system keeps it.
        QVERIFY(dic.setFileTime(modified, QFileDevice::FileModificationTime));
    };
    const QDateTime first = QDateTime::currentDateTimeUtc().addDays(-2);
    writeDictionary(content, first);
    // Starts the program on the dictionary, checks the game went on, and ends it.
    const auto run = [&dir] {
        TestSupport::MessageBoxWatcher boxes;
        auto form = MakeForm({dir.path()});
        Show(*form);
        QVERIFY2(boxes.texts.isEmpty(), qPrintable(boxes.texts.join(u'|')));
        RequireTheGameInProgress(*form);
        form->FormDestroy();
    };
    const auto count = [](const QString &sql) { return Database(DatabasePath()).Scalar(sql).toInt(); };
    const auto markTheTables = [] {
        Database db(DatabasePath());
        db.Execute(QStringLiteral("INSERT INTO en_Words VALUES ('quillmoorish', '0')"));
        db.Commit();
    };
    const QString marked = QStringLiteral("SELECT count(*) FROM en_Words WHERE Wd = 'quillmoorish'");

    run(); // the first import
    QVERIFY(count(QStringLiteral("SELECT count(*) FROM en_Words")) > 10000);
    markTheTables();

    // Unchanged: not imported again.
    run();
    QCOMPARE(count(marked), 1);

    // Rewritten with another word: imported again at the next start, the game and the
    // scores kept.
    QByteArray changed = content;
    changed.replace(0, changed.indexOf('\n'), "79014");
    changed += "frobnicate\n";
    writeDictionary(changed, first.addSecs(3600));
    run();
    QCOMPARE(count(marked), 0);
    QCOMPARE(count(QStringLiteral("SELECT count(*) FROM en_Words WHERE Wd = 'frobnicate'")), 1);
    QCOMPARE(count(QStringLiteral("SELECT count(*) FROM History WHERE Player = 'Ann'")), 1);
    QCOMPARE(count(QStringLiteral("SELECT count(*) FROM QuintleHistory WHERE Wd = 'hello'")), 1);
    {
        Database db(DatabasePath());
        const std::optional<DictionarySource> recorded = RecordedDictionarySource(db, QStringLiteral("en_Words"));
        QVERIFY(recorded);
        QVERIFY(*recorded == SourceOfDictionary(dicPath));
    }

    // And not again after that.
    markTheTables();
    run();
    QCOMPARE(count(marked), 1);
}

QTEST_MAIN(TestDictionaryChange)
#include "tst_dictionarychange.moc"
