#pragma once
// What the language tests share: the settings file written and read as a player's, the main
// window made as the program makes it, and small dictionaries.

#include "TestSupport.h"

#include "app/OptionsForm.h"
#include "app/SpellForm.h"
#include "platform/Database.h"
#include "wordstore/WordTables.h"
#include "wordstore/DictionaryFiles.h"
#include "platform/StopWatchClock.h"
#include "wordstore/DictionarySource.h"

#include <QDateTime>
#include <QFile>
#include <QLabel>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QtTest>

namespace LanguageFixture {

inline void WriteOptions(const QByteArray &content)
{
    const QString folder = TestSupport::FreshDataHome() + QStringLiteral("/Quillmoor");
    QDir().mkpath(folder);
    QFile file(folder + QStringLiteral("/Options.ini"));
    file.open(QIODevice::WriteOnly);
    file.write(content);
}

inline QByteArray ReadOptions()
{
    QFile file(QString::fromLocal8Bit(qgetenv("XDG_DATA_HOME")) + QStringLiteral("/Quillmoor/Options.ini"));
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

inline QString DatabasePath()
{
    return QString::fromLocal8Bit(qgetenv("XDG_DATA_HOME")) + QStringLiteral("/Quillmoor/Quillmoor.db");
}

// A main window as the program makes it, reading its catalogues from the build.
inline std::unique_ptr<TSpellForm> MakeForm(const QStringList &dictionaryFolders = {})
{
    auto form = std::make_unique<TSpellForm>();
    form->State().Interface.SetFolder(QStringLiteral(QUILLMOOR_LANGUAGE_DIR));
    if (!dictionaryFolders.isEmpty())
        form->State().DictionaryFolders = dictionaryFolders;
    return form;
}

inline void Show(TSpellForm &form)
{
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
}

inline QString WriteDanishFixture(const QTemporaryDir &dir)
{
    QFile aff(dir.filePath(QStringLiteral("da_DK.aff")));
    aff.open(QIODevice::WriteOnly);
    aff.write("SET UTF-8\n");
    QFile dic(dir.filePath(QStringLiteral("da_DK.dic")));
    dic.open(QIODevice::WriteOnly);
    dic.write("5\næbler\nblåbær\nøldrik\nærlig\nhuset\n");
    return dir.path();
}

// A German dictionary of these words in the folder: its affix file declares the encoding (no
// SET line when it is empty), and the words are written in UTF-8 when that is declared, in
// ISO-8859-1 otherwise, as a dictionary converted with iconv is. Returns the folder.
inline QString WriteGermanDictionary(const QString &folder, const QStringList &words, const QByteArray &encoding)
{
    QFile aff(folder + QStringLiteral("/de_DE.aff"));
    if (!aff.open(QIODevice::WriteOnly))
        return {};
    if (!encoding.isEmpty())
        aff.write("SET " + encoding + "\n");
    aff.write("TRY esianrtolcdugmphbyfvkwzESIANRTOLCDUGMPHBYFVKWZ\n");
    QByteArray content = QByteArray::number(words.size()) + '\n';
    for (const QString &word : words)
        content += (encoding == "UTF-8" ? word.toUtf8() : word.toLatin1()) + '\n';
    QFile dic(folder + QStringLiteral("/de_DE.dic"));
    if (!dic.open(QIODevice::WriteOnly))
        return {};
    dic.write(content);
    return folder;
}

// German words for the letters "üAnfhre", centre ü: three answers (führen, rühren, the
// Heptagram Anführer) and words without the ü.
inline const QStringList GermanWords = {"führen", "rühren", "Anführer", "Hafen", "Rehe", "Ufer"};

// The game in progress that the tests store (letters "tunogrw", "trout" found) goes on.
inline void RequireTheGameInProgress(TSpellForm &form)
{
    QCOMPARE(form.Letters(), QStringLiteral("tunogrw"));
    QCOMPARE(form.State().FoundWords.Items(), QStringList {QStringLiteral("trout")});
    QVERIFY(form.State().AnswerWords.Contains(QStringLiteral("trout")));
}

} // namespace LanguageFixture
