#include "game/DefinitionLookup.h"

#include "game/qmconst.h"

#include <array>

namespace DefinitionLookup {

namespace {

struct Endpoint {
    const char *before; // scheme, host and path up to the word (already in URL form)
    const char *after;  // what follows the word
};

// English: Dictionary.com; Danish: Dansk Sprognævn's language service; French: the CNRTL
// lexical portal; Swedish: the Swedish Academy's dictionaries; German: Duden online;
// Italian: WordReference's Italian-English dictionary; Spanish: the Royal Spanish Academy's
// dictionary.
constexpr std::array<Endpoint, 7> Endpoints = {{
    {"https://www.dictionary.com/browse/", ""},
    {"https://sproget.dk/lookup?SearchableText=", ""},
    {"https://www.cnrtl.fr/definition/", ""},
    {"https://svenska.se/tre/?sok=", "&pz=1"},
    {"https://www.duden.de/suchen/dudenonline/%20", ""},
    {"https://www.wordreference.com/iten/", ""},
    {"https://dle.rae.es/", ""},
}};

} // namespace

QUrl AddressOf(int languageNumber, const QString &word)
{
    if (languageNumber < 0 || languageNumber >= int(Endpoints.size()))
        return {};
    const Endpoint &e = Endpoints[std::size_t(languageNumber)];
    QByteArray address(e.before);
    address += QUrl::toPercentEncoding(word);
    address += e.after;
    return QUrl::fromEncoded(address, QUrl::StrictMode);
}

bool IsWebAddress(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty() && (scheme == u"https" || scheme == u"http");
}

QString DictionarySource()
{
    return QStringLiteral("https://github.com/LibreOffice/dictionaries");
}

QString NotAvailableMessage(const MessageTexts &messages, const QString &languageName)
{
    QString text = messages[qm_notavailable];
    return text.replace(QStringLiteral("XXX"), languageName, Qt::CaseSensitive);
}

} // namespace DefinitionLookup
