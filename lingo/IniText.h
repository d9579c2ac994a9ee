#pragma once

#include "Stream.h"

#include <QByteArray>
#include <QHash>
#include <QString>

#include <optional>
#include <vector>

namespace Guilingo {

// A language text between reading and use: sections of entries in the order they came. Names
// are 8-bit; they match ignoring the case of A to Z only. A repeated section header makes a
// second, empty section: entries always go to the first section of their name.
class CIniFile
{
public:
    explicit CIniFile(QByteArray path = {}) : filePath(std::move(path)) {}
    virtual ~CIniFile() = default;

    void SetFilePath(QByteArray path) { filePath = std::move(path); }
    // Later loads keep the entries of sections of this name only (every section is still
    // listed), for readers that need one section of a whole text.
    void KeepEntriesOf(const QByteArray& section) { keptSection = FoldName(section); }

    // Parses stream (or the file at filePath when none) and adds what it holds. False when the
    // text cannot be read or decoded, breaks the line-start rule (what came before stays), or
    // leaves the model without any section.
    bool LoadText(const QByteArray* stream);

    // The readers below run the host's stream decoder first, when one is set.
    bool LoadFromFile();
    bool LoadFromFiles(const std::vector<QByteArray>& paths);
    bool LoadFromStream(TMemoryStream& stream);
    bool LoadFromStreams(const std::vector<const TMemoryStream*>& streams);
    bool LoadFromResource(int id);
    bool LoadFromResources(const std::vector<int>& ids);

    int SectionCount() const { return int(sectionNames.size()); }
    QByteArray SectionName(int s) const;
    int FindSection(const QByteArray& name) const;
    int AppendSection(const QByteArray& name);
    int EntryCount(int s) const;
    QByteArray EntryName(int s, int e) const;
    int FindEntry(int s, const QByteArray& name) const;
    QString EntryText(int s, int e, const QString& fallback) const;
    QString EntryText(const QByteArray& section, const QByteArray& entry,
                      const QString& fallback) const;
    bool PutEntry(const QByteArray& section, const QByteArray& entry, const QString& text);

    static QByteArray FoldName(const QByteArray& name);

private:
    struct key
    {
        std::vector<QByteArray> entryNames;
        std::vector<QString> entryTexts;
        QHash<QByteArray, int> firstEntry; // folded name -> first position
    };
    bool ValidSection(int s) const { return s >= 0 && s < SectionCount(); }
    void PutEntryAt(int s, const QByteArray& entry, QString text);
    bool LoadDecoded(TMemoryStream& stream);
    bool LoadJoined(QByteArray joined);

    QByteArray filePath;
    std::optional<QByteArray> keptSection; // folded
    std::vector<QByteArray> sectionNames;
    std::vector<key> sectionRecords;
    QHash<QByteArray, int> firstSection; // folded name -> first position
};

// Decodes a language text: UTF-16 after its byte-order mark, else strict UTF-8 (a UTF-8 mark is
// skipped). None when the bytes are not valid in that encoding.
std::optional<QString> DecodeLanguageText(const QByteArray& bytes);

} // namespace Guilingo
