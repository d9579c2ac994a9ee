/*
 * Keeps an INI file in memory as an ordered list of sections with ordered entries, each list
 * having a hash index from name to position. Loading goes from the constructor through SetBytes,
 * which decodes, to SetText, which splits the lines. Typed reads parse the stored text; typed
 * writes format a value and pass it to WriteString. The indexes hold positions, so erasing from a
 * list calls for rebuilding its index. Changes stay in memory until UpdateFile replaces the file
 * with the whole content.
 */
#include "IniFile.h"

#include "AtomicFile.h"
#include "Codepage.h"
#include "Exception.h"
#include "Stream.h"
#include "StringList.h"
#include "WholeFile.h"

#include <cerrno>
#include <charconv>
#include <cstdint>
#include <limits>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

// Blanks are everything up to and including the space, as the file form has always trimmed them.
QStringView TrimBlanks(QStringView text)
{
    while (!text.isEmpty() && text.front().unicode() <= 0x20)
        text = text.sliced(1);
    while (!text.isEmpty() && text.back().unicode() <= 0x20)
        text.chop(1);
    return text;
}

// The text without its blanks; the text itself (no copy) when it has none.
QString Trimmed(const QString& text)
{
    const QStringView trimmed = TrimBlanks(text);
    return trimmed.size() == text.size() ? text : trimmed.toString();
}

bool HasLineBreak(const QString& text)
{
    return text.contains(u'\r') || text.contains(u'\n');
}

// Accepts an optional sign, then decimal digits or hexadecimal after "$" or "0x". The whole text
// has to be a number: "12abc" gives nothing, not 12.
std::optional<int> ParseInteger(QStringView text)
{
    text = TrimBlanks(text);
    bool negative = false;
    if (!text.isEmpty() && (text.front() == u'-' || text.front() == u'+')) {
        negative = text.front() == u'-';
        text = text.sliced(1);
    }
    int base = 10;
    if (text.startsWith(u'$')) {
        base = 16;
        text = text.sliced(1);
    } else if (text.startsWith(u"0x", Qt::CaseInsensitive)) {
        base = 16;
        text = text.sliced(2);
    }
    // A character outside Latin-1 turns into "?" here, which from_chars then refuses.
    const QByteArray digits = text.toLatin1();
    std::uint64_t magnitude = 0;
    // Parsing into an unsigned type refuses a second sign, so "--5" fails; the 64-bit width lets
    // the limit below be checked before narrowing.
    const auto [end, ec] = std::from_chars(digits.begin(), digits.end(), magnitude, base);
    if (digits.isEmpty() || ec != std::errc() || end != digits.end())
        return std::nullopt;
    // Hexadecimal spans the whole 32-bit pattern ($FFFFFFFF is -1); decimal must fit.
    const std::uint64_t limit = base == 16 ? 0xFFFFFFFFu : negative ? 0x80000000u : 0x7FFFFFFFu;
    if (magnitude > limit)
        return std::nullopt;
    // Negation wraps in unsigned arithmetic, so "-2147483648" works: its magnitude 0x80000000
    // passes the negative limit and keeps that bit pattern, the smallest int.
    const auto bits = static_cast<std::uint32_t>(negative ? 0 - magnitude : magnitude);
    return static_cast<std::int32_t>(bits);
}

std::optional<double> ParseFloat(QStringView text)
{
    text = TrimBlanks(text);
    // from_chars takes no leading plus sign, so it is removed first. It also ignores the locale:
    // the decimal mark is a point, and "1,5" is refused at the comma.
    if (text.startsWith(u'+'))
        text = text.sliced(1);
    const QByteArray chars = text.toLatin1();
    double value = 0;
    const auto [end, ec] = std::from_chars(chars.begin(), chars.end(), value);
    if (chars.isEmpty() || ec != std::errc() || end != chars.end())
        return std::nullopt;
    return value;
}

QString FormatFloat(double value)
{
    // With 15 significant digits the longest output, such as "-1.23456789012345e-308", takes 22
    // characters, so the result's error code needs no check. The rounding hides binary noise: 0.1
    // + 0.2 is written as 0.3.
    char buffer[32];
    const auto result =
        std::to_chars(std::begin(buffer), std::end(buffer), value, std::chars_format::general, 15);
    return QString::fromLatin1(buffer, result.ptr - buffer);
}

} // namespace

// ---- names

size_t TMemIniFile::NoCaseName::CaseFoldedHash(QStringView text, size_t seed) noexcept
{
    // Each code point is folded before it is mixed in, so names that differ only in case hash
    // alike. ASCII is folded by hand as a short cut; a surrogate pair is joined first, because
    // folding works on whole code points.
    std::uint64_t h = 14695981039346656037ull;
    for (const char16_t *p = text.utf16(), *end = p + text.size(); p != end; ++p) {
        char32_t c = *p;
        if (c < 0x80) {
            if (c >= u'A' && c <= u'Z')
                c += u'a' - u'A';
        } else {
            if (QChar::isHighSurrogate(c) && p + 1 != end && QChar::isLowSurrogate(p[1]))
                c = QChar::surrogateToUcs4(char16_t(c), *++p);
            c = QChar::toCaseFolded(c);
        }
        h = (h ^ c) * 1099511628211ull;
    }
    return ::qHash(h, seed);
}

// ---- sections

const TMemIniFile::Entry* TMemIniFile::Section::Find(const QString& key) const
{
    const auto it = Index.constFind(NoCaseName{key});
    // The index leads to the first entry of that key with a value; lines without "=" are not in
    // it.
    return it == Index.cend() ? nullptr : &Entries[size_t(*it)];
}

std::pair<TMemIniFile::Entry*, bool> TMemIniFile::Section::FindOrAdd(const QString& key)
{
    // One look-up either way: a new slot is told by the index growing.
    const qsizetype before = Index.size();
    qsizetype& slot = Index[NoCaseName{key}];
    if (Index.size() == before)
        return {&Entries[size_t(slot)], false};
    // The slot was created holding 0, a real position, so it must be set to the new entry's place
    // before anyone looks the key up.
    slot = qsizetype(Entries.size());
    return {&Entries.emplace_back(Entry{key, {}, true}), true};
}

void TMemIniFile::Section::Reindex()
{
    Index.clear();
    // Runs backwards because insert() replaces an earlier value: of a repeated key, the first
    // entry is stored last and stays the one that reads.
    for (size_t i = Entries.size(); i-- > 0;)
        if (Entries[i].HasValue)
            Index.insert(NoCaseName{Entries[i].Key}, qsizetype(i));
}

const TMemIniFile::Section* TMemIniFile::FindSection(const QString& name) const
{
    const auto it = FSectionIndex.constFind(NoCaseName{name});
    return it == FSectionIndex.cend() ? nullptr : &FSections[size_t(*it)];
}

// The reference returned holds only until the next section is added or erased, as the list may
// then move its elements.
TMemIniFile::Section& TMemIniFile::AddSection(const QString& name)
{
    if (const Section* existing = FindSection(name))
        return const_cast<Section&>(*existing);
    // The size before the append is the position the new section is about to get.
    FSectionIndex.insert(NoCaseName{name}, qsizetype(FSections.size()));
    return FSections.emplace_back(Section{name, {}, {}});
}

void TMemIniFile::ReindexSections()
{
    FSectionIndex.clear();
    for (size_t i = 0; i < FSections.size(); ++i)
        FSectionIndex.insert(NoCaseName{FSections[i].Name}, qsizetype(i));
}

// ---- file

TMemIniFile::TMemIniFile(const QString& fileName) : FFileName(fileName)
{
    // Settings are the user's own: a link, a pipe or a device under the name is told, never
    // read (a pipe would keep the program waiting).
    const TWholeFile file = TryReadOwnFile(fileName);
    if ((file.Error == ENOENT || file.Error == ENOTDIR) && file.NotOwn == TNotOwnFile::None)
        return; // no file there: an empty one
    if (file.Error != 0) {
        const QString text = WholeFileFailureText(fileName, file);
        // A file that opened but could not be read raises EReadError, any other failure
        // EFOpenError; a handler for EStreamError gets both.
        if (file.Opened)
            throw EReadError(text);
        throw EFOpenError(text);
    }
    SetBytes(file.Bytes);
}

QString TMemIniFile::ReadString(const QString& section, const QString& key,
                                const QString& defaultValue) const
{
    const Section* s = FindSection(section);
    const Entry* e = s ? s->Find(key) : nullptr;
    return e ? e->Value : defaultValue;
}

void TMemIniFile::WriteString(const QString& section, const QString& key, const QString& value)
{
    const QStringView trimmedKey = TrimBlanks(key);
    // These are the forms SetText would not read back as the same entry. A value may contain "=",
    // since a line is split at its first one. The check comes before the section is looked up, so
    // a refused write does not leave a new empty section behind.
    if (HasLineBreak(section) || HasLineBreak(key) || HasLineBreak(value) || key.contains(u'=') ||
        trimmedKey.startsWith(u'[') || trimmedKey.startsWith(u';'))
        throw EArgumentException(
            u"Invalid INI entry [%1] %2: line break, \"=\" or a leading \"[\" or \";\""_s.arg(
                section, key));
    Section& s = SectionForWriting(section);
    const QString name = Trimmed(key);
    // An existing key keeps its place and its spelling; only its value changes.
    s.FindOrAdd(name).first->Value = Trimmed(value);
}

// Settings are written key after key of one section: that section is found again by its name as
// written, without folding it.
TMemIniFile::Section& TMemIniFile::SectionForWriting(const QString& name)
{
    // FLastWritten is only a hint: erasing or clearing may leave it past the end or on another
    // section, so both the bound and the name are checked before it is used.
    if (FLastWritten < FSections.size() && FSections[FLastWritten].Name == name)
        return FSections[FLastWritten];
    Section& s = AddSection(Trimmed(name));
    // The list is contiguous, so the pointer difference is the section's position.
    FLastWritten = size_t(&s - FSections.data());
    return s;
}

int TMemIniFile::ReadInteger(const QString& section, const QString& key, int defaultValue) const
{
    const Section* s = FindSection(section);
    const Entry* e = s ? s->Find(key) : nullptr;
    // A missing key and a value that does not parse both give the default.
    return e ? ParseInteger(e->Value).value_or(defaultValue) : defaultValue;
}

void TMemIniFile::WriteInteger(const QString& section, const QString& key, int value)
{
    WriteString(section, key, QString::number(value));
}

bool TMemIniFile::ReadBool(const QString& section, const QString& key, bool defaultValue) const
{
    // Any nonzero integer is true. A word such as "yes" is no integer, so it gives the default.
    return ReadInteger(section, key, defaultValue ? 1 : 0) != 0;
}

void TMemIniFile::WriteBool(const QString& section, const QString& key, bool value)
{
    WriteString(section, key, value ? u"1"_s : u"0"_s);
}

double TMemIniFile::ReadFloat(const QString& section, const QString& key, double defaultValue) const
{
    const Section* s = FindSection(section);
    const Entry* e = s ? s->Find(key) : nullptr;
    return e ? ParseFloat(e->Value).value_or(defaultValue) : defaultValue;
}

void TMemIniFile::WriteFloat(const QString& section, const QString& key, double value)
{
    WriteString(section, key, FormatFloat(value));
}

QStringList TMemIniFile::ReadSection(const QString& section) const
{
    QStringList keys;
    // A missing section gives an empty list. A key repeated in the file is listed once for each of
    // its entries.
    if (const Section* s = FindSection(section))
        for (const Entry& e : s->Entries)
            if (e.HasValue)
                keys.append(e.Key);
    return keys;
}

QStringList TMemIniFile::ReadSections() const
{
    QStringList names;
    for (const Section& s : FSections)
        names.append(s.Name);
    return names;
}

QStringList TMemIniFile::ReadSectionValues(const QString& section) const
{
    QStringList lines;
    // Unlike ReadSection, this also returns the lines that have no "=", as they stand.
    if (const Section* s = FindSection(section))
        for (const Entry& e : s->Entries)
            lines.append(e.HasValue ? e.Key + u'=' + e.Value : e.Key);
    return lines;
}

bool TMemIniFile::SectionExists(const QString& section) const
{
    return FindSection(section) != nullptr;
}

bool TMemIniFile::ValueExists(const QString& section, const QString& key) const
{
    const Section* s = FindSection(section);
    return s && s->Find(key);
}

void TMemIniFile::EraseSection(const QString& section)
{
    const auto it = FSectionIndex.constFind(NoCaseName{section});
    if (it == FSectionIndex.cend())
        return;
    // Later sections move down by one, so their stored positions are wrong until the index is
    // rebuilt.
    FSections.erase(FSections.begin() + *it);
    ReindexSections();
}

void TMemIniFile::DeleteKey(const QString& section, const QString& key)
{
    Section* s = const_cast<Section*>(FindSection(section));
    // The default iterator only gives the expression a value when there is no section; the test
    // below checks s first and never compares it.
    const auto it =
        s ? s->Index.constFind(NoCaseName{key}) : QHash<NoCaseName, qsizetype>::const_iterator();
    if (!s || it == s->Index.cend())
        return;
    s->Entries.erase(s->Entries.begin() + *it);
    // Besides correcting the shifted positions, this brings up a repeated key: with "a=1" and
    // "a=2" in the file, deleting "a" leaves "a=2" as the entry that reads.
    s->Reindex();
}

void TMemIniFile::Clear()
{
    FSections.clear();
    FSectionIndex.clear();
}

QString TMemIniFile::Text() const
{
    // Built in one piece: settings files are written whole at every save.
    qsizetype length = 0;
    for (const Section& s : FSections) {
        // Six covers the brackets, the line's CR LF and the CR LF of the blank line before it;
        // three, below, covers "=" and CR LF. A line without "=" is counted one too long, so the
        // reserve is never too small.
        length += s.Name.size() + 6;
        for (const Entry& e : s.Entries)
            length += e.Key.size() + e.Value.size() + 3;
    }
    QString text;
    text.reserve(length);
    for (const Section& s : FSections) {
        // A blank line separates sections; SetText skips it on reading.
        if (!text.isEmpty())
            text += u"\r\n";
        text += u'[';
        text += s.Name;
        text += u"]\r\n";
        for (const Entry& e : s.Entries) {
            text += e.Key;
            if (e.HasValue) {
                text += u'=';
                text += e.Value;
            }
            text += u"\r\n";
        }
    }
    return text;
}

void TMemIniFile::SetText(const QString& text)
{
    Clear();
    Section* current = nullptr;
    for (const QString& raw : SplitLines(text)) {
        const QStringView line = TrimBlanks(raw);
        // Blank lines and comments are not stored, so a file that is loaded and saved loses them.
        if (line.isEmpty() || line.front() == u';')
            continue;
        // A lone "[" fails the second test, so the slice below never gets a negative length.
        if (line.front() == u'[' && line.back() == u']') {
            // A section named twice is one section: later keys join the first.
            current = &AddSection(TrimBlanks(line.sliced(1, line.size() - 2)).toString());
            continue;
        }
        // Lines ahead of the first section header belong nowhere and are dropped.
        if (!current)
            continue;
        const qsizetype eq = line.indexOf(u'=');
        if (eq < 0) {
            // Stored without an index entry: it is written back in its place, but a look-up by key
            // does not find it.
            current->Entries.push_back(Entry{line.toString(), {}, false});
            continue;
        }
        // Only the first "=" splits: "a=b=c" is key "a" with value "b=c".
        const QString key = TrimBlanks(line.first(eq)).toString();
        const QString value = TrimBlanks(line.sliced(eq + 1)).toString();
        // A repeated key is kept for writing back; the first one reads.
        if (const auto [entry, added] = current->FindOrAdd(key); added)
            entry->Value = value;
        else
            current->Entries.push_back(Entry{key, value, true});
    }
}

QByteArray TMemIniFile::Bytes() const
{
    // The output is UTF-8 whatever the input was, so a file read as Windows-1250 changes its
    // encoding at the first save.
    return Text().toUtf8();
}

void TMemIniFile::SetBytes(QByteArrayView bytes)
{
    SetText(DecodeText(bytes));
}

void TMemIniFile::UpdateFile() const
{
    // An object filled by SetText alone may have no name, and then there is nothing to replace.
    if (FFileName.isEmpty())
        throw EInvalidOperation(u"The INI file has no file name"_s);
    AtomicWriteFile(FFileName, Bytes());
}
