/*
 * Decides whether a record passes a column filter, and collects the distinct texts a column
 * offers. A record enters through ListFilterAcceptsRecord, which picks the shown or the stored
 * cell text, and goes on to ListFilterAcceptsText, which compares it with the values the window
 * reports. Collecting and matching both ask ListFilterUsesStoredText which text to read.
 */
#include "ListFilterBaseFrame.h"

#include "Exception.h"
#include "IntegerText.h"
#include "ListFilter.h"
#include "SelectQuery.h"
#include "StoredValues.h"
#include "StringUtils.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// The filter never raises: texts that are no numbers compare as 0.
std::int64_t LenientInteger(QStringView text)
{
    try {
        return TextToInt(text);
    } catch (const Exception&) {
        return 0;
    }
}

double LenientFloat(QStringView text)
{
    try {
        return DBTextToFloat(text);
    } catch (const Exception&) {
        return 0.0;
    }
}

// Whole-value equality of a lower-cased cell text and a value, by the kind.
bool EqualByKind(int kind, QStringView cell, const QString& value)
{
    // Booleans agree when both numbers are zero or both are not, so 1 matches 5 but not 0. Kinds
    // without a case, the ranges among them, match nothing.
    switch (kind) {
    case lfkText:
        return cell == value.toLower();
    case lfkInteger:
        return LenientInteger(cell) == LenientInteger(value);
    case lfkDecimal:
        return LenientFloat(cell) == LenientFloat(value);
    case lfkBoolean:
        return (LenientInteger(cell) != 0) == (LenientInteger(value) != 0);
    case lfkDate:
        return DBTextToDate(cell) == DBTextToDate(value);
    default:
        return false;
    }
}

bool SearchMatches(const TListFilterBaseFrame& window, QStringView cell, const QString& value)
{
    // The cell arrives lower-cased from ListFilterAcceptsText, so the phrase must be lower-cased
    // too, unless the window says its values already are.
    const QString phrase = window.ValuesLowerCase ? value : value.toLower();
    switch (window.MatchMode) {
    case 0:
        return !phrase.isEmpty() && cell.contains(phrase);
    case 1:
        return cell.startsWith(phrase);
    case 2:
        return cell.endsWith(phrase);
    case 3: {
        // One whole line has to equal the phrase: a cell with the lines "ab" and "cd" matches "cd"
        // but not "c".
        TextList lines;
        SplitTextBy(u"\r\n", cell, lines);
        if (lines.empty())
            lines.push_back(cell.toString());
        return std::find(lines.begin(), lines.end(), phrase) != lines.end();
    }
    default:
        return false;
    }
}

} // namespace

void TListFilterBaseFrame::FireChange()
{
    if (OnChange)
        OnChange(this);
}

void TListFilterBaseFrame::TransformValue(QString& value) const
{
    // GetValue is const and may call this, while the callback takes a non-const sender, hence the
    // cast.
    if (OnTransformValue)
        OnTransformValue(const_cast<TListFilterBaseFrame*>(this), value);
}

void TListFilterBaseFrame::GetColumnValues(const TSelectResult& result, int columnId,
                                           QStringList& list) const
{
    list.clear();
    const int index = result.FindColumn(std::uint32_t(columnId));
    if (index < 0)
        return;
    const bool stored = ListFilterUsesStoredText(FilterKind, result.GetColumnType(index));
    struct Work
    {
        QString Key;
        QString Text;
    };
    std::vector<Work> work;
    work.reserve(std::size_t(result.GetRecordCount()));
    for (int i = 0; i < result.GetRecordCount(); ++i) {
        const TSelectRecord& record = *result.GetRecord(i);
        QString text;
        if (!stored && DisplayText)
            text = DisplayText(record, index);
        if (text.isEmpty())
            text = record.Value(index).trimmed();
        work.push_back({text.toLower(), text});
    }
    // Sorting puts equal keys side by side, which the duplicate check below relies on. The stable
    // sort keeps record order among them, so "Oak", "ash", "OAK" gives "ash", "Oak".
    std::stable_sort(work.begin(), work.end(), [](const Work& a, const Work& b) {
        return QString::compare(a.Key, b.Key, Qt::CaseInsensitive) < 0;
    });
    for (std::size_t i = 0; i < work.size(); ++i)
        if (i == 0 || QString::compare(work[i].Key, work[i - 1].Key, Qt::CaseInsensitive) != 0)
            list.append(work[i].Text);
}

bool ListFilterAcceptsText(const TListFilterBaseFrame& window, int kind, QStringView cellText)
{
    const QString cell = cellText.toString().toLower();
    const unsigned count = window.GetValueCount();
    if (count >= 2 && kind >= lfkFirstRange && kind <= lfkLastRange) {
        if (kind != lfkDateRange)
            return false;
        TDateTime lower = DBTextToDate(window.GetValue(0));
        TDateTime upper = DBTextToDate(window.GetValue(1));
        // The bounds may come in either order: 10 March and 1 March are swapped, and both end days
        // pass.
        if (upper < lower)
            std::swap(lower, upper);
        const TDateTime day = DBTextToDate(cell);
        return lower <= day && day <= upper;
    }
    const unsigned excluded = window.GetExcludedCount();
    // When fewer values are excluded than chosen, the shorter list is walked: with 2 excluded and
    // 48 chosen, a cell takes at most 2 comparisons. A cell equal to no excluded value passes,
    // even if it is not among the chosen ones either.
    if (window.UseExcluded && window.AllowExcluded && excluded < count) {
        for (unsigned i = 0; i < excluded; ++i)
            if (EqualByKind(kind, cell, window.GetExcludedValue(i)))
                return false;
        return true;
    }
    for (unsigned i = 0; i < count; ++i) {
        const QString value = window.GetValue(i);
        // Phrases apply to the text kind alone; the other kinds ignore SearchMode and compare
        // whole values.
        if (kind == lfkText && window.SearchMode ? SearchMatches(window, cell, value)
                                                 : EqualByKind(kind, cell, value))
            return true;
    }
    return false;
}

bool ListFilterAcceptsRecord(const TListFilterBaseFrame& window, int kind, int columnIndex,
                             const TSelectRecord& record)
{
    if (columnIndex < 0)
        return true;
    QString text;
    const TSelectResult* result = record.Result();
    // Without a result the column type cannot be asked for, so the stored text is used.
    if (window.DisplayText && result &&
        !ListFilterUsesStoredText(kind, result->GetColumnType(columnIndex)))
        text = window.DisplayText(record, columnIndex);
    if (text.isEmpty())
        text = record.Value(columnIndex);
    return ListFilterAcceptsText(window, kind, text);
}
