#include "platform/IniFile.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSaveFile>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>
#endif

namespace {

bool SameName(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

bool IsCommentOrBlank(const QString &trimmed)
{
    return trimmed.isEmpty() || trimmed.startsWith(u';') || trimmed.startsWith(u'#');
}

} // namespace

IniFile::IniFile(const QString &fileName) : fileName_(fileName)
{
    QFile file(fileName_);
    if (!file.exists())
        return;
    if (!file.open(QIODevice::ReadOnly)) {
        readError_ = file.errorString();
        return;
    }
    Parse(file.readAll());
}

void IniFile::Parse(const QByteArray &data)
{
    QByteArray text = data;
    if (text.startsWith("\xEF\xBB\xBF"))
        text.remove(0, 3);
    sections_.push_back(Section{});
    for (QByteArray raw : text.split('\n')) {
        if (raw.endsWith('\r'))
            raw.chop(1);
        const QString line = QString::fromUtf8(raw);
        const QString trimmed = line.trimmed();
        if (trimmed.startsWith(u'[') && trimmed.endsWith(u']')) {
            sections_.push_back(Section{raw, trimmed.mid(1, trimmed.size() - 2).trimmed(), {}});
            continue;
        }
        Line entry{raw, {}, {}};
        const int eq = line.indexOf(u'=');
        if (eq >= 0 && !IsCommentOrBlank(trimmed)) {
            entry.key = line.left(eq).trimmed();
            entry.value = line.mid(eq + 1).trimmed();
        }
        sections_.back().lines.push_back(entry);
    }
    // The split leaves one empty piece after a final line break.
    auto &tail = sections_.back().lines;
    if (!tail.empty() && tail.back().raw.isEmpty())
        tail.pop_back();
}

const IniFile::Section *IniFile::FindSection(const QString &name) const
{
    for (std::size_t i = 1; i < sections_.size(); ++i)
        if (SameName(sections_[i].name, name))
            return &sections_[i];
    return nullptr;
}

IniFile::Section *IniFile::FindSection(const QString &name)
{
    return const_cast<Section *>(static_cast<const IniFile *>(this)->FindSection(name));
}

const IniFile::Line *IniFile::FindKey(const Section &section, const QString &key)
{
    for (const Line &line : section.lines)
        if (!line.key.isEmpty() && SameName(line.key, key))
            return &line;
    return nullptr;
}

QString IniFile::ReadString(const QString &section, const QString &key, const QString &defaultValue) const
{
    const Section *s = FindSection(section);
    const Line *line = s ? FindKey(*s, key) : nullptr;
    return line ? line->value : defaultValue;
}

namespace {

// A value lives on one line: a line break in it (a name pasted with one) would end the value
// there and make the rest a line of its own, a section header even. Line breaks are dropped,
// so what is read back is the value without them.
QString OneLine(const QString &rawValue)
{
    QString value = rawValue;
    value.remove(QLatin1Char('\r'));
    value.remove(QLatin1Char('\n'));
    return value;
}

} // namespace

IniFile::Section &IniFile::SectionForWriting(const QString &name)
{
    if (sections_.empty())
        sections_.push_back(Section{});
    if (Section *s = FindSection(name))
        return *s;
    sections_.push_back(Section{QByteArray("[") + name.toUtf8() + "]", name, {}});
    return sections_.back();
}

std::size_t IniFile::EndOfKeys(const Section &section)
{
    std::size_t at = section.lines.size();
    while (at > 0 && QString::fromUtf8(section.lines[at - 1].raw).trimmed().isEmpty())
        --at;
    return at;
}

void IniFile::WriteString(const QString &section, const QString &key, const QString &rawValue)
{
    const QString value = OneLine(rawValue);
    Section &s = SectionForWriting(section);
    for (Line &line : s.lines) {
        if (!line.key.isEmpty() && SameName(line.key, key)) {
            line.raw = line.key.toUtf8() + '=' + value.toUtf8(); // the key keeps its spelling
            line.value = value;
            dirty_ = true;
            return;
        }
    }
    s.lines.insert(s.lines.begin() + std::ptrdiff_t(EndOfKeys(s)), Line{key.toUtf8() + '=' + value.toUtf8(), key, value});
    dirty_ = true;
}

void IniFile::WriteStrings(const QString &section, const QList<std::pair<QString, QString>> &values)
{
    if (values.isEmpty())
        return;
    Section &s = SectionForWriting(section);
    // Where each key stands (the first line of a key written twice by hand), found by its
    // case-folded name as the names are compared.
    QHash<QString, std::size_t> where;
    where.reserve(qsizetype(s.lines.size()));
    for (std::size_t i = 0; i < s.lines.size(); ++i) {
        if (s.lines[i].key.isEmpty())
            continue;
        const QString folded = s.lines[i].key.toCaseFolded();
        if (!where.contains(folded))
            where.insert(folded, i);
    }
    std::vector<Line> added;
    added.reserve(std::size_t(values.size()));
    for (const auto &[key, rawValue] : values) {
        const QString value = OneLine(rawValue);
        const auto found = where.isEmpty() ? where.cend() : where.constFind(key.toCaseFolded());
        if (found != where.cend()) {
            Line &line = s.lines[*found];
            line.raw = line.key.toUtf8() + '=' + value.toUtf8(); // the key keeps its spelling
            line.value = value;
        } else {
            added.push_back(Line{key.toUtf8() + '=' + value.toUtf8(), key, value});
        }
    }
    const std::size_t at = EndOfKeys(s);
    s.lines.insert(s.lines.begin() + std::ptrdiff_t(at), std::make_move_iterator(added.begin()),
                   std::make_move_iterator(added.end()));
    dirty_ = true;
}

int IniFile::ReadInteger(const QString &section, const QString &key, int defaultValue) const
{
    bool ok = false;
    const int value = ReadString(section, key, QString()).trimmed().toInt(&ok, 10);
    return ok ? value : defaultValue;
}

void IniFile::WriteInteger(const QString &section, const QString &key, int value)
{
    WriteString(section, key, QString::number(value));
}

bool IniFile::ReadBool(const QString &section, const QString &key, bool defaultValue) const
{
    const QString value = ReadString(section, key, QString());
    if (value.isEmpty())
        return defaultValue;
    return value.at(0) == u'1';
}

void IniFile::WriteBool(const QString &section, const QString &key, bool value)
{
    WriteString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

bool IniFile::SectionExists(const QString &section) const
{
    return FindSection(section) != nullptr;
}

bool IniFile::ValueExists(const QString &section, const QString &key) const
{
    const Section *s = FindSection(section);
    return s && FindKey(*s, key);
}

void IniFile::EraseSection(const QString &section)
{
    for (std::size_t i = 1; i < sections_.size(); ++i) {
        if (SameName(sections_[i].name, section)) {
            sections_.erase(sections_.begin() + std::ptrdiff_t(i));
            dirty_ = true;
            --i;
        }
    }
}

QStringList IniFile::ReadSectionLines(const QString &section) const
{
    QStringList result;
    const Section *s = FindSection(section);
    if (!s)
        return result;
    for (const Line &line : s->lines) {
        const QString text = QString::fromUtf8(line.raw).trimmed();
        if (IsCommentOrBlank(text))
            continue;
        result << (line.key.isEmpty() ? text : line.key + u'=' + line.value);
    }
    return result;
}

namespace {

// The reason of the last failed system call, in the system's words.
QString SystemError()
{
#ifdef Q_OS_UNIX
    return QString::fromLocal8Bit(std::strerror(errno));
#else
    return QString();
#endif
}

// Makes what was written to the file durable before the file is renamed over the old one;
// without it a power cut after the rename could leave an empty file in the old one's place.
bool SyncFile(QFileDevice &file, QString *why)
{
#ifdef Q_OS_UNIX
    int result = 0;
    do
        result = ::fsync(file.handle());
    while (result != 0 && errno == EINTR);
    // A file system that offers no syncing has nothing better to give; a failed sync (an
    // input/output error) means the bytes may never reach the disk.
    if (result != 0 && errno != EINVAL && errno != ENOSYS && errno != ENOTSUP && errno != EOPNOTSUPP) {
        *why = SystemError();
        return false;
    }
#else
    Q_UNUSED(file);
    Q_UNUSED(why);
#endif
    return true;
}

// Makes the rename itself durable. The new file is complete by then, so a folder that cannot
// be synced (some file systems do not offer it) costs nothing that could be told.
void SyncFolderOf(const QString &fileName)
{
#ifdef Q_OS_UNIX
    const QByteArray folder = QFile::encodeName(QFileInfo(fileName).absolutePath());
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
#else
    Q_UNUSED(fileName);
#endif
}

// Writes the file in one piece: a temporary file beside it, filled, checked and synced, then
// renamed over the old one. Any step that fails leaves the old file as it was. The temporary
// file is written unbuffered, so that a write the disk refuses (a full disk) fails here:
// a buffered write would only fail in the flush inside the commit, whose failure the commit
// does not see, and an empty file would replace the settings.
bool WriteWhole(const QString &fileName, const QByteArray &data, QString *why)
{
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        *why = file.errorString();
        return false;
    }
    // A write may take only part of the bytes (the disk filled up on the way); the rest is
    // offered again, and the write that takes nothing says why.
    qint64 written = 0;
    while (written < data.size()) {
        const qint64 step = file.write(data.constData() + written, data.size() - written);
        if (step <= 0) {
            *why = file.errorString();
            return false;
        }
        written += step;
    }
    if (!file.flush()) {
        *why = file.errorString();
        return false;
    }
    if (!SyncFile(file, why))
        return false;
    // What the file holds now, as the file system sees it: every byte, or it is no settings file.
    if (file.size() != data.size()) {
        *why = QStringLiteral("only %1 of %2 bytes reached the disk").arg(file.size()).arg(data.size());
        return false;
    }
    if (!file.commit()) {
        *why = file.errorString();
        return false;
    }
    SyncFolderOf(fileName);
    return true;
}

} // namespace

bool IniFile::UpdateFile(QString *error)
{
    if (!dirty_)
        return true;
    qsizetype size = 0;
    for (const Section &section : sections_) {
        size += section.rawHeader.size() + 1;
        for (const Line &line : section.lines)
            size += line.raw.size() + 1;
    }
    QByteArray out;
    out.reserve(size);
    for (const Section &section : sections_) {
        if (!section.rawHeader.isEmpty())
            out.append(section.rawHeader).append('\n');
        for (const Line &line : section.lines)
            out.append(line.raw).append('\n');
    }
    QString why;
    if (!WriteWhole(fileName_, out, &why)) {
        if (error)
            *error = QStringLiteral("Cannot write \"%1\": %2").arg(fileName_, why);
        return false;
    }
    dirty_ = false;
    return true;
}
