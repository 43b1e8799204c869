#pragma once
// A look at a shared-library file before the system's loader maps it. The loader trusts the
// file's own headers: a library copied only in part (an interrupted download or copy) still
// has them, and mapping its missing end kills the program with a bus error instead of
// failing the load. Such a file is recognised here, so it can be passed over.

#include <QString>

namespace LibraryFile {

// Why the file at this path cannot be loaded safely: an ELF file whose headers or loadable
// parts reach past its end. Empty when nothing is wrong that the loader would not report
// itself (a file that is no ELF file, or a bare library name the loader looks up).
QString CutShortReason(const QString &path);

} // namespace LibraryFile
