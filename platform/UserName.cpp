#include "platform/UserName.h"

#include <QByteArray>

#ifdef Q_OS_UNIX
#include <pwd.h>
#include <unistd.h>
#endif
#include <cstdlib>

QString CurrentUserName()
{
    QByteArray name;
#ifdef Q_OS_UNIX
    if (const passwd *entry = getpwuid(geteuid()); entry && entry->pw_name)
        name = entry->pw_name;
#endif
    if (name.isEmpty())
        name = qgetenv("USER");
    if (name.isEmpty())
        name = qgetenv("USERNAME");
    // The name travelled through a 256-byte buffer on the desktop this game comes from.
    if (name.size() > 255)
        name.truncate(255);
    return QString::fromLocal8Bit(name);
}
