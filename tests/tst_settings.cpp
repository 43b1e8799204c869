// The settings file: the INI reader/writer, the rectangle and list encodings, and the
// player's settings with their defaults and their handling of hand-edited values.

#include "TestSupport.h"
#include "SettingsChange.h"

#include "game/DonationPage.h"
#include "game/StoredSettings.h"
#include "controls/MyIniFile.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Always writes to Options.ini in the given directory, so a second call in the same directory
// replaces the first file's content; the path is returned for the reader under test.
QString WriteFile(const QTemporaryDir &dir, const QByteArray &content)
{
    const QString path = dir.filePath(QStringLiteral("Options.ini"));
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(content);
    return path;
}

// Returns the raw bytes, so checks compare line breaks and non-text bytes exactly.
QByteArray ReadFile(const QString &path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

} // namespace

// Each slot works on files in its own temporary directory; the INI classes keep changes in memory
// until UpdateFile writes them, as the kept-file check shows.
class TestSettings : public QObject {
    Q_OBJECT
private slots:
    void rectangleRoundTrip();
    void readRect_data();
    void readRect();
    void stringListFollowsFileOrder();
    void writeStringListWritesNumberedKeys();
    void sectionsKeepOrderAndOtherSectionsKeepTheirBytes();
    void failedWriteReportsAndKeepsTheOldFile();
    void fullDiskKeepsTheOldFileWhole_data();
    void fullDiskKeepsTheOldFileWhole();
    void defaultsOfAFirstRun();
    void lineBreaksInValuesNeverReachTheFile();
    void unusableLettersTakeTheFoundWordsWithThem();
    void storedValues_data();
    void storedValues();
    void showSeconds_data();
    void showSeconds();
    void gameSectionRoundTripInListOrder();
    void foundWordsOfOtherLettersAreDropped();
    void manyValuesAtOnce();
    void writeErasesBothSectionsAndKeepsOthers();
    void fileThatIsNotTextStartsWithDefaults();
    void donationAddress_data();
    void donationAddress();
    void donationAddressComesFromTheSettings();
};

void TestSettings::rectangleRoundTrip()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("r.ini"));
    {
        tMyINIFile file(path);
        // The rectangle is written as four comma-separated numbers, and the negative left edge is
        // kept.
        file.WriteRect(QStringLiteral("Options"), QStringLiteral("MainScreen"), TRect{-8, 0, 1380, 740});
        QVERIFY(file.UpdateFile());
    }
    QVERIFY(ReadFile(path).contains("MainScreen=-8,0,1380,740"));
    // A second reader built on the same path proves that UpdateFile put the value in the file.
    const tMyINIFile again(path);
    QCOMPARE(again.ReadRect(QStringLiteral("Options"), QStringLiteral("MainScreen"), TRect{}),
             (TRect{-8, 0, 1380, 740}));
}

void TestSettings::readRect_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<TRect>("expected");
    // The fallback passed to ReadRect; rows that expect it get it back whole.
    const TRect fallback{1, 1, 2, 2};
    QTest::newRow("missing key") << QByteArray() << fallback;
    // An empty value, like three or five items, is not four items, so it gives the fallback.
    QTest::newRow("empty value") << QByteArray("R=") << fallback;
    QTest::newRow("three items") << QByteArray("R=1,2,3") << fallback;
    QTest::newRow("five items") << QByteArray("R=1,2,3,4,5") << fallback;
    // Blanks after the commas are skipped when each item is read.
    QTest::newRow("blanks after commas") << QByteArray("R=1, 2, 3, 4") << TRect{1, 2, 3, 4};
    // A non-number item takes a default for its own position rather than the fallback's value: 10
    // for the first and 100 for the third, so a,20,b,40 gives 10,20,100,40.
    QTest::newRow("first and third not numbers") << QByteArray("R=a,20,b,40") << TRect{10, 20, 100, 40};
    QTest::newRow("quoted items") << QByteArray("R=\"5\",6,7,8") << TRect{5, 6, 7, 8};
    // Three commas make four empty items, and each takes its position's default, giving
    // 10,10,100,100.
    QTest::newRow("empty items count") << QByteArray("R=,,,") << TRect{10, 10, 100, 100};
    // The comma after 3 leaves a fourth, empty item, which takes its default of 100.
    QTest::newRow("trailing comma adds an item") << QByteArray("R=1,2,3,") << TRect{1, 2, 3, 100};
}

void TestSettings::readRect()
{
    QFETCH(QByteArray, line);
    QFETCH(TRect, expected);
    QTemporaryDir dir;
    // Each row's line goes under section S; the missing-key row leaves the section with only an
    // empty line.
    const tMyINIFile file(WriteFile(dir, "[S]\n" + line + "\n"));
    QCOMPARE(file.ReadRect(QStringLiteral("S"), QStringLiteral("R"), TRect{1, 1, 2, 2}), expected);
}

void TestSettings::stringListFollowsFileOrder()
{
    QTemporaryDir dir;
    // Keys are ignored: values come in file order, 3=a=b splits only at its first equals sign, and
    // a line with no equals sign is taken whole.
    const tMyINIFile file(WriteFile(dir, "[Game]\n2=zeta\n1=alpha\n3=a=b\nloose line\n"));
    WordList unsorted(false);
    file.ReadStringList(QStringLiteral("Game"), unsorted);
    QCOMPARE(unsorted.Items(), QStringList({"zeta", "alpha", "a=b", "loose line"}));
    // Reading replaces what the list held, so the word added first is gone, and a sorting list
    // puts the values in order.
    WordList sorted(true);
    sorted.Add(QStringLiteral("left over"));
    file.ReadStringList(QStringLiteral("Game"), sorted);
    QCOMPARE(sorted.Items(), QStringList({"a=b", "alpha", "loose line", "zeta"}));
}

void TestSettings::writeStringListWritesNumberedKeys()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("l.ini"));
    tMyINIFile file(path);
    // An empty list writes no section at all.
    file.WriteStringList(QStringLiteral("Game"), {});
    QVERIFY(!file.SectionExists(QStringLiteral("Game")));
    file.WriteStringList(QStringLiteral("Game"), {"one", "two", "three"});
    QVERIFY(file.UpdateFile());
    // Keys are numbered from 1 in list order, and every line ends with a bare line feed.
    QCOMPARE(ReadFile(path), QByteArray("[Game]\n1=one\n2=two\n3=three\n"));
}

void TestSettings::sectionsKeepOrderAndOtherSectionsKeepTheirBytes()
{
    QTemporaryDir dir;
    // The other section has CRLF breaks, a comment, bytes that are not text, and blanks around the
    // equals sign and at the end of a line.
    const QByteArray other = "[Mine]\r\n; a comment\r\nodd \xff\xfe line\r\nKey = Value \r\n";
    const QString path = WriteFile(dir, "[Options]\nPlayer=Ann\n\n" + other);
    {
        IniFile file(path);
        // Section and key match whatever their case; the existing key keeps its stored spelling
        // and only its value changes.
        file.WriteString(QStringLiteral("options"), QStringLiteral("PLAYER"), QStringLiteral("Bo"));
        file.WriteString(QStringLiteral("Options"), QStringLiteral("Game"), QStringLiteral("1"));
        // Reading trims the blanks around the key and the value, so the padded Key = Value line,
        // looked up as key, gives Value.
        QCOMPARE(file.ReadString(QStringLiteral("Mine"), QStringLiteral("key"), QString()), QStringLiteral("Value"));
        QVERIFY(file.UpdateFile());
    }
    const QByteArray written = ReadFile(path);
    // The new key follows the section's last key and comes before the blank line that separates
    // the sections.
    QVERIFY(written.startsWith("[Options]\nPlayer=Bo\nGame=1\n\n"));
    // The untouched section comes back byte for byte (line breaks aside).
    QVERIFY(written.endsWith("[Mine]\n; a comment\nodd \xff\xfe line\nKey = Value \n"));
}

void TestSettings::failedWriteReportsAndKeepsTheOldFile()
{
    QTemporaryDir dir;
    // The folder does not exist, so the write cannot succeed.
    IniFile file(dir.filePath(QStringLiteral("missing-folder/Options.ini")));
    file.WriteString(QStringLiteral("Options"), QStringLiteral("Player"), QStringLiteral("Ann"));
    QString error;
    QVERIFY(!file.UpdateFile(&error));
    // The error message names the file that could not be written.
    QVERIFY(error.contains(QStringLiteral("Options.ini")));

    const QString path = WriteFile(dir, "[Options]\nPlayer=Old\n");
    IniFile kept(path);
    kept.WriteString(QStringLiteral("Options"), QStringLiteral("Player"), QStringLiteral("New"));
    // Until the new file is complete the old one stays whole.
    QCOMPARE(ReadFile(path), QByteArray("[Options]\nPlayer=Old\n"));
    // Only UpdateFile replaces the file, and it succeeds where the folder exists.
    QVERIFY(kept.UpdateFile());
    QCOMPARE(ReadFile(path), QByteArray("[Options]\nPlayer=New\n"));
    // The replacement leaves only the settings file in the directory.
    QVERIFY(QDir(dir.path()).entryList(QDir::Files).size() == 1); // no temporary file left behind
}

// How much of the new file the disk has room for.
enum class Room { Nothing, Half, AllButOneByte, All };

// The four amounts of room the writer process is given, from none to the whole new file.
void TestSettings::fullDiskKeepsTheOldFileWhole_data()
{
    QTest::addColumn<Room>("room");
    QTest::newRow("no byte fits") << Room::Nothing;
    QTest::newRow("half fits") << Room::Half;
    QTest::newRow("the last byte does not fit") << Room::AllButOneByte;
    QTest::newRow("everything fits") << Room::All;
}

// Three words found, then the disk fills up, then one more change: the file either takes the
// whole change or stays exactly as it was, and a failure says why.
void TestSettings::fullDiskKeepsTheOldFileWhole()
{
    QFETCH(Room, room);
    // The file before the change: a player, an elapsed time and three found words.
    const QByteArray old = "[Options]\nPlayer=Ann\nElapsed=60\n[Game]\n1=grunt\n2=grout\n3=tutor\n";
    QByteArray complete;
    {
        QTemporaryDir scratch;
        IniFile file(WriteFile(scratch, old));
        // The change is first made in a scratch copy, to learn the exact bytes a complete write
        // produces.
        SettingsChange::Apply(file);
        QVERIFY(file.UpdateFile());
        complete = ReadFile(file.FileName());
    }
    // The change makes the file more than four times larger, so half and all-but-one-byte are real
    // partial writes, well apart from nothing and everything.
    QVERIFY(complete.size() > 4 * old.size());
    // For a complete file of 1 000 bytes the limits would be 0, 500, 999 and 1 000.
    const qint64 limit = room == Room::Nothing         ? 0
                         : room == Room::Half          ? complete.size() / 2
                         : room == Room::AllButOneByte ? complete.size() - 1
                                                       : complete.size();

    QTemporaryDir dir;
    const QString path = WriteFile(dir, old);
    QProcess writer;
    // The write runs in a separate process given the path and the byte limit, so the limit holds
    // only for that process and not for the test.
    writer.start(QStringLiteral(QUILLMOOR_SETTINGS_WRITER), {path, QString::number(limit)});
    // Up to 120 s are allowed before the test gives up on the writer.
    QVERIFY(writer.waitForFinished(120000));
    QCOMPARE(writer.exitStatus(), QProcess::NormalExit);
    // The writer's first output line is the outcome, and on failure the second line is the reason.
    const QStringList said = QString::fromLocal8Bit(writer.readAllStandardOutput()).split(u'\n');
    if (room == Room::All) {
        QCOMPARE(said.first(), QStringLiteral("written"));
        QCOMPARE(writer.exitCode(), 0);
        // With room for all of it, the file equals the scratch result byte for byte.
        QCOMPARE(ReadFile(path), complete);
    } else {
        QCOMPARE(said.first(), QStringLiteral("failed"));
        QCOMPARE(writer.exitCode(), 1);
        // The reason names the file and what the system said.
        QVERIFY2(said.value(1).contains(QStringLiteral("Options.ini")) &&
                     said.value(1).contains(QStringLiteral("File too large")),
                 qPrintable(said.value(1)));
        // Every shortfall, even a single byte, leaves the old bytes exactly as they were.
        QCOMPARE(ReadFile(path), old);
    }
    // No temporary file is left behind either way.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("Options.ini")});
}

void TestSettings::defaultsOfAFirstRun()
{
    QTemporaryDir dir;
    StoredSettings s;
    // A file that does not exist gives every default.
    s.Read(tMyINIFile(dir.filePath(QStringLiteral("none.ini"))));
    // The defaults are player xx, the first game and language, the letter set tunogrw, and seconds
    // shown.
    QCOMPARE(s.Player, QStringLiteral("xx"));
    QCOMPARE(s.Game, 0);
    QCOMPARE(s.Language, 0);
    QCOMPARE(s.Letters, QStringLiteral("tunogrw"));
    QCOMPARE(s.TheGuessly, QStringLiteral("TESTS"));
    QCOMPARE(s.ClockStyle, 0);
    QCOMPARE(s.ShowSeconds, true);
    QCOMPARE(s.Elapsed, 0);
    // The default window rectangles, which Write puts back in their four-number form.
    QCOMPARE(s.MainScreen, (TRect{557, 158, 1362, 596}));
    QCOMPARE(s.HistScreen, (TRect{600, 300, 1120, 560}));
    QVERIFY(s.FoundWords.IsEmpty());
}

void TestSettings::storedValues_data()
{
    QTest::addColumn<QByteArray>("options");
    QTest::addColumn<QString>("player");
    QTest::addColumn<int>("game");
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("letters");
    QTest::addColumn<int>("clockStyle");
    QTest::addColumn<int>("elapsed");
    // Every value is read exactly as stored.
    QTest::newRow("as stored") << QByteArray("Player=XX\nGame=1\nLanguage=4\nLetters=hauswer\nClockStyle=1\nElapsed=77")
                               << "XX" << 1 << 4 << "hauswer" << 1 << 77;
    // Empty values give empty text and zero numbers rather than the defaults: Letters stays empty
    // instead of becoming tunogrw.
    QTest::newRow("empty values") << QByteArray("Player=\nGame=\nLanguage=\nLetters=\nClockStyle=\nElapsed=") << ""
                                  << 0 << 0 << "" << 0 << 0;
    // Game 5 and Language 99 are kept as read; checking their range is left to the window.
    QTest::newRow("out of range kept for the window to handle")
        << QByteArray("Game=5\nLanguage=99") << "xx" << 5 << 99 << "tunogrw" << 0 << 0;
    // A value that is not a whole number, such as 1.5 or 12s, reads as 0 rather than as its
    // leading digits.
    QTest::newRow("not numbers") << QByteArray("Game=one\nLanguage=1.5\nElapsed=12s") << "xx" << 0 << 0 << "tunogrw"
                                 << 0 << 0;
    // A set of twelve letters is refused, and Letters becomes empty.
    QTest::newRow("twelve letters are no set") << QByteArray("Letters=abcdefghijkl") << "xx" << 0 << 0 << "" << 0 << 0;
    // A letter used twice is refused in the same way.
    QTest::newRow("repeated letters are no set") << QByteArray("Letters=aabbccd") << "xx" << 0 << 0 << "" << 0 << 0;
    // Letters outside ASCII are accepted as a set.
    QTest::newRow("non-ASCII letters kept") << QByteArray("Letters=æøåbcde") << "xx" << 0 << 0 << "æøåbcde" << 0 << 0;
    // An unknown clock style and a negative elapsed time both read as 0.
    QTest::newRow("unknown clock style") << QByteArray("ClockStyle=7\nElapsed=-5") << "xx" << 0 << 0 << "tunogrw" << 0
                                         << 0;
    // Outside German every word is tested in lower case; German keeps a noun's capital.
    QTest::newRow("capitals outside German in lower case") << QByteArray("Letters=MSCLAHE") << "xx" << 0 << 0
                                                           << "msclahe" << 0 << 0;
    // Language 1 lowers the capitals, Æ included.
    QTest::newRow("capitals in Danish in lower case") << QByteArray("Language=1\nLetters=ÆBLERST") << "xx" << 0 << 1
                                                      << "æblerst" << 0 << 0;
    // Language 4 keeps the capitals as stored.
    QTest::newRow("capitals in German kept") << QByteArray("Language=4\nLetters=MSCLAHE") << "xx" << 0 << 4
                                             << "MSCLAHE" << 0 << 0;
    // A language number that no menu offers is handled like English, so the letters are
    // lower-cased.
    QTest::newRow("capitals in a language no menu has, as in English")
        << QByteArray("Language=260\nLetters=MSCLAHE") << "xx" << 0 << 260 << "msclahe" << 0 << 0;
}

void TestSettings::storedValues()
{
    QFETCH(QByteArray, options);
    QTemporaryDir dir;
    StoredSettings s;
    // Each row's lines go under the Options section.
    s.Read(tMyINIFile(WriteFile(dir, "[Options]\n" + options + "\n")));
    QTEST(s.Player, "player");
    QTEST(s.Game, "game");
    QTEST(s.Language, "language");
    QTEST(s.Letters, "letters");
    QTEST(s.ClockStyle, "clockStyle");
    QTEST(s.Elapsed, "elapsed");
}

void TestSettings::showSeconds_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<bool>("expected");
    // A missing or empty value keeps the default, which is true.
    QTest::newRow("missing") << QByteArray() << true;
    QTest::newRow("empty") << QByteArray("ShowSeconds=") << true;
    QTest::newRow("one") << QByteArray("ShowSeconds=1") << true;
    // A nonempty value is true when it starts with 1, as 1 and 10 show; the word true reads as
    // false.
    QTest::newRow("starts with one") << QByteArray("ShowSeconds=10") << true;
    QTest::newRow("zero") << QByteArray("ShowSeconds=0") << false;
    QTest::newRow("word true") << QByteArray("ShowSeconds=true") << false;
}

void TestSettings::showSeconds()
{
    QFETCH(QByteArray, line);
    QTemporaryDir dir;
    StoredSettings s;
    s.Read(tMyINIFile(WriteFile(dir, "[Options]\n" + line + "\n")));
    QTEST(s.ShowSeconds, "expected");
}

void TestSettings::gameSectionRoundTripInListOrder()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Options.ini"));
    StoredSettings out;
    // The words are added out of order and in mixed case.
    for (const char *w : {"wort", "Tour", "grout", "trout"})
        out.FoundWords.Add(QString::fromUtf8(w));
    {
        tMyINIFile file(path);
        out.Write(file);
        QVERIFY(file.UpdateFile());
    }
    // The section is written in case-insensitive order (grout, Tour, trout, wort) and numbered
    // from 1.
    QVERIFY(ReadFile(path).contains("[Game]\n1=grout\n2=Tour\n3=trout\n4=wort\n"));
    StoredSettings in;
    in.Read(tMyINIFile(path));
    // Reading it back gives the same list, and Tour keeps its capital.
    QCOMPARE(in.FoundWords.Items(), out.FoundWords.Items());
}

void TestSettings::foundWordsOfOtherLettersAreDropped()
{
    QTemporaryDir dir;
    StoredSettings s;
    // The stored letters are tunogrw; the six words below include a word with a letter outside the
    // set, a repeat in other case and a three-letter word.
    s.Read(tMyINIFile(WriteFile(dir, "[Options]\nLetters=tunogrw\n[Game]\n1=trout\n2=grow\n3=zebra\n4=Trout\n"
                                     "5=OUTGROWN\n6=tug\n")));
    // Only OUTGROWN and trout survive the read, and they are listed without regard to case.
    QCOMPARE(s.FoundWords.Items(), QStringList({"OUTGROWN", "trout"}));
}

void TestSettings::manyValuesAtOnce()
{
    // A hand-made file: keys in other cases, a key twice, a blank line and a comment at the end
    // of the section, and a section after it. Each key is replaced where it first stands; new
    // keys follow the section's last line that is not blank.
    QTemporaryDir dir;
    // The hand-made file described above: a second key 2, and a blank line, a comment and another
    // blank line closing the section.
    const QString path = WriteFile(dir, "[Game]\n2=old two\nX=keep\n2=second two\n\n; note\n\n[Other]\nA=1\n");
    tMyINIFile file(path);
    // The key x matches X, and the line break inside the value is removed before writing.
    file.WriteStrings(QStringLiteral("Game"), {{"1", "one"}, {"2", "two"}, {"x", "ex\nline"}, {"3", "three"}});
    QVERIFY(file.UpdateFile());
    // Only the first key 2 is replaced; keys 1 and 3 go after the comment and before the blank
    // line that ends the section.
    QCOMPARE(ReadFile(path), QByteArray("[Game]\n2=two\nX=exline\n2=second two\n\n; note\n1=one\n3=three\n\n"
                                        "[Other]\nA=1\n"));
}

void TestSettings::lineBreaksInValuesNeverReachTheFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Options.ini"));
    StoredSettings out;
    // A player name carrying line breaks and a section header, which would start a new section if
    // it were written as is.
    out.Player = QStringLiteral("Bob\n[Game]\r\nLanguage=3");
    out.Game = 1;
    out.Language = 2;
    // A found word with a line break followed by a key of its own.
    out.FoundWords.Add(QStringLiteral("trout\n99=junk"));
    {
        tMyINIFile file(path);
        out.Write(file);
        QVERIFY(file.UpdateFile());
    }
    StoredSettings in;
    in.Read(tMyINIFile(path));
    // The breaks are removed and the pieces joined, so the player stays one value and Game and
    // Language keep their own stored values.
    QCOMPARE(in.Player, QStringLiteral("Bob[Game]Language=3"));
    QCOMPARE(in.Game, 1);
    QCOMPARE(in.Language, 2);
    // The word stays on its own key's line (no letter set of a game spells it, so only the
    // file is looked at).
    QCOMPARE(tMyINIFile(path).ReadSectionLines(QStringLiteral("Game")), QStringList {QStringLiteral("1=trout99=junk")});
}

void TestSettings::unusableLettersTakeTheFoundWordsWithThem()
{
    QTemporaryDir dir;
    StoredSettings s;
    // A repeated letter makes the set unusable, and the found words go with it.
    s.Read(tMyINIFile(WriteFile(dir, "[Options]\nLetters=aabbccd\n[Game]\n1=\n2=abba\n")));
    QCOMPARE(s.Letters, QString());
    QVERIFY(s.FoundWords.IsEmpty());
    // Kept aside, so that the player can be told which letters went.
    QCOMPARE(s.RefusedLetters, QStringLiteral("aabbccd"));
    StoredSettings good;
    // The same Options.ini is written again, this time with a usable set and one word.
    good.Read(tMyINIFile(WriteFile(dir, "[Options]\nLetters=hauswer\n[Game]\n1=haus\n")));
    QCOMPARE(good.FoundWords.Items(), QStringList {QStringLiteral("haus")});
    // A usable set leaves RefusedLetters empty.
    QCOMPARE(good.RefusedLetters, QString());
}

void TestSettings::writeErasesBothSectionsAndKeepsOthers()
{
    QTemporaryDir dir;
    const QString path =
        WriteFile(dir, "[Options]\nPlayer=Ann\nStale=yes\n[Links]\nDonate=https://a.example/\n[Game]\n1=a\n2=b\n3=c\n");
    StoredSettings s;
    s.Read(tMyINIFile(path));
    // With the found words cleared, Write removes the Game section rather than leaving it empty.
    s.FoundWords.Clear();
    {
        tMyINIFile file(path);
        s.Write(file);
        QVERIFY(file.UpdateFile());
    }
    const QByteArray written = ReadFile(path);
    // The Options section is rewritten whole, so an unknown key in it is lost.
    QVERIFY(!written.contains("Stale"));
    QVERIFY(!written.contains("[Game]"));
    // Sections that Write does not own keep their lines.
    QVERIFY(written.contains("[Links]\nDonate=https://a.example/\n"));
    // Write emits the options in this order, writes ShowSeconds as 1, and writes the rectangles in
    // their four-number form.
    QVERIFY(written.contains("[Options]\nPlayer=Ann\nGame=0\nLanguage=0\nLetters=tunogrw\nTheGuessly=TESTS\n"
                             "ClockStyle=0\nShowSeconds=1\nElapsed=0\nMainScreen=557,158,1362,596\n"
                             "HistScreen=600,300,1120,560\n"));
}

void TestSettings::fileThatIsNotTextStartsWithDefaults()
{
    QTemporaryDir dir;
    QByteArray garbage;
    // Fills 4 096 bytes of content that is not settings text.
    for (int i = 0; i < 4096; ++i)
        garbage.append(char((i * 7919) & 0xFF));
    StoredSettings s;
    s.Read(tMyINIFile(WriteFile(dir, garbage)));
    // Unreadable content yields the default letters and the default window rectangle.
    QCOMPARE(s.Letters, QStringLiteral("tunogrw"));
    QCOMPARE(s.MainScreen, StoredSettings::DefaultMainScreen);
}

void TestSettings::donationAddress_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("usable");
    // Addresses using http or https with a host are usable once the blanks around them are
    // trimmed.
    QTest::newRow("https") << "https://donate.example.org/quillmoor" << true;
    QTest::newRow("http") << "http://donate.example.org/" << true;
    QTest::newRow("surrounding blanks") << "  https://donate.example.org/  " << true;
    // Other schemes are refused, whatever they point to.
    QTest::newRow("a program") << "file:///usr/bin/xterm" << false;
    QTest::newRow("a command") << "javascript:alert(1)" << false;
    // A scheme with no host is refused, and so is an empty address.
    QTest::newRow("no host") << "https://" << false;
    QTest::newRow("empty") << "" << false;
}

void TestSettings::donationAddress()
{
    QFETCH(QString, address);
    QFETCH(bool, usable);
    const DonationPage page = DonationPage::FromAddress(address);
    QCOMPARE(page.IsUsable(), usable);
    // The Problem text is empty exactly when the address is usable.
    QCOMPARE(page.Problem().isEmpty(), usable);
    if (usable)
        QCOMPARE(page.Url().toString(), address.trimmed());
}

void TestSettings::donationAddressComesFromTheSettings()
{
    QTemporaryDir dir;
    // With no settings file, the page falls back to DefaultAddress.
    QCOMPARE(DonationPage::FromSettings(dir.filePath(QStringLiteral("none.ini"))).Url(),
             QUrl(DonationPage::DefaultAddress));
    const QString path = WriteFile(dir, "[Links]\nDonate=https://give.example.net/q\n");
    // The Donate key in the Links section supplies the page address.
    QCOMPARE(DonationPage::FromSettings(path).Url(), QUrl(QStringLiteral("https://give.example.net/q")));
}

QTEST_MAIN(TestSettings)
#include "tst_settings.moc"
