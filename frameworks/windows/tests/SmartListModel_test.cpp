/*
 * Checks the list model without any view: row and header checks, deleting, moving, sorting, the
 * events raised on the way, and the texts shown for each kind of value. The SmartListModelTest
 * fixture has a check column 0 and a number column 1, with rows told apart by their number. Tests
 * attach Events after the set-up steps, so its log holds only what the tested call raised. The
 * display tests build their own model under the Polish locale.
 */
#include "SmartListModel.h"

#include "Currency.h"
#include "DateTime.h"

#include <QAbstractItemModelTester>
#include <QLocale>

#include <limits>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Collects the model's events as short lines, such as "value 1/0" for row 1, column 0, so that one
// comparison checks their kind, order and count. The handlers keep a pointer to this object.
struct Events
{
    QStringList Log;
    void Attach(SmartListModel& model)
    {
        model.OnValueChanged = [this](SmartListModel&, TSmartListItem& item, int column) {
            Log << u"value %1/%2"_s.arg(item.GetIndex()).arg(column);
        };
        model.OnItemDeleted = [this](SmartListModel&) { Log << u"deleted"_s; };
        model.OnMultiCheck = [this](TSmartListColumn&) { Log << u"multi"_s; };
        model.OnItemMove = [this](SmartListModel&, TSmartListItem& item, int move, bool&) {
            Log << u"move %1 %2"_s.arg(item.GetIndex()).arg(move);
        };
    }
};

class SmartListModelTest : public testing::Test
{
protected:
    // The tester watches the model's signals during each test, and Fatal aborts on the first
    // inconsistency, such as a row removed without its begin and end calls. It takes the model's
    // address, so FModel is declared before it.
    SmartListModelTest() : FTester(&FModel, QAbstractItemModelTester::FailureReportingMode::Fatal)
    {
        FModel.AddColumn().SetDataType(dtCheck);
        FModel.AddColumn().SetDataType(dtInt);
    }
    // Storing the number raises a value event when a handler is attached, so rows are added before
    // FEvents.Attach.
    TSmartListItem& AddRow(int number)
    {
        auto& item = FModel.Add();
        item.SetValues(1, number);
        return item;
    }
    QList<int> Numbers() const
    {
        QList<int> numbers;
        for (int i = 0; i < FModel.Count(); ++i)
            numbers << FModel.Items(i).GetValues(1).toInt();
        return numbers;
    }

    SmartListModel FModel;
    QAbstractItemModelTester FTester;
    Events FEvents;
};

// The header check holds only while there are rows and each of them is checked. An empty list is
// therefore unchecked, and a new unchecked row takes the mark away.
TEST_F(SmartListModelTest, NewRowIsUncheckedAndClearsTheHeaderCheck)
{
    EXPECT_FALSE(FModel.HeaderChecked()); // empty list
    auto& first = AddRow(1);
    first.SetChecked(true);
    EXPECT_TRUE(FModel.HeaderChecked());
    auto& second = AddRow(2);
    EXPECT_EQ(second.GetValues(0), QVariant(false));
    EXPECT_EQ(FModel.data(FModel.index(1, 0), Qt::CheckStateRole), Qt::Unchecked);
    EXPECT_FALSE(FModel.HeaderChecked());
}

// With multi-check off, checking a row unchecks the others. The change to the first row is silent:
// the log has one entry, for the row the user checked.
TEST_F(SmartListModelTest, SingleCheckLeavesOnlyTheNewRowCheckedWithOneEvent)
{
    FModel.SetAllowMultiCheck(false);
    auto& first = AddRow(1);
    auto& second = AddRow(2);
    first.SetChecked(true);
    FEvents.Attach(FModel);
    second.SetChecked(true);
    EXPECT_FALSE(first.GetChecked());
    EXPECT_TRUE(second.GetChecked());
    EXPECT_EQ(FEvents.Log, QStringList{u"value 1/0"_s});
}

// The header click tells once for the whole column through OnMultiCheck, instead of one value
// event for each of the three rows.
TEST_F(SmartListModelTest, HeaderCheckSetsEveryRowWithoutValueEvents)
{
    for (int i = 0; i < 3; ++i)
        AddRow(i);
    FEvents.Attach(FModel);
    FModel.HeaderCheckClicked(true);
    EXPECT_EQ(FModel.CheckedCount(), 3);
    EXPECT_TRUE(FModel.HeaderChecked());
    EXPECT_EQ(FEvents.Log, QStringList{u"multi"_s});
}

// Rows 1, 2 and 4 are checked. The first two are neighbours, so a loop that skipped a row after
// each removal would leave 2 behind. The deletion is told once, not three times.
TEST_F(SmartListModelTest, DeleteCheckedRemovesExactlyThoseAndTellsOnce)
{
    for (int i = 1; i <= 5; ++i)
        AddRow(i).SetChecked(i == 1 || i == 2 || i == 4);
    FEvents.Attach(FModel);
    FModel.DeleteChecked();
    EXPECT_EQ(Numbers(), (QList<int>{3, 5}));
    EXPECT_EQ(FEvents.Log, QStringList{u"deleted"_s});
}

// OnItemDelete is asked first and may set allow to false; the row then stays valid and in place,
// and can be deleted once the handler is gone.
TEST_F(SmartListModelTest, DeleteAsksAndAVetoKeepsTheRow)
{
    auto& row = AddRow(1);
    FModel.OnItemDelete = [](SmartListModel&, TSmartListItem&, bool& allow) { allow = false; };
    row.Delete();
    EXPECT_EQ(FModel.Count(), 1);
    FModel.OnItemDelete = nullptr;
    row.Delete();
    EXPECT_EQ(FModel.Count(), 0);
}

// Moving the first row up or the last one down does nothing and raises no event.
TEST_F(SmartListModelTest, UpAndDownStopAtTheEndsAndHonourAVeto)
{
    auto& a = AddRow(1);
    auto& b = AddRow(2);
    FEvents.Attach(FModel);
    a.Up();
    b.Down();
    EXPECT_TRUE(FEvents.Log.isEmpty());
    b.Up();
    EXPECT_EQ(Numbers(), (QList<int>{2, 1}));
    // The row is logged at index 1, its place before the move: the handler is called first, which
    // is what lets it veto.
    EXPECT_EQ(FEvents.Log, QStringList{u"move 1 1"_s});
    FModel.OnItemMove = [](SmartListModel&, TSmartListItem&, int, bool& allow) { allow = false; };
    b.Down();
    EXPECT_EQ(Numbers(), (QList<int>{2, 1}));
}

// Without a compare handler Sort keeps the order as it is. With one, the inputs cover an unsorted
// list, another order of the same numbers and one with repeated values.
TEST_F(SmartListModelTest, SortOrdersByTheCompareHandler)
{
    const QList<QList<int>> inputs = {{3, 1, 2, 0}, {2, 3, 1, 0}, {5, 5, 1, 9, 0, 5}};
    for (const auto& input : inputs) {
        FModel.Clear();
        for (int n : input)
            AddRow(n);
        FModel.OnCompare = nullptr;
        FModel.Sort();
        EXPECT_EQ(Numbers(), input);
        FModel.OnCompare = [](SmartListModel&, TSmartListItem& a, TSmartListItem& b, int& result) {
            // A negative result puts a before b, zero means equal; the small numbers here cannot
            // overflow the subtraction.
            result = a.GetValues(1).toInt() - b.GetValues(1).toInt();
        };
        FModel.Sort();
        auto sorted = input;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(Numbers(), sorted);
    }
}

// While a cell is focused, storing the value it already has is not a change and stays silent.
// Without the focus the same call raises the event even though the value is equal.
TEST_F(SmartListModelTest, StoringTheSameValueIntoTheFocusedCellRaisesNothing)
{
    auto& row = AddRow(7);
    FEvents.Attach(FModel);
    FModel.SetFocusedCell(&row, 1);
    row.SetValues(1, 7);
    EXPECT_TRUE(FEvents.Log.isEmpty());
    FModel.SetFocusedCell(nullptr, -1);
    row.SetValues(1, 7);
    EXPECT_EQ(FEvents.Log, QStringList{u"value 0/1"_s});
}

// Captions of the set bits are joined with a semicolon: 5 is 1 + 4, giving "A;C". Bit 8 has no
// entry, so 8 | 2 shows just "B".
TEST(SmartListDictionary, BitSetCaptionSkipsBitsWithoutEntries)
{
    TSmartListDictionary dictionary;
    dictionary.Add(1, u"A"_s);
    dictionary.Add(2, u"B"_s);
    dictionary.Add(4, u"C"_s);
    EXPECT_EQ(dictionary.GetBitSetCaption(5), u"A;C"_s);
    EXPECT_EQ(dictionary.GetBitSetCaption(8 | 2), u"B"_s);
    dictionary.Delete(2);
    // Entries after the deleted one close up, so value 4 moves from index 2 to 1.
    EXPECT_EQ(dictionary.IndexOf(4), 1);
    EXPECT_EQ(dictionary.IndexOf(2), -1);
}

// Date and amount texts depend on the default locale, which is global to the process; TearDown
// sets it back to C so that later tests do not inherit the Polish one.
class DisplayTexts : public testing::Test
{
protected:
    void SetUp() override { QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland)); }
    void TearDown() override { QLocale::setDefault(QLocale::c()); }
};

// One row with a column of each kind. Line breaks become a single space, a choice without a
// dictionary entry shows nothing, and a date of 0.0 shows as empty.
TEST_F(DisplayTexts, KindsShowTheirTexts)
{
    SmartListModel model;
    auto& text = model.AddColumn();
    auto& flag = model.AddColumn();
    flag.SetDataType(dtBool);
    auto& choice = model.AddColumn();
    choice.SetDataType(dtInt);
    choice.Dictionary().Add(3, u"Zażółć"_s);
    auto& date = model.AddColumn();
    date.SetDataType(dtDate);
    auto& amount = model.AddColumn();
    amount.SetDataType(dtCurr);
    auto& bits = model.AddColumn();
    bits.SetDataType(dtBitSet);
    auto& row = model.Add();
    row.SetValues(0, u"dwie\r\nlinie"_s);
    row.SetValues(1, true);
    row.SetValues(2, 4);
    row.SetValues(3, 0.0);
    // Currency keeps four decimal places in an integer. The column's default digits round 1234.567
    // to 1234.57 on entry, so the raw value is 12345700.
    row.SetValues(4, model.ValueFromEditText(4, u"1 234,567"_s));
    EXPECT_EQ(text.DataType(), dtStr);
    EXPECT_EQ(model.BuildValueStr(row, 0), u"dwie linie"_s);
    EXPECT_EQ(model.BuildValueStr(row, 1), u"TAK"_s);
    EXPECT_EQ(model.BuildValueStr(row, 2), QString()); // no entry 4
    row.SetValues(2, 3);
    EXPECT_EQ(model.BuildValueStr(row, 2), u"Zażółć"_s);
    EXPECT_EQ(model.BuildValueStr(row, 3), QString());
    row.SetValues(3, EncodeDate(2024, 3, 1));
    EXPECT_EQ(model.BuildValueStr(row, 3), u"01.03.2024"_s);
    EXPECT_EQ(row.GetValues(4).value<Currency>(), Currency::FromRaw(12345700));
    // The thousands are separated by a no-break space, though the text was typed with a plain one.
    EXPECT_EQ(model.BuildValueStr(row, 4), u"1\u00a0234,57"_s);
    EXPECT_FALSE(bits.Editable());
    // With −1 the entry is no longer rounded: 1234.567 is kept as raw 12345670.
    amount.SetDigits(-1);
    EXPECT_EQ(model.ValueFromEditText(4, u"1 234,567"_s).value<Currency>(),
              Currency::FromRaw(12345670));
}

// A stored value no cell can show (a date past every calendar, a sum past the reach) shows as
// unreadable, in the text drawn and in the editor's; an amount past what a double holds shows
// as stored.
TEST_F(DisplayTexts, ValuesThatCannotBeShownAreUnreadable)
{
    SmartListModel model;
    struct Case
    {
        TDataType Kind;
        QVariant Value;
        QString Text;
    };
    const QString unreadable = QString::fromUtf16(kUnreadableCell);
    const Case cases[] = {
        {dtDate, 1e300, unreadable},
        {dtDate, -1e300, unreadable},
        {dtDate, std::numeric_limits<double>::quiet_NaN(), unreadable},
        {dtDateTime, 1e300, unreadable},
        {dtTime, 1e300, unreadable},
        {dtDate, EncodeDate(2026, 10, 3), u"03.10.2026"_s},
        {dtCurr, AmountCell(Currency::FromRaw(INT64_MAX)),
         u"922\u00a0337\u00a0203\u00a0685\u00a0477,58"_s},
        {dtCurr, ReadAmountCell([] { return Currency::FromRaw(INT64_MAX) + Currency::FromRaw(1); }),
         unreadable},
        {dtCurr, ReadAmountCell([] { return Currency::FromRaw(-12345600); }), u"-1\u00a0234,56"_s},
    };
    // One column per case, so that a single row carries all the values and the case number is also
    // the column number.
    for (const Case& c : cases)
        model.AddColumn().SetDataType(c.Kind);
    auto& row = model.Add();
    for (std::size_t i = 0; i < std::size(cases); ++i)
        row.SetValues(int(i), cases[i].Value);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        // The drawn text, the editor's text and the model's display role must agree, so the same
        // stored value never looks readable in one place and not in another.
        EXPECT_EQ(model.BuildValueStr(row, int(i)), cases[i].Text);
        EXPECT_EQ(model.EditText(row, int(i)), cases[i].Text);
        EXPECT_EQ(model.data(model.index(0, int(i)), Qt::DisplayRole).toString(), cases[i].Text);
    }
}

} // namespace
