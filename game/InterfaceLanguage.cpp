#include "game/InterfaceLanguage.h"

#include "game/qmconst.h"

#include <QCoreApplication>
#include <QDir>

InterfaceLanguage::InterfaceLanguage(QString folder) : folder_(std::move(folder))
{
}

InterfaceLanguage::~InterfaceLanguage()
{
    if (current_ && QCoreApplication::instance())
        QCoreApplication::removeTranslator(current_.get());
}

QString InterfaceLanguage::DefaultFolder()
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("Language"));
}

bool InterfaceLanguage::SwitchTo(const QString &code, MessageTexts &texts)
{
    auto catalogue = std::make_unique<QTranslator>();
    if (!catalogue->load(QStringLiteral("quillmoor_") + code, folder_))
        return false;
    texts.Apply(*catalogue);
    // Installing the new catalogue before removing the old one sends every window one
    // language-change event with the new texts already in place.
    QCoreApplication::installTranslator(catalogue.get());
    if (current_)
        QCoreApplication::removeTranslator(current_.get());
    current_ = std::move(catalogue);
    code_ = code;
    return true;
}
