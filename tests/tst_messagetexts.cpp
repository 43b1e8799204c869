// The message texts and the switch of the interface language between catalogues.

#include "game/InterfaceLanguage.h"
#include "game/qmconst.h"

#include <QDir>
#include <QTranslator>
#include <QtTest>

namespace {

const QStringList AllCodes = {"en", "da", "fr", "sv", "de", "it", "es"};

} // namespace

// Each private slot is one test case, and the QtTest runner calls them in declaration order. Each
// test builds its own MessageTexts and InterfaceLanguage. Several of them switch the catalogue
// that QCoreApplication::translate uses, so the switch tests end on a defined language or expect
// only their own switch to count.
class TestMessageTexts : public QObject {
    Q_OBJECT
private slots:
    void defaultsStandExactly();
    void fullNamesAreLowerCase();
    void switchTranslatesAndEnglishRestores();
    void missingCatalogueChangesNothing();
    void textMissingFromCatalogueFallsBackToEnglish();
    void everyCatalogueTranslatesEveryText_data();
    void everyCatalogueTranslatesEveryText();
};

void TestMessageTexts::defaultsStandExactly()
{
    const MessageTexts texts;
    // Pins the table at 64 ids, so a text added or dropped fails here first. The defaults are
    // compared character for character because a catalogue can find a text by its default as key.
    QCOMPARE(int(qmCount), 64);
    QCOMPARE(texts[qm_found], QStringLiteral("Word already found"));
    QCOMPARE(texts[qm_quintle], QStringLiteral("Use your keyboard ormouse to enter a valid 5 letter word"));
    QCOMPARE(texts[qm_trad3], QStringLiteral("One point for every letter over 3, and one more for every letter over 5:    7 letter word = 4+2 = 6 points"));
    QCOMPARE(texts[qm_define], QStringLiteral("Click on a word to see it's definition"));
    QCOMPARE(texts[qm_wow], QStringLiteral("WOW!. That's your very fastest time!"));
    QCOMPARE(texts[qm_0], QStringLiteral("Nursery School"));
    QCOMPARE(texts[qm_8], QStringLiteral("Brilliant"));
    QCOMPARE(texts[qm_language], QStringLiteral("Language"));
}

void TestMessageTexts::fullNamesAreLowerCase()
{
    // The catalogue key is "qmconst." followed by the id's name in lower case.
    // everyCatalogueTranslatesEveryText looks these keys up under the context "qmconst".
    QCOMPARE(MessageTexts::FullName(qm_4let), QStringLiteral("qmconst.qm_4let"));
    QCOMPARE(MessageTexts::FullName(qm_word_define), QStringLiteral("qmconst.qm_word_define"));
}

void TestMessageTexts::switchTranslatesAndEnglishRestores()
{
    MessageTexts texts;
    InterfaceLanguage language(QStringLiteral(QUILLMOOR_LANGUAGE_DIR));
    QVERIFY(language.SwitchTo(QStringLiteral("de"), texts));
    QCOMPARE(language.CurrentCode(), QStringLiteral("de"));
    // One switch reaches two places: the MessageTexts table, and the translator installed for the
    // windows' own texts.
    QVERIFY(texts[qm_found] != MessageTexts::DefaultText(qm_found));
    // The windows' own texts follow through the installed catalogue.
    QVERIFY(QCoreApplication::translate("TSpellForm", "German") != QStringLiteral("German"));
    QVERIFY(language.SwitchTo(QStringLiteral("en"), texts));
    // Switching back to "en" must restore each of the qmCount texts to its default. A stale
    // translation in any slot fails here.
    for (int i = 0; i < qmCount; ++i)
        QCOMPARE(texts[qmId(i)], MessageTexts::DefaultText(qmId(i)));
    QCOMPARE(QCoreApplication::translate("TSpellForm", "German"), QStringLiteral("German"));
}

void TestMessageTexts::missingCatalogueChangesNothing()
{
    MessageTexts texts;
    InterfaceLanguage language(QStringLiteral(QUILLMOOR_LANGUAGE_DIR));
    QVERIFY(language.SwitchTo(QStringLiteral("fr"), texts));
    const QString french = texts[qm_nogood];
    // A code with no catalogue file returns false and leaves both the texts and CurrentCode as
    // they were before the call.
    QVERIFY(!language.SwitchTo(QStringLiteral("nl"), texts));
    QCOMPARE(texts[qm_nogood], french);
    QCOMPARE(language.CurrentCode(), QStringLiteral("fr"));
    InterfaceLanguage nowhere(QDir::tempPath() + QStringLiteral("/no-such-language-folder"));
    // Even "en" fails when the folder does not exist. English is not taken without a catalogue,
    // and the French texts stay.
    QVERIFY(!nowhere.SwitchTo(QStringLiteral("en"), texts));
    QCOMPARE(texts[qm_nogood], french);
}

void TestMessageTexts::textMissingFromCatalogueFallsBackToEnglish()
{
    MessageTexts texts;
    InterfaceLanguage installed(QStringLiteral(QUILLMOOR_LANGUAGE_DIR));
    QVERIFY(installed.SwitchTo(QStringLiteral("da"), texts));
    QVERIFY(texts[qm_4let] != MessageTexts::DefaultText(qm_4let));

    InterfaceLanguage partial(QStringLiteral(QUILLMOOR_FIXTURE_CATALOGUES));
    // The fixture "zz" catalogue is partial. Switching to it from Danish must not keep the Danish
    // text where "zz" has none.
    QVERIFY(partial.SwitchTo(QStringLiteral("zz"), texts));
    // Each id is looked up by its full name first, then by its English default text as key, and
    // keeps the default when neither matches.
    QCOMPARE(texts[qm_found], QStringLiteral("Found that one already"));   // by full name
    QCOMPARE(texts[qm_nogood], QStringLiteral("Not a word we know"));      // by default text
    QCOMPARE(texts[qm_4let], MessageTexts::DefaultText(qm_4let));          // lacking: English
}

void TestMessageTexts::everyCatalogueTranslatesEveryText_data()
{
    QTest::addColumn<QString>("code");
    for (const QString &code : AllCodes)
        QTest::newRow(qPrintable(code)) << code;
}

void TestMessageTexts::everyCatalogueTranslatesEveryText()
{
    QFETCH(QString, code);
    // The catalogue is loaded straight from the folder, without InterfaceLanguage, so a missing
    // file fails on this row's own code.
    QTranslator catalogue;
    QVERIFY(catalogue.load(QStringLiteral("quillmoor_") + code, QStringLiteral(QUILLMOOR_LANGUAGE_DIR)));
    for (int i = 0; i < qmCount; ++i) {
        const QByteArray name = MessageTexts::FullName(qmId(i)).toUtf8();
        // An empty translation counts as missing. The id's full name is the failure message, so
        // the lacking text is named.
        QVERIFY2(!catalogue.translate("qmconst", name.constData()).isEmpty(), name.constData());
    }
    MessageTexts texts;
    texts.Apply(catalogue);
    // The placeholders XXX and XX must survive translation in the texts that carry them. The
    // program's own name stays as it is in every language.
    QVERIFY(texts[qm_6].contains(QStringLiteral("XXX")));
    QVERIFY(texts[qm_congrat].contains(QStringLiteral("XXX")));
    QVERIFY(texts[qm_notavailable].contains(QStringLiteral("XXX")));
    QVERIFY(texts[qm_worth].contains(QStringLiteral("XX")));
    QVERIFY(texts[qm_quillmoor] == QStringLiteral("Quillmoor"));
    // The English catalogue may repeat the defaults, so only the other codes must differ.
    if (code != QStringLiteral("en"))
        QVERIFY(texts[qm_found] != MessageTexts::DefaultText(qm_found));
}

// Needs only a core application, since no widget is built.
QTEST_GUILESS_MAIN(TestMessageTexts)
#include "tst_messagetexts.moc"
