#include "platform/LibraryFile.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cstring>

#if __has_include(<elf.h>)
#include <elf.h>
#define QUILLMOOR_HAS_ELF 1
#endif

namespace {

#ifdef QUILLMOOR_HAS_ELF

// Reads a header of type T at the offset; false when the file ends before it does.
template <typename T>
bool ReadAt(QFile &file, qint64 offset, T &out)
{
    if (offset < 0 || !file.seek(offset))
        return false;
    return file.read(reinterpret_cast<char *>(&out), sizeof out) == qint64(sizeof out);
}

// The byte up to which the file's headers and loadable parts reach, or -1 when a header
// itself cannot be read.
template <typename Header, typename ProgramHeader>
qint64 ReachOf(QFile &file)
{
    Header header {};
    if (!ReadAt(file, 0, header))
        return -1;
    qint64 reach = qint64(sizeof header);
    if (header.e_phentsize != sizeof(ProgramHeader))
        return reach; // an odd layout: the loader refuses it itself
    for (qint64 i = 0; i < qint64(header.e_phnum); ++i) {
        const qint64 at = qint64(header.e_phoff) + i * qint64(sizeof(ProgramHeader));
        ProgramHeader segment {};
        if (!ReadAt(file, at, segment))
            return -1;
        reach = std::max(reach, at + qint64(sizeof segment));
        if (segment.p_type == PT_LOAD)
            reach = std::max(reach, qint64(segment.p_offset) + qint64(segment.p_filesz));
    }
    return reach;
}

#endif

} // namespace

namespace LibraryFile {

QString CutShortReason(const QString &path)
{
#ifdef QUILLMOOR_HAS_ELF
    const QFileInfo info(path);
    // A bare name is the loader's to look up, among the system's own libraries.
    if (!info.isAbsolute() || !info.isFile())
        return {};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    unsigned char ident[EI_NIDENT] = {};
    if (file.read(reinterpret_cast<char *>(ident), EI_NIDENT) != EI_NIDENT ||
        std::memcmp(ident, ELFMAG, SELFMAG) != 0)
        return {};
    const qint64 reach = ident[EI_CLASS] == ELFCLASS64 ? ReachOf<Elf64_Ehdr, Elf64_Phdr>(file)
                         : ident[EI_CLASS] == ELFCLASS32 ? ReachOf<Elf32_Ehdr, Elf32_Phdr>(file)
                                                         : 0;
    const qint64 size = file.size();
    if (reach >= 0 && reach <= size)
        return {};
    if (reach < 0)
        return QStringLiteral("%1: the file is cut short: its headers end after %2 bytes").arg(path).arg(size);
    return QStringLiteral("%1: the file is cut short: it holds %2 of its %3 bytes").arg(path).arg(size).arg(reach);
#else
    Q_UNUSED(path);
    return {};
#endif
}

} // namespace LibraryFile
