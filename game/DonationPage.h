#pragma once
// The address the Donate buttons open. It lives in the settings file, section [Links], key
// Donate, so whoever packages the game can point it at their own page; only web addresses
// (http and https) are ever handed to the browser.

#include <QString>
#include <QUrl>

class DonationPage {
public:
    static inline const QString Section = QStringLiteral("Links");
    static inline const QString Key = QStringLiteral("Donate");
    static inline const QString DefaultAddress = QStringLiteral("https://quillmoor.example/donate");

    static DonationPage FromSettings(const QString &settingsFile);
    static DonationPage FromAddress(const QString &address);

    bool IsUsable() const { return problem_.isEmpty(); }
    QUrl Url() const { return url_; }
    // Why the address cannot be opened; empty when it can.
    QString Problem() const { return problem_; }

private:
    QUrl url_;
    QString problem_;
};
