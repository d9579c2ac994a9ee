#include "IniText.h"

#include "AnsiCodePage.h"
#include "HostSettings.h"

#include <QFileInfo>
#include <QStringDecoder>

#include <cstdio>

namespace Guilingo {

namespace {

std::optional<QString> DecodeUtf16(const unsigned char* p, qsizetype n, bool bigEndian)
{
    if (n % 2 != 0)
        return std::nullopt;
    QString out(n / 2, Qt::Uninitialized);
    for (qsizetype i = 0; i < n / 2; ++i) {
        const char16_t lo = p[2 * i + (bigEndian ? 1 : 0)];
        const char16_t hi = p[2 * i + (bigEndian ? 0 : 1)];
        out[i] = QChar(char16_t(lo | (hi << 8)));
    }
    return out;
}

QByteArray Trimmed(const QByteArray& text)
{
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && blank(text[start]))
        ++start;
    while (end > start && blank(text[end - 1]))
        --end;
    return text.mid(start, end - start);
}

} // namespace

std::optional<QString> DecodeLanguageText(const QByteArray& bytes)
{
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.constData());
    const qsizetype n = bytes.size();
    if (n >= 2 && p[0] == 0xFF && p[1] == 0xFE)
        return DecodeUtf16(p + 2, n - 2, false);
    if (n >= 2 && p[0] == 0xFE && p[1] == 0xFF)
        return DecodeUtf16(p + 2, n - 2, true);
    const QByteArrayView utf8 =
        QByteArrayView(bytes).sliced(bytes.startsWith("\xEF\xBB\xBF") ? 3 : 0);
    // One pass both checks and converts; like QString::fromUtf8 it skips a leading mark.
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    QString text = decoder.decode(utf8);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

QByteArray CIniFile::FoldName(const QByteArray& name)
{
    QByteArray folded = name;
    for (char& c : folded)
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    return folded;
}

bool CIniFile::LoadText(const QByteArray* stream)
{
    std::optional<QByteArray> fileBytes;
    if (!stream) {
        fileBytes = ReadWholeFile(filePath);
        if (!fileBytes)
            return false;
        stream = &*fileBytes;
    }
    if (stream->size() > kMaxLanguageText)
        return false;
    const std::optional<QString> decoded = DecodeLanguageText(*stream);
    if (!decoded)
        return false;
    const QString& text = *decoded;

    // Entries go to the first section of the current name: found once per header line.
    QByteArray section;
    const auto keeps = [&] { return !keptSection || FoldName(section) == *keptSection; };
    int target = FindSection(section);
    bool kept = keeps();
    bool firstLine = true;
    qsizetype pos = 0;
    while (pos < text.size()) {
        qsizetype end = pos;
        while (end < text.size() && text[end] != u'\r' && text[end] != u'\n')
            ++end;
        QStringView line = QStringView(text).mid(pos, end - pos);
        pos = end;
        if (pos < text.size())
            pos += (text[pos] == u'\r' && pos + 1 < text.size() && text[pos + 1] == u'\n') ? 2 : 1;

        if (const qsizetype nul = line.indexOf(QChar(u'\0')); nul >= 0)
            line = line.left(nul);
        if (line.isEmpty())
            continue;
        const char16_t c = line[0].unicode();
        if (!firstLine && c != u'\t' && (c < 0x20 || c > 0x7E)) {
            std::printf("Failing on char %d\n", int(c));
            std::fflush(stdout);
            return false;
        }
        firstLine = false;

        qsizetype mark = -1;
        for (qsizetype i = 0; i < line.size() && mark < 0; ++i) {
            const QChar ch = line[i];
            if (ch == u';' || ch == u'#' || ch == u'[' || ch == u'=')
                mark = i;
        }
        if (mark < 0)
            continue;
        if (line[mark] == u'[') {
            const qsizetype close = line.lastIndexOf(u']');
            if (close <= mark)
                continue;
            section = Trimmed(AnsiFromWide(line.mid(mark + 1, close - mark - 1)));
            AppendSection(section);
            target = FindSection(section);
            kept = keeps();
        } else if (line[mark] == u'=') {
            if (target < 0)
                target = AppendSection(section);
            if (kept)
                PutEntryAt(target, Trimmed(AnsiFromWide(line.left(mark))),
                           line.mid(mark + 1).toString());
        }
    }
    return SectionCount() > 0;
}

bool CIniFile::LoadDecoded(TMemoryStream& stream)
{
    const FnStreamDecoder decoder = Host().Decoder;
    if (decoder && !decoder(&stream))
        return false;
    return LoadText(&stream.Bytes());
}

bool CIniFile::LoadFromFile()
{
    if (!Host().Decoder)
        return LoadText(nullptr);
    std::optional<QByteArray> bytes = ReadWholeFile(filePath);
    if (!bytes)
        return false;
    TMemoryStream stream(std::move(*bytes));
    return LoadDecoded(stream);
}

bool CIniFile::LoadFromStream(TMemoryStream& stream)
{
    return LoadDecoded(stream);
}

bool CIniFile::LoadFromResource(int id)
{
    std::optional<QByteArray> bytes = FindResourceData(id);
    if (!bytes)
        return false;
    TMemoryStream stream(std::move(*bytes));
    return LoadDecoded(stream);
}

namespace {

// Joins parts into one text; every part after the first loses its UTF-8 byte-order mark.
class PartJoiner
{
public:
    bool Append(const QByteArray& part)
    {
        const bool dropMark = FParts > 0 && part.size() > 2 && part.startsWith("\xEF\xBB\xBF");
        const QByteArrayView rest = QByteArrayView(part).sliced(dropMark ? 3 : 0);
        if (FJoined.size() + rest.size() > kMaxLanguageText)
            return false;
        FJoined.append(rest);
        ++FParts;
        return true;
    }
    QByteArray Take() { return std::move(FJoined); }

private:
    QByteArray FJoined;
    int FParts = 0;
};

} // namespace

bool CIniFile::LoadJoined(QByteArray joined)
{
    TMemoryStream stream(std::move(joined));
    return LoadDecoded(stream);
}

bool CIniFile::LoadFromFiles(const std::vector<QByteArray>& paths)
{
    if (paths.empty())
        return false;
    PartJoiner joiner;
    for (const QByteArray& path : paths) {
        if (!QFileInfo::exists(WideFromAnsi(path)))
            continue;
        const std::optional<QByteArray> bytes = ReadWholeFile(path);
        if (!bytes || !joiner.Append(*bytes))
            return false;
    }
    return LoadJoined(joiner.Take());
}

bool CIniFile::LoadFromStreams(const std::vector<const TMemoryStream*>& streams)
{
    if (streams.empty())
        return false;
    PartJoiner joiner;
    for (const TMemoryStream* stream : streams) {
        if (!stream || stream->Size() == 0)
            continue;
        if (!joiner.Append(stream->Bytes()))
            return false;
    }
    return LoadJoined(joiner.Take());
}

bool CIniFile::LoadFromResources(const std::vector<int>& ids)
{
    if (ids.empty())
        return false;
    PartJoiner joiner;
    for (const int id : ids) {
        const std::optional<QByteArray> bytes = FindResourceData(id);
        if (bytes && !joiner.Append(*bytes))
            return false;
    }
    return LoadJoined(joiner.Take());
}

QByteArray CIniFile::SectionName(int s) const
{
    return ValidSection(s) ? sectionNames[s] : QByteArray();
}

int CIniFile::FindSection(const QByteArray& name) const
{
    return firstSection.value(FoldName(name), -1);
}

int CIniFile::AppendSection(const QByteArray& name)
{
    sectionNames.push_back(name);
    sectionRecords.emplace_back();
    const int index = SectionCount() - 1;
    const QByteArray folded = FoldName(name);
    if (!firstSection.contains(folded))
        firstSection.insert(folded, index);
    return index;
}

int CIniFile::EntryCount(int s) const
{
    return ValidSection(s) ? int(sectionRecords[s].entryNames.size()) : 0;
}

QByteArray CIniFile::EntryName(int s, int e) const
{
    if (e < 0 || e >= EntryCount(s))
        return {};
    return sectionRecords[s].entryNames[e];
}

int CIniFile::FindEntry(int s, const QByteArray& name) const
{
    if (!ValidSection(s))
        return -1;
    return sectionRecords[s].firstEntry.value(FoldName(name), -1);
}

QString CIniFile::EntryText(int s, int e, const QString& fallback) const
{
    if (e < 0 || e >= EntryCount(s))
        return fallback;
    return sectionRecords[s].entryTexts[e];
}

QString CIniFile::EntryText(const QByteArray& section, const QByteArray& entry,
                            const QString& fallback) const
{
    const int s = FindSection(section);
    const int e = s < 0 ? -1 : FindEntry(s, entry);
    return e < 0 ? fallback : EntryText(s, e, fallback);
}

bool CIniFile::PutEntry(const QByteArray& section, const QByteArray& entry, const QString& text)
{
    const int s = FindSection(section);
    PutEntryAt(s < 0 ? AppendSection(section) : s, entry, text);
    return true;
}

void CIniFile::PutEntryAt(int s, const QByteArray& entry, QString text)
{
    key& record = sectionRecords[s];
    const QByteArray folded = FoldName(entry);
    if (const auto it = record.firstEntry.constFind(folded); it != record.firstEntry.cend()) {
        record.entryTexts[*it] = std::move(text);
        return;
    }
    record.entryNames.push_back(entry);
    record.entryTexts.push_back(std::move(text));
    record.firstEntry.insert(folded, int(record.entryNames.size()) - 1);
}

} // namespace Guilingo
