#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <utility>
#include <vector>

// An INI file held in memory, in place of the run-time library's TMemIniFile: sections and keys
// compare without regard to case and keep the order in which they first appeared (in the file or
// by the first write); blanks around names and values are not kept; lines before the first
// section and comment lines (";") are not kept. The file is read whole when the object is made
// and written whole by UpdateFile.
class TMemIniFile
{
public:
    // An empty file with no name (fill it with SetText or SetBytes).
    TMemIniFile() = default;
    // Reads the file at path when it exists (DecodeText: UTF-8 with or without a byte-order mark,
    // otherwise Windows-1250). Throws EFOpenError / EReadError when it exists but cannot be read.
    explicit TMemIniFile(const QString& fileName);
    virtual ~TMemIniFile() = default;
    TMemIniFile(const TMemIniFile&) = default;
    TMemIniFile& operator=(const TMemIniFile&) = default;

    const QString& FileName() const { return FFileName; }
    void SetFileName(const QString& fileName) { FFileName = fileName; }

    // The key's text; the default when the key is missing.
    QString ReadString(const QString& section, const QString& key,
                       const QString& defaultValue) const;
    // Throws EArgumentException for a name or value that the file form cannot carry (a line
    // break anywhere, "=" or a leading "[" or ";" in a key, "]" in a section name): written as
    // it stands, it would end the line and add or change other keys.
    void WriteString(const QString& section, const QString& key, const QString& value);
    // Decimal, or hexadecimal after "0x" or "$"; the default when missing or not a 32-bit integer.
    int ReadInteger(const QString& section, const QString& key, int defaultValue) const;
    void WriteInteger(const QString& section, const QString& key, int value);
    // Any non-zero integer is true; the default when missing or not an integer. Written "1"/"0".
    bool ReadBool(const QString& section, const QString& key, bool defaultValue) const;
    void WriteBool(const QString& section, const QString& key, bool value);
    // "." as the decimal separator whatever the locale, no grouping; up to 15 significant digits.
    // The default when the text is empty, missing or not a number.
    virtual double ReadFloat(const QString& section, const QString& key, double defaultValue) const;
    virtual void WriteFloat(const QString& section, const QString& key, double value);

    // The keys of a section, in order; empty for a missing section.
    QStringList ReadSection(const QString& section) const;
    QStringList ReadSections() const;
    // The section's "key=value" lines, in order.
    QStringList ReadSectionValues(const QString& section) const;
    bool SectionExists(const QString& section) const;
    bool ValueExists(const QString& section, const QString& key) const;
    void EraseSection(const QString& section);
    void DeleteKey(const QString& section, const QString& key);
    void Clear();

    // The INI text, each line ended by CR LF.
    QString Text() const;
    void SetText(const QString& text);
    // The INI text as UTF-8 bytes (no byte-order mark), and parsing of raw file bytes.
    QByteArray Bytes() const;
    void SetBytes(QByteArrayView bytes);

    // Writes the whole file to FileName through AtomicWriteFile; throws EFCreateError /
    // EWriteError, or EInvalidOperation when the object has no file name.
    void UpdateFile() const;

private:
    // A name compared and hashed without regard to case, without a folded copy of its text:
    // settings are read and written key by key, and folding each name cost an allocation.
    struct NoCaseName
    {
        QString Text;
        // The hash of the case-folded code points, equal for names equal without case.
        static size_t CaseFoldedHash(QStringView text, size_t seed) noexcept;
        friend bool operator==(const NoCaseName& a, const NoCaseName& b)
        {
            return a.Text.compare(b.Text, Qt::CaseInsensitive) == 0;
        }
        friend size_t qHash(const NoCaseName& name, size_t seed) noexcept
        {
            return CaseFoldedHash(name.Text, seed);
        }
    };
    struct Entry
    {
        QString Key;
        QString Value;
        bool HasValue = true; // false for a line without "=": written back as it was read
    };
    struct Section
    {
        QString Name;
        std::vector<Entry> Entries;
        QHash<NoCaseName, qsizetype> Index; // key -> first entry with that key
        const Entry* Find(const QString& key) const;
        // The key's entry and whether it was added, last, for want of one.
        std::pair<Entry*, bool> FindOrAdd(const QString& key);
        void Reindex();
    };

    const Section* FindSection(const QString& name) const;
    Section& AddSection(const QString& name);
    Section& SectionForWriting(const QString& name);
    void ReindexSections();

    QString FFileName;
    std::vector<Section> FSections;
    QHash<NoCaseName, qsizetype> FSectionIndex; // name -> position in FSections
    std::size_t FLastWritten = 0;               // the section of the last write, when still there
};

// The run-time library's base INI class; callers that take any INI file use this name.
using TCustomIniFile = TMemIniFile;
