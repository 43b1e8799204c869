// A dictionary the game refuses, damaged or in another encoding: what the player reads, and
// the language left without words until the file is mended.

#include "app/SpellForm.h"

#include "wordstore/DictionaryEntries.h"
#include "wordstore/DictionaryFiles.h"
#include "wordstore/Hunspell.h"

#include <QCoreApplication>
#include <QMessageBox>

namespace {

// What the player reads when a dictionary in another encoding is refused.
QString ForeignEncodingText(const DictionaryDamagedError &refused)
{
    const auto tr = [](const char *text) { return QCoreApplication::translate("TSpellForm", text); };
    const QString affix = DictionaryFiles::AffixFileOf(refused.Path());
    const QString why =
        refused.EncodingDeclared()
            ? tr("The dictionary \"%1\" cannot be used: its affix file \"%2\" declares the encoding %3, and the "
                 "game reads dictionaries in UTF-8 only.")
                  .arg(refused.Path(), affix, refused.Encoding())
            : tr("The dictionary \"%1\" cannot be used: its affix file \"%2\" declares no encoding, so it is read "
                 "as %3, and the game reads dictionaries in UTF-8 only.")
                  .arg(refused.Path(), affix, refused.Encoding());
    return why + u'\n' + tr("A dictionary in UTF-8 says so on the line \"SET UTF-8\" of its affix file.") + u'\n' +
           tr("Nothing was changed, and the words you found are kept. Once the dictionary is in UTF-8, choose the "
              "language once more.");
}

// What the player reads when a dictionary is refused, in the language being switched to.
QString DamagedDictionaryText(const DictionaryDamagedError &damaged)
{
    const auto tr = [](const char *text) { return QCoreApplication::translate("TSpellForm", text); };
    QString reason;
    switch (damaged.WhatIsWrong()) {
    case DictionaryDamagedError::Fault::NotUtf8:
        return ForeignEncodingText(damaged);
    case DictionaryDamagedError::Fault::NoCountLine:
        reason = tr("Its first line is not the number of its entries: the file is empty, or it is no word list.");
        break;
    case DictionaryDamagedError::Fault::Truncated:
        reason = tr("It holds %1 of the %2 entries it announces: the file was cut short.")
                     .arg(damaged.Entries())
                     .arg(damaged.Announced());
        break;
    case DictionaryDamagedError::Fault::NoWords:
        reason = tr("It holds no word the game can use.");
        break;
    }
    return tr("The dictionary \"%1\" is damaged and was not imported.").arg(damaged.Path()) + u'\n' + reason +
           u'\n' +
           tr("Nothing was changed, and the words you found are kept. Once the file is whole again, choose the "
              "language once more.");
}

} // namespace

bool TSpellForm::RefuseDictionary(const DictionaryDamagedError &refused, std::optional<BusyCursor> &busy,
                                  RefusalText *refusal)
{
    // Until the file is mended the language has no words, as without a dictionary.
    state_.SpellChecker = std::make_unique<THunspell>(true, QString(), state_.SpellerLibraries);
    SpellerDictionary.clear();
    busy.reset();
    RefusalText text = [refused] { return DamagedDictionaryText(refused); };
    if (refusal)
        *refusal = std::move(text);
    else
        QMessageBox::warning(this, windowTitle(), text());
    return false;
}
