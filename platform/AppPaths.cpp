/*
 * Finds the per-user data folder, using the home folder when no data location is known, and
 * creates folders on demand.
 */
#include "platform/AppPaths.h"

#include <QDir>
#include <QStandardPaths>

namespace AppPaths {

QString DataFolder()
{
    QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (base.isEmpty())
        base = QDir::homePath();
    return QDir(base).filePath(QStringLiteral("Quillmoor")) + QLatin1Char('/');
}

bool EnsureFolder(const QString &path)
{
    return QDir().mkpath(path);
}

} // namespace AppPaths
