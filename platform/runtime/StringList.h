#pragma once

#include <QString>
#include <QStringList>

class TStream;

// What Add and Insert do with a text already in a sorted list.
enum TDuplicates
{
    dupIgnore,
    dupAccept,
    dupError
};

// A list of text lines in place of the run-time library's TStringList: "name=value" lines,
// optional sorting, and the text form with each line ended by CR LF.
class TStringList
{
public:
    TStringList() = default;
    explicit TStringList(QStringList lines) : FItems(std::move(lines)) {}

    qsizetype Count() const { return FItems.size(); }
    bool IsEmpty() const { return FItems.isEmpty(); }
    // Index errors throw EListError ("List index out of bounds (n)").
    const QString& operator[](qsizetype index) const;
    const QString& Strings(qsizetype index) const { return (*this)[index]; }
    void SetStrings(qsizetype index, const QString& text);
    const QStringList& Lines() const { return FItems; }

    // Returns the index of the new line. In a sorted list the line goes to its sorted place;
    // a duplicate is then skipped (dupIgnore, returning the existing index) or throws EListError
    // (dupError).
    qsizetype Add(const QString& text);
    void AddStrings(const QStringList& lines);
    // Throws EListError in a sorted list.
    void Insert(qsizetype index, const QString& text);
    void Delete(qsizetype index);
    void Clear() { FItems.clear(); }
    void Move(qsizetype from, qsizetype to);
    void Exchange(qsizetype a, qsizetype b);

    // -1 when absent; compares as CaseSensitive says.
    qsizetype IndexOf(const QString& text) const;
    // Binary search of a sorted list: true when found; index gets the place or the insertion point.
    bool Find(const QString& text, qsizetype& index) const;

    // "name=value" lines: the name is the part before the first "=", the value the part after.
    qsizetype IndexOfName(const QString& name) const;
    QString Names(qsizetype index) const;
    QString ValueFromIndex(qsizetype index) const;
    // The value of the first line with that name; empty when there is none.
    QString Values(const QString& name) const;
    // Replaces the first line with that name, or appends one; an empty value removes the line.
    void SetValue(const QString& name, const QString& value);

    bool Sorted() const { return FSorted; }
    void SetSorted(bool sorted);
    TDuplicates Duplicates() const { return FDuplicates; }
    void SetDuplicates(TDuplicates duplicates) { FDuplicates = duplicates; }
    bool CaseSensitive() const { return FCaseSensitive; }
    void SetCaseSensitive(bool caseSensitive);
    void Sort();

    // Every line followed by CR LF.
    QString Text() const;
    // Splits at CR LF, LF or CR; a break at the very end does not start another line.
    void SetText(const QString& text);

    // Reading decodes UTF-8 (with or without a byte-order mark) or Windows-1250 (DecodeText).
    // Throws EFOpenError / EReadError.
    void LoadFromFile(const QString& path);
    void LoadFromStream(TStream& stream);
    // Writes Text() as UTF-8 without a byte-order mark; the file is replaced atomically.
    void SaveToFile(const QString& path) const;
    void SaveToStream(TStream& stream) const;

private:
    int Compare(const QString& a, const QString& b) const;
    void CheckIndex(qsizetype index, qsizetype count) const;

    QStringList FItems;
    bool FSorted = false;
    bool FCaseSensitive = false;
    TDuplicates FDuplicates = dupIgnore;
};

// The lines of a text split at CR LF, LF or CR, as TStringList::SetText splits them.
QStringList SplitLines(QStringView text);
