#pragma once
// A small INI reader and writer. Sections and their lines keep file order; section and key
// names match without regard to letter case. The file is read once when opened and written
// in one piece by UpdateFile (a temporary file renamed over the old one), so a crash or a
// full disk never leaves half a settings file. Lines of sections the program does not touch
// are written back byte for byte.

#include <QByteArray>
#include <QString>
#include <QList>
#include <QStringList>

#include <utility>

#include <vector>

class IniFile {
public:
    explicit IniFile(const QString &fileName);
    virtual ~IniFile() = default;

    QString FileName() const { return fileName_; }
    // Why the file could not be read when it exists but is unreadable; empty otherwise.
    QString ReadError() const { return readError_; }

    QString ReadString(const QString &section, const QString &key, const QString &defaultValue) const;
    void WriteString(const QString &section, const QString &key, const QString &value);
    // Many values of one section, under keys different from one another, as WriteString would
    // write them one after the other, in time linear in the number of values and of the
    // section's lines.
    void WriteStrings(const QString &section, const QList<std::pair<QString, QString>> &values);
    int ReadInteger(const QString &section, const QString &key, int defaultValue) const;
    void WriteInteger(const QString &section, const QString &key, int value);
    // Empty or missing reads as the default; otherwise true exactly when the value starts with "1".
    bool ReadBool(const QString &section, const QString &key, bool defaultValue) const;
    void WriteBool(const QString &section, const QString &key, bool value);

    bool SectionExists(const QString &section) const;
    bool ValueExists(const QString &section, const QString &key) const;
    void EraseSection(const QString &section);
    // Every line of the section in file order, blank lines and comments left out.
    QStringList ReadSectionLines(const QString &section) const;

    bool IsDirty() const { return dirty_; }
    // Writes the file if anything changed; returns false and fills *error when it cannot.
    bool UpdateFile(QString *error = nullptr);

private:
    struct Line {
        QByteArray raw;   // the line as it stood in the file, without its line break
        QString key;      // empty for a line without "="
        QString value;
    };
    struct Section {
        QByteArray rawHeader; // empty for the lines before the first section header
        QString name;
        std::vector<Line> lines;
    };

    void Parse(const QByteArray &data);
    Section &SectionForWriting(const QString &name);
    // The section's index just after its last key line: new keys go there, so that trailing
    // blank lines stay between sections.
    static std::size_t EndOfKeys(const Section &section);
    const Section *FindSection(const QString &name) const;
    Section *FindSection(const QString &name);
    static const Line *FindKey(const Section &section, const QString &key);

    QString fileName_;
    QString readError_;
    std::vector<Section> sections_;
    bool dirty_ = false;
};
