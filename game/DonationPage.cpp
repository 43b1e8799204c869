/*
 * Reads the donation address from the settings file, defaulting to DefaultAddress, and validates
 * it: anything but an http or https address with a host leaves a problem message and makes the
 * page unusable.
 */
#include "game/DonationPage.h"

#include "platform/IniFile.h"

DonationPage DonationPage::FromSettings(const QString &settingsFile)
{
    const IniFile settings(settingsFile);
    return FromAddress(settings.ReadString(Section, Key, DefaultAddress));
}

DonationPage DonationPage::FromAddress(const QString &address)
{
    DonationPage page;
    page.url_ = QUrl(address.trimmed(), QUrl::StrictMode);
    const QString scheme = page.url_.scheme().toLower();
    if (!page.url_.isValid() || page.url_.host().isEmpty() || (scheme != u"https" && scheme != u"http"))
        page.problem_ = QStringLiteral("The donation page \"%1\" in the settings file is not a web address.").arg(address);
    return page;
}
