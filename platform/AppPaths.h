#pragma once
#include <QString>

namespace AppPaths {

// The per-user data folder with a trailing separator: the generic data location followed by
// "Quillmoor/". XDG_DATA_HOME moves it, which is how the tests keep their files apart.
QString DataFolder();
// Creates the folder (and its parents) when missing; false when that is impossible.
bool EnsureFolder(const QString &path);

} // namespace AppPaths
