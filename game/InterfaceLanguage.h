#pragma once
// The language of the windows. Switching loads the catalogue "quillmoor_<code>.qm" from the
// folder "Language" beside the program, hands it to the message texts and installs it for
// the windows, which then retranslate themselves. A code without a catalogue changes nothing.

#include <QString>
#include <QTranslator>

#include <memory>

class MessageTexts;

class InterfaceLanguage {
public:
    explicit InterfaceLanguage(QString folder = DefaultFolder());
    ~InterfaceLanguage();
    InterfaceLanguage(const InterfaceLanguage &) = delete;
    InterfaceLanguage &operator=(const InterfaceLanguage &) = delete;

    // The folder "Language" beside the executable.
    static QString DefaultFolder();
    QString Folder() const { return folder_; }
    void SetFolder(const QString &folder) { folder_ = folder; }

    // Returns false, changing nothing, when the code has no catalogue.
    bool SwitchTo(const QString &code, MessageTexts &texts);
    // The code of the catalogue in use; empty before the first switch.
    QString CurrentCode() const { return code_; }

private:
    QString folder_;
    QString code_;
    std::unique_ptr<QTranslator> current_;
};
