#pragma once
// Finding a language's Hunspell dictionary. The language table names the files the way the
// program has always shipped them ("en_us.dic"); the system installs them under other
// letter cases ("en_US.dic"), so they are matched ignoring case.

#include <QString>
#include <QStringList>

namespace DictionaryFiles {

// The working folder first, so a dictionary placed beside the program wins, then the
// system's Hunspell folders.
QStringList DefaultSearchFolders();

// The full path of the dictionary file, found by name ignoring letter case in the first
// folder that holds it together with its affix file (the same name ending in "aff", as the
// speller opens it); empty when no folder does.
QString Resolve(const QString &fileName, const QStringList &folders = DefaultSearchFolders());

// The affix file of a dictionary file, named as the speller opens it: the last three
// characters replaced by "aff".
QString AffixFileOf(const QString &dictionaryPath);

} // namespace DictionaryFiles
