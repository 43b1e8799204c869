// The fixed Windows-1252 and OEM 850 tables.

#include "platform/CodePage.h"

#include <QtTest>

class TestCodePage : public QObject {
    Q_OBJECT

private slots:
    void charToOem_data();
    void charToOem();
    void everyLatin1LetterKeepsItsOwnOemByte();
};

// Each row pairs a text with the bytes CharToOem must return; a character with no byte becomes one
// '?', and the emoji, two QString units, still yields a single '?'.
void TestCodePage::charToOem_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("oem");

    QTest::newRow("ASCII") << "Az09?" << QByteArray("Az09?");
    QTest::newRow("French") << "éèçàœ" << QByteArray("\x82\x8A\x87\x85?");
    QTest::newRow("German") << "äöüß" << QByteArray("\x84\x94\x81\xE1");
    QTest::newRow("Nordic") << "æøåÆØÅ" << QByteArray("\x91\x9B\x86\x92\x9D\x8F");
    QTest::newRow("Spanish") << "ñÑ¿¡" << QByteArray("\xA4\xA5\xA8\xAD");
    QTest::newRow("above $E1") << "µõþýÔ" << QByteArray("\xE6\xE4\xE7\xEC\xE2");
    QTest::newRow("ÿ and ƒ") << "ÿƒ" << QByteArray("\x98\x9F");
    // Characters that ToAnsi places in Windows-1252 but that have no OEM byte still come out as
    // '?'.
    QTest::newRow("1252 but not 850") << "€Šž‘—" << QByteArray("?????");
    QTest::newRow("not 1252") << QStringLiteral("λł\U0001F600") << QByteArray("???");
    QTest::newRow("no-break space and soft hyphen") << QStringLiteral("\u00A0\u00AD") << QByteArray("\xFF\xF0");
}

// Runs once per row of charToOem_data, comparing that row's text against its expected bytes.
void TestCodePage::charToOem()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, oem);
    QCOMPARE(CodePage::CharToOem(text), oem);
}

void TestCodePage::everyLatin1LetterKeepsItsOwnOemByte()
{
    // 850 holds every Latin-1 character, so no two of them may share a byte.
    QSet<unsigned char> seen;
    // The 96 code points 0xA0 to 0xFF must map through ToAnsi to the same byte, then through
    // AnsiToOem to bytes of 0x80 or more, each one distinct.
    for (char32_t c = 0xA0; c <= 0xFF; ++c) {
        QCOMPARE(CodePage::ToAnsi(c), static_cast<unsigned char>(c));
        const unsigned char oem = CodePage::AnsiToOem(static_cast<unsigned char>(c));
        // On failure the message names the character in hex.
        QVERIFY2(oem >= 0x80 && !seen.contains(oem), qPrintable(QString::number(uint(c), 16)));
        seen.insert(oem);
    }
    // U+20AC, far above Latin-1, lands on byte 0x80, while U+0081 keeps its own byte.
    QCOMPARE(CodePage::ToAnsi(0x20AC), static_cast<unsigned char>(0x80));
    QCOMPARE(CodePage::ToAnsi(0x0081), static_cast<unsigned char>(0x81));
}

QTEST_GUILESS_MAIN(TestCodePage)
#include "tst_codepage.moc"
