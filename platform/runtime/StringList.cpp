/*
 * Keeps text lines in one QStringList and leaves the order to the sorted flag. Once that flag is
 * set, Add places lines by the binary search in Find, which relies on the list being ordered by
 * the same Compare that IndexOf, the name lookups and Sort use. Loading decodes bytes and passes
 * through SetText to SplitLines; saving goes through Text, encoded as UTF-8. Index checks come
 * before the list is touched, so a bad index throws with the content unchanged.
 */
#include "StringList.h"

#include "AtomicFile.h"
#include "Codepage.h"
#include "Exception.h"
#include "Stream.h"

#include <algorithm>

using namespace Qt::StringLiterals;

QStringList SplitLines(QStringView text)
{
    // "a\r\n\nb" gives "a", "" and "b"; "a\n" gives just "a", and an empty text gives no lines.
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c != u'\r' && c != u'\n')
            continue;
        lines.append(text.sliced(start, i - start).toString());
        // CR LF counts as one break; without this skip the LF would add an empty line.
        if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    if (start < text.size())
        lines.append(text.sliced(start).toString());
    return lines;
}

const QString& TStringList::operator[](qsizetype index) const
{
    CheckIndex(index, FItems.size());
    return FItems[index];
}

void TStringList::SetStrings(qsizetype index, const QString& text)
{
    CheckIndex(index, FItems.size());
    if (FSorted)
        throw EListError(u"Operation not allowed on sorted list"_s);
    FItems[index] = text;
}

qsizetype TStringList::Add(const QString& text)
{
    if (!FSorted) {
        FItems.append(text);
        return FItems.size() - 1;
    }
    qsizetype index = 0;
    // Find sets index on a miss too, so the insertion below keeps the order; an accepted duplicate
    // goes before its equals.
    if (Find(text, index)) {
        if (FDuplicates == dupIgnore)
            return index;
        if (FDuplicates == dupError)
            throw EListError(u"String list does not allow duplicates"_s);
    }
    FItems.insert(index, text);
    return index;
}

void TStringList::AddStrings(const QStringList& lines)
{
    for (const QString& line : lines)
        Add(line);
}

void TStringList::Insert(qsizetype index, const QString& text)
{
    if (FSorted)
        throw EListError(u"Operation not allowed on sorted list"_s);
    // One more than the size is allowed, so an index equal to Count() appends.
    CheckIndex(index, FItems.size() + 1);
    FItems.insert(index, text);
}

void TStringList::Delete(qsizetype index)
{
    CheckIndex(index, FItems.size());
    FItems.removeAt(index);
}

void TStringList::Move(qsizetype from, qsizetype to)
{
    CheckIndex(from, FItems.size());
    CheckIndex(to, FItems.size());
    FItems.move(from, to);
}

void TStringList::Exchange(qsizetype a, qsizetype b)
{
    CheckIndex(a, FItems.size());
    CheckIndex(b, FItems.size());
    FItems.swapItemsAt(a, b);
}

qsizetype TStringList::IndexOf(const QString& text) const
{
    if (FSorted) {
        qsizetype index = 0;
        return Find(text, index) ? index : -1;
    }
    for (qsizetype i = 0; i < FItems.size(); ++i)
        if (Compare(FItems[i], text) == 0)
            return i;
    return -1;
}

bool TStringList::Find(const QString& text, qsizetype& index) const
{
    // The first of equal lines, so IndexOf agrees with an unsorted search.
    const auto it =
        std::lower_bound(FItems.begin(), FItems.end(), text,
                         [this](const QString& a, const QString& b) { return Compare(a, b) < 0; });
    // In "a", "c" a search for "b" stops at index 1 and returns false: inserting there keeps the
    // order.
    index = it - FItems.begin();
    return it != FItems.end() && Compare(*it, text) == 0;
}

qsizetype TStringList::IndexOfName(const QString& name) const
{
    // Linear even in a sorted list, because the order is that of whole lines, not of names. A line
    // without "=" never matches, not even an empty name.
    for (qsizetype i = 0; i < FItems.size(); ++i) {
        const qsizetype eq = FItems[i].indexOf(u'=');
        if (eq >= 0 && Compare(FItems[i].first(eq), name) == 0)
            return i;
    }
    return -1;
}

QString TStringList::Names(qsizetype index) const
{
    const QString& line = (*this)[index];
    const qsizetype eq = line.indexOf(u'=');
    return eq < 0 ? QString() : line.first(eq);
}

QString TStringList::ValueFromIndex(qsizetype index) const
{
    const QString& line = (*this)[index];
    const qsizetype eq = line.indexOf(u'=');
    // Only the first "=" splits: "a=b=c" has the value "b=c".
    return eq < 0 ? QString() : line.sliced(eq + 1);
}

QString TStringList::Values(const QString& name) const
{
    const qsizetype index = IndexOfName(name);
    return index < 0 ? QString() : ValueFromIndex(index);
}

void TStringList::SetValue(const QString& name, const QString& value)
{
    const qsizetype index = IndexOfName(name);
    if (value.isEmpty()) {
        if (index >= 0)
            Delete(index);
        return;
    }
    const QString line = name + u'=' + value;
    if (index < 0)
        Add(line);
    else if (FSorted) {
        // A new value can change the line's sorted place, so it is taken out and added again,
        // under the duplicate rule as well.
        Delete(index);
        Add(line);
    } else
        FItems[index] = line;
}

void TStringList::SetSorted(bool sorted)
{
    // Sorting happens only on the change from unsorted; switching off leaves the lines in their
    // present order.
    if (sorted && !FSorted) {
        FSorted = true;
        Sort();
    }
    FSorted = sorted;
}

void TStringList::SetCaseSensitive(bool caseSensitive)
{
    FCaseSensitive = caseSensitive;
    // The order depends on Compare, so Find would miss lines if the old order stayed. Lines that
    // become equal are all kept.
    if (FSorted)
        Sort();
}

void TStringList::Sort()
{
    // Stable, so lines that compare equal, such as "b" and "B" when case is ignored, keep their
    // relative order.
    std::stable_sort(FItems.begin(), FItems.end(),
                     [this](const QString& a, const QString& b) { return Compare(a, b) < 0; });
}

QString TStringList::Text() const
{
    qsizetype length = 0;
    for (const QString& line : FItems)
        length += line.size() + 2;
    QString text;
    text.reserve(length);
    for (const QString& line : FItems) {
        text += line;
        text += u"\r\n";
    }
    return text;
}

void TStringList::SetText(const QString& text)
{
    const QStringList lines = SplitLines(text);
    if (!FSorted) {
        FItems = lines;
        return;
    }
    // A sorted list takes the lines one by one, so that each finds its place and meets the
    // duplicate rule.
    FItems.clear();
    AddStrings(lines);
}

void TStringList::LoadFromFile(const QString& path)
{
    TMemoryStream stream;
    stream.LoadFromFile(path);
    LoadFromStream(stream);
}

void TStringList::LoadFromStream(TStream& stream)
{
    // The stream is read before SetText runs, so a read that throws leaves the old lines in place.
    SetText(DecodeText(stream.ReadAll()));
}

void TStringList::SaveToFile(const QString& path) const
{
    AtomicWriteFile(path, Text().toUtf8());
}

void TStringList::SaveToStream(TStream& stream) const
{
    const QByteArray bytes = Text().toUtf8();
    stream.WriteBuffer(bytes.constData(), bytes.size());
}

int TStringList::Compare(const QString& a, const QString& b) const
{
    return a.compare(b, FCaseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive);
}

void TStringList::CheckIndex(qsizetype index, qsizetype count) const
{
    if (index < 0 || index >= count)
        throw EListError(u"List index out of bounds (%1)"_s.arg(index));
}
