// Column filter matching and the distinct values a filter window offers.
#include "ListFilterBaseFrame.h"

#include "SelectQuery.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// A filter window reduced to what it reports.
class Choice : public TListFilterBaseFrame
{
public:
    // Fixed at true, so none of these tests covers an unchecked window.
    bool GetChecked() const override { return true; }
    void SetChecked(bool) override {}
    unsigned GetValueCount() const override { return unsigned(Values.size()); }
    // QStringList::value returns an empty string past the end, so a range filter asking for a
    // missing second value gets an empty text instead of failing an assertion.
    QString GetValue(unsigned i) const override { return Values.value(qsizetype(i)); }
    unsigned GetExcludedCount() const override { return unsigned(Excluded.size()); }
    QString GetExcludedValue(unsigned i) const override { return Excluded.value(qsizetype(i)); }
    void SetLocked(bool) override {}
    QString GetDescription() const override { return {}; }
    void SetDescription(const QString&) override {}
    void LoadValues(const TSelectResult&, int) override {}
    void SetValue(const QString&) override {}
    void ClearValue() override {}

    QStringList Values;
    QStringList Excluded;
};

struct TextCase
{
    // A plain int, so that a number such as 22 can be passed as well as the lfk constants.
    int Kind;
    QStringList Values;
    // Off compares the whole value; on looks for the value inside the cell in the way Match says.
    bool Search;
    // In search mode 0 finds the text anywhere, 1 at the start, 2 at the end, and 3 as one
    // complete line of a cell with several lines. The case with 7 matches nothing.
    int Match;
    QString Cell;
    bool Passes;
};

} // namespace

TEST(ListFilter, AcceptsTextByKind)
{
    // Typed kinds compare meaning, not spelling: 012 equals 12, abc counts as the integer 0, 1.50
    // equals 1.5 and a boolean 7 equals 1. A decimal comma is not understood, so 1,5 fails. A date
    // ignores the time of day. An empty search text, or no values at all, accepts nothing.
    const TextCase cases[] = {
        {lfkText, {u"KOWALSKI"_s}, false, 0, u"Kowalski"_s, true},
        {lfkText, {u"wals"_s}, false, 0, u"Kowalski"_s, false},
        {lfkText, {u"WALS"_s}, true, 0, u"Kowalski"_s, true},
        {lfkText, {u""_s}, true, 0, u"Kowalski"_s, false},
        {lfkText, {u"kow"_s}, true, 1, u"Kowalski"_s, true},
        {lfkText, {u"ski"_s}, true, 1, u"Kowalski"_s, false},
        {lfkText, {u"ski"_s}, true, 2, u"Kowalski"_s, true},
        {lfkText, {u"b"_s}, true, 3, u"a\r\nB\r\nc"_s, true},
        {lfkText, {u"a\r\nb"_s}, true, 3, u"a\r\nb"_s, false},
        {lfkText, {u"x"_s}, true, 7, u"x"_s, false},
        {lfkText, {}, false, 0, u""_s, false},
        {lfkInteger, {u"12"_s}, false, 0, u"012"_s, true},
        {lfkInteger, {u"0"_s}, false, 0, u"abc"_s, true},
        {lfkDecimal, {u"1.50"_s}, false, 0, u"1.5"_s, true},
        {lfkDecimal, {u"1.5"_s}, false, 0, u"1,5"_s, false},
        {lfkBoolean, {u"1"_s}, false, 0, u"7"_s, true},
        {lfkBoolean, {u"1"_s}, false, 0, u"0"_s, false},
        {lfkDate, {u"2024-03-05"_s}, false, 0, u"2024-03-05 10:00:00"_s, true},
        // A range kind with fewer than two values matches nothing.
        {lfkDateRange, {u"2024-03-01"_s}, false, 0, u"2024-03-01"_s, false},
        {22, {u"1"_s, u"9"_s}, false, 0, u"5"_s, false},
    };
    for (const TextCase& c : cases) {
        SCOPED_TRACE(c.Cell.toStdString() + " / " + c.Values.join(u'|').toStdString());
        Choice window;
        window.Values = c.Values;
        window.SearchMode = c.Search;
        window.MatchMode = c.Match;
        EXPECT_EQ(ListFilterAcceptsText(window, c.Kind, c.Cell), c.Passes);
    }
}

TEST(ListFilter, DateRangeIsSwappedAndInclusive)
{
    Choice window;
    // The later date comes first, so the bounds have to be put in order before comparing.
    window.Values = {u"2024-03-31"_s, u"2024-03-01"_s};
    for (const auto* cell : {u"2024-03-01", u"2024-03-15", u"2024-03-31", u"2024-03-31 23:59:59"})
        EXPECT_TRUE(ListFilterAcceptsText(window, lfkDateRange, QString::fromUtf16(cell)));
    // The day after the end and the day before the start fail, and so do an empty cell and a date
    // that is not written year first.
    for (const auto* cell : {u"2024-04-01", u"2024-02-29", u"", u"31.03.2024"})
        EXPECT_FALSE(ListFilterAcceptsText(window, lfkDateRange, QString::fromUtf16(cell)));
}

TEST(ListFilter, ExcludedValuesStandInForTheLongerList)
{
    Choice window;
    window.UseExcluded = true;
    for (int i = 0; i < 100; ++i)
        window.Values.append(u"v%1"_s.arg(i));
    // The three excluded values decide the result, not the hundred chosen ones. Case is ignored,
    // and the empty entry shuts out empty cells.
    window.Excluded = {u"Out"_s, u"gone"_s, u""_s};
    EXPECT_FALSE(ListFilterAcceptsText(window, lfkText, u"OUT"));
    EXPECT_FALSE(ListFilterAcceptsText(window, lfkText, u""));
    EXPECT_TRUE(ListFilterAcceptsText(window, lfkText, u"anything else"));
    // The excluded test is whole-value even in search mode.
    window.SearchMode = true;
    EXPECT_TRUE(ListFilterAcceptsText(window, lfkText, u"outside"));
    // Not allowed: back to the chosen values.
    window.AllowExcluded = false;
    // Search mode is still on here, but the cell contains none of v0 to v99, so it is refused
    // either way.
    EXPECT_FALSE(ListFilterAcceptsText(window, lfkText, u"anything else"));
}

TEST(ListFilter, RecordsUseDisplayTextsExceptForDates)
{
    TSelectResult result;
    // The arguments are position, id, type and heading. Fields are added to the record in the same
    // order as the columns.
    result.InsertColumn(0, 1, 6, u"Nazwa"_s);
    result.InsertColumn(1, 2, 8, u"Data"_s);
    TSelectRecord& record = *result.AddRecord();
    record.AddField(u"k1");
    record.AddField(u"2024-03-05");
    Choice window;
    // Both columns get a display text that differs from the stored one, so each check below can
    // pass with just one of the two.
    window.DisplayText = [](const TSelectRecord&, int index) {
        return index == 0 ? u"Kowalski"_s : u"05.03.2024"_s;
    };
    window.Values = {u"kowalski"_s};
    EXPECT_TRUE(ListFilterAcceptsRecord(window, lfkText, 0, record));
    window.Values = {u"2024-03-05"_s};
    // The kind is lfkText here as well, so it is not the kind that selects the stored date over
    // 05.03.2024.
    EXPECT_TRUE(ListFilterAcceptsRecord(window, lfkText, 1, record));
    // A column the result lacks lets everything pass.
    window.Values = {u"nothing"_s};
    EXPECT_TRUE(ListFilterAcceptsRecord(window, lfkText, -1, record));
    // The same value at a real column rejects the record, which shows that the pass above came
    // from the index -1.
    EXPECT_FALSE(ListFilterAcceptsRecord(window, lfkText, 0, record));
}

TEST(ListFilter, ColumnValuesAreDistinctIgnoringCase)
{
    TSelectResult result;
    result.InsertColumn(0, 5, 6, u"Nazwa"_s);
    // The trailing space in the third text is deliberate: it must still count as a repeat of abc.
    for (const auto* text : {u"abd", u"abc", u"ABC ", u"Ąb", u""}) {
        result.AddRecord()->AddField(QString::fromUtf16(text));
    }
    Choice window;
    QStringList values;
    // The column is named by its id, 5, and not by its position, 0.
    window.GetColumnValues(result, 5, values);
    // Five cells give four values, sorted with the empty one first. The check on the second lowers
    // its case because either spelling of abc may be the one kept.
    ASSERT_EQ(values.size(), 4);
    EXPECT_EQ(values[0], u""_s);
    EXPECT_EQ(values[1].toLower(), u"abc"_s);
    EXPECT_EQ(values[2], u"abd"_s);
    EXPECT_EQ(values[3], u"Ąb"_s);
    // An unknown id must also empty the list, which still holds the four values from the call
    // before.
    window.GetColumnValues(result, 99, values);
    EXPECT_TRUE(values.isEmpty());
}
