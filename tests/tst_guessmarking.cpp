// Marking a Guessly guess against the hidden word, the letter states of the on-screen alphabet,
// and the shape of the alphabet grid.

#include "game/GuessMarking.h"
#include "platform/WordList.h"

#include <QtTest>

namespace {

// Builds the key alphabet. Each letter becomes its own one-letter entry, so a letter's position in
// the list is its slot in a KeyStateArray, which is how StateOf reads it.
WordList Alphabet(const QString &letters)
{
    WordList alphabet(true);
    for (const QChar c : letters)
        alphabet.Add(QString(c));
    return alphabet;
}

const QString English = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
const QString German = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZÄÖÜß");

// G green, Y yellow, X grey.
QString MarksText(const GuessMarks &marks)
{
    QString text;
    // Any value other than the three states shows as '?', so a stray mark shows up in the
    // comparison instead of passing for grey.
    for (const LetterState mark : marks.marks)
        text += mark == lsCorrect ? u'G' : mark == lsPresent ? u'Y' : mark == lsAbsent ? u'X' : u'?';
    return text;
}

int StateOf(const KeyStateArray &states, const WordList &alphabet, const QString &letter)
{
    // The tables below expect 3 for a letter that has been green, 2 for one that has only been
    // yellow, 1 for one that has only been grey, and 0 for one never guessed.
    return states[std::size_t(alphabet.IndexOf(letter))];
}

} // namespace

class TestGuessMarking : public QObject {
    Q_OBJECT
private slots:
    void marks_data();
    void marks();
    void letterStatesOnlyRise();
    void lettersOutsideTheAlphabetKeepNoState();
    void gridShape_data();
    void gridShape();
};

void TestGuessMarking::marks_data()
{
    QTest::addColumn<QString>("hidden");
    QTest::addColumn<QString>("guess");
    QTest::addColumn<bool>("german");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<bool>("solved");
    QTest::addColumn<QString>("states"); // letter=state pairs to check afterwards

    // Hidden a-p-p-l-e, guess p-a-p-e-r. The third letter, p, is in place and green. That leaves
    // a, p, l and e of the hidden word, so the first p, the a and the e are yellow and r is grey.
    // P keeps its green, 3.
    QTest::newRow("apple/paper") << "apple" << "paper" << false << "YYGYX" << false << "P=3 A=2 E=2 R=1";
    QTest::newRow("solved") << "apple" << "apple" << false << "GGGGG" << true << "A=3 P=3 L=3 E=3";
    // One e hidden, three guessed, one in place: the place takes it, the others are grey.
    QTest::newRow("one hidden, green and two grey") << "crane" << "geese" << false << "XXXXG" << false << "E=3 G=1 S=1";
    // Two e hidden, both elsewhere, three guessed: two yellow, the third grey.
    QTest::newRow("two hidden, two yellow") << "sheep" << "eerie" << false << "YYXXX" << false << "E=2 R=1 I=1";
    // The second e is in place and is taken first. Of the hidden letters left (l, v, e, r), the
    // first e and the r are yellow. The last e finds no e left and is grey, while E still records
    // its green.
    QTest::newRow("green first, then yellow") << "lever" << "eerie" << false << "YGYXX" << false << "E=3 R=2 I=1";
    // B is yellow as the first letter and green as the third; the key keeps the higher of the two,
    // 3.
    QTest::newRow("a letter both yellow and green") << "abbey" << "babes" << false << "YYGGX" << false << "B=3 A=2 S=1";
    // A German noun keeps its capital; the guess arrives in lower case.
    QTest::newRow("German Apfel") << "Apfel" << "apfel" << true << "GGGGG" << true << "A=3 F=3";
    // In German the capital A of the hidden word matches the guessed a, here out of place, so it
    // is yellow. The e is green and the n grey.
    QTest::newRow("capital elsewhere") << "Adler" << "laden" << true << "YYYGX" << false << "A=2 L=2 D=2 E=3 N=1";
    // Outside German the capital A does not match the a in place, so the word is not solved, yet
    // the test expects the a to count as present, yellow.
    QTest::newRow("capital outside German") << "Apfel" << "apfel" << false << "YGGGG" << false << "A=2 P=3";
    QTest::newRow("umlaut") << "Äpfel" << "äpfel" << true << "GGGGG" << true << "Ä=3";
    // An empty hidden word makes every letter grey, and each guessed letter still records state 1.
    QTest::newRow("no hidden word") << "" << "apple" << false << "XXXXX" << false << "A=1 P=1";
}

void TestGuessMarking::marks()
{
    QFETCH(QString, hidden);
    QFETCH(QString, guess);
    QFETCH(bool, german);
    QFETCH(QString, expected);
    QFETCH(bool, solved);
    QFETCH(QString, states);

    // Every row uses the German alphabet, so Ä has a slot even in the English cases. The key
    // states start at all zero.
    const WordList alphabet = Alphabet(German);
    KeyStateArray keyStates{};
    const GuessMarks marks = MarkGuess(hidden, guess, german, alphabet, keyStates);
    QCOMPARE(MarksText(marks), expected);
    QCOMPARE(marks.solved, solved);
    // Each "letter=state" pair is rebuilt from the actual state and compared whole, so a failure
    // names the letter that differs.
    for (const QString &pair : states.split(u' ')) {
        const QStringList parts = pair.split(u'=');
        QCOMPARE(QStringLiteral("%1=%2").arg(parts[0]).arg(StateOf(keyStates, alphabet, parts[0])), pair);
    }
}

void TestGuessMarking::letterStatesOnlyRise()
{
    const WordList alphabet = Alphabet(English);
    KeyStateArray keyStates{};
    // Against crane, cargo marks c in place (3), a and r out of place (2), and g and o grey (1).
    MarkGuess(QStringLiteral("crane"), QStringLiteral("cargo"), false, alphabet, keyStates);
    QCOMPARE(StateOf(keyStates, alphabet, QStringLiteral("C")), 3);
    QCOMPARE(StateOf(keyStates, alphabet, QStringLiteral("A")), 2);
    QCOMPARE(StateOf(keyStates, alphabet, QStringLiteral("G")), 1);
    // A later guess with the c misplaced and the a absent from its places lowers nothing.
    MarkGuess(QStringLiteral("crane"), QStringLiteral("epoch"), false, alphabet, keyStates);
    // The c of epoch is out of place, a yellow mark, yet C keeps its 3: a later, lower mark never
    // lowers a state.
    QCOMPARE(StateOf(keyStates, alphabet, QStringLiteral("C")), 3);
    QCOMPARE(StateOf(keyStates, alphabet, QStringLiteral("E")), 2);
    MarkGuess(QStringLiteral("crane"), QStringLiteral("crane"), false, alphabet, keyStates);
    // Solving raises A from 2 to 3. G keeps its 1, and Z, never guessed, stays 0.
    QCOMPARE(StateOf(keyStates, alphabet, QStringLiteral("A")), 3);
    QCOMPARE(StateOf(keyStates, alphabet, QStringLiteral("G")), 1);
    QCOMPARE(StateOf(keyStates, alphabet, QStringLiteral("Z")), 0);
}

void TestGuessMarking::lettersOutsideTheAlphabetKeepNoState()
{
    // A three-letter alphabet: the x, y and z of the guess have no slot, and the c of the hidden
    // word is never guessed.
    const WordList alphabet = Alphabet(QStringLiteral("ABC"));
    KeyStateArray keyStates{};
    const GuessMarks marks = MarkGuess(QStringLiteral("abcde"), QStringLiteral("abxyz"), false, alphabet, keyStates);
    QCOMPARE(MarksText(marks), QStringLiteral("GGXXX"));
    // Only slots 0 and 1, A and B, become 3; every other slot stays 0.
    KeyStateArray expected{};
    expected[0] = 3;
    expected[1] = 3;
    QCOMPARE(keyStates, expected);
}

void TestGuessMarking::gridShape_data()
{
    QTest::addColumn<int>("letters");
    QTest::addColumn<int>("cols");
    QTest::addColumn<int>("rows");
    // 9 columns by 3 rows give 27 cells for 26 letters.
    QTest::newRow("English") << 26 << 9 << 3;
    QTest::newRow("Danish") << 29 << 10 << 3;
    // 10 by 3 would give exactly 30 cells, but the check below wants more cells than letters, so
    // 11 columns are needed (33 cells).
    QTest::newRow("thirty") << 30 << 11 << 3;
    // 9 by 4 gives 36 cells for 33 letters.
    QTest::newRow("thirty-three") << 33 << 9 << 4;
    QTest::newRow("fifty-nine") << 59 << 10 << 6;
    // With no letters the shape is still one cell by one.
    QTest::newRow("none") << 0 << 1 << 1;
}

void TestGuessMarking::gridShape()
{
    QFETCH(int, letters);
    QFETCH(int, cols);
    QFETCH(int, rows);
    const AlphabetGridShape shape = UsedGridShape(letters);
    QCOMPARE(shape.cols, cols);
    QCOMPARE(shape.rows, rows);
    // Every shape keeps at least one cell beyond the letters. Up to 59 letters the grid holds at
    // most 61 cells; 59 letters give 10 by 6, which is 60.
    QVERIFY(shape.cols * shape.rows > letters);
    QVERIFY(shape.cols * shape.rows <= 61 || letters > 59);
}

QTEST_APPLESS_MAIN(TestGuessMarking)
#include "tst_guessmarking.moc"
