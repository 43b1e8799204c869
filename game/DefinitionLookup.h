#pragma once
// Where a word's definition is looked up: one online dictionary per word language. The word
// goes into the address percent-encoded, so that any letter, blank or sign in it stays part
// of the word and cannot change the rest of the address.

#include <QString>
#include <QUrl>

class MessageTexts;

namespace DefinitionLookup {

// The definition page of the word for the language number, or an empty (invalid) address
// for a language without a dictionary page.
QUrl AddressOf(int languageNumber, const QString &word);

// Whether an address may be handed to the browser: only web pages (http, https) with a host.
bool IsWebAddress(const QUrl &url);

// Where the spelling dictionaries of the word languages come from, as the rules name it.
QString DictionarySource();

// The message for a language without a lookup: qm_notavailable with every "XXX" replaced by
// the language's name.
QString NotAvailableMessage(const MessageTexts &messages, const QString &languageName);

} // namespace DefinitionLookup
