/*
 * Drives the result grid over in-memory query results and checks the texts it shows, its sorting,
 * sums, selection, filters and CSV export. GridFixture brings a small result; a test that needs
 * other data replaces Query and then calls Load, which hands the grid a plain pointer and builds
 * the rows. Settings that shape the rows are made before Load or followed by Refresh.
 * HeaderFixture adds header filters made by a factory around one shared picker, while two small
 * filter classes with fixed answers test the grid's own matching.
 */
#include "SelectResultGrid.h"

#include "DateTimeFormat.h"
#include "Exception.h"
#include "GridFilterBinding.h"
#include "ListFilterBaseFrame.h"
#include "ListHeaderMultifilterWnd.h"
#include "ListMultifilterPickerWnd.h"
#include "ListsTestSupport.h"
#include "NumberUtils.h"
#include "ScriptedUi.h"
#include "SelectResultModel.h"
#include "StoredValues.h"
#include "TextcodecCore.h"
#include "UnreadableCells.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// id 1 key, 2 name (varchar), 3 amount (currency), 4 date, 5 flag (boolean), 6 note (text),
// 7 count (integer)
std::unique_ptr<TSelectQuery> Contractors()
{
    // The tests use three ways of counting: the ids given here, a record's values from 0, so that
    // id 4 is Value(3), and the positions of the visible columns in the list. The second row holds
    // the awkward values: markup characters and a zero date.
    return MakeQuery(
        {{1, 2, u"Id"_s},
         {2, 6, u"Nazwa"_s},
         {3, 5, u"Kwota"_s},
         {4, 8, u"Data"_s},
         {5, 1, u"Aktywny"_s},
         {6, 10, u"Uwagi"_s},
         {7, 2, u"Ile"_s}},
        {{u"1"_s, u"Żabka"_s, u"1234.5"_s, u"2024-03-01"_s, u"1"_s, u"a\r\nb"_s, u"10"_s},
         {u"2"_s, u"<b>&\"x"_s, u"0.1"_s, u"0000-00-00"_s, u"0"_s, u"x"_s, u"9"_s},
         {u"3"_s, u"Alfa"_s, u"-20"_s, u"2023-12-31"_s, u"1"_s, u""_s, u"100"_s}});
}

struct GridFixture : testing::Test
{
    ScriptedUi Ui;
    // Declared before Grid, so it is destroyed after the grid that points to it.
    std::unique_ptr<TSelectQuery> Query = Contractors();
    SelectResultGrid Grid{Ui};

    // Also called again after Query has been replaced, since the grid would otherwise keep
    // pointing to the result that is gone.
    void Load()
    {
        Grid.Query = Query.get();
        Grid.KeyColumnId = 1;
        Grid.LoadResult();
    }
    // Takes a position among the visible columns, not a column id: with the key hidden, position 0
    // is column 2.
    QStringList Column(int listColumn) const
    {
        QStringList out;
        for (int i = 0; i < Grid.RowCount(); ++i)
            out.append(Grid.CellText(i, listColumn).toString());
        return out;
    }
};

TEST_F(GridFixture, LoadWritesDisplayTextsOnceAndHidesTheKeyColumn)
{
    Grid.FillColumnDecimals(-1, 6);
    Load();
    // The key column is left out, so list position 1 is the amount and position 2 the date.
    ASSERT_EQ(Grid.VisibleColumnIds, (std::vector<int>{2, 3, 4, 5, 6, 7}));
    // A stored amount keeps its own decimals and gets grouping.
    EXPECT_EQ(Grid.CellText(0, 1), FloatToText(1234.5, 1, true, false));
    // The empty date shows empty, and its value text is empty from now on.
    EXPECT_EQ(Grid.CellText(1, 2), u"");
    EXPECT_EQ(Query->Result().GetRecord(1)->Value(3), u"");
    EXPECT_EQ(Grid.CellText(0, 2), DateToStr(EncodeDate(2024, 3, 1), FormatSettingsFromLocale()));
    EXPECT_EQ(Grid.CellText(0, 3), YesNoText(true));
    // The line break within the stored note becomes a single space, so the cell stays on one line.
    EXPECT_EQ(Grid.CellText(0, 4), u"a b");
    // Without formatting the value text shows.
    EXPECT_EQ(Grid.CellText(0, 5), u"10");

    Grid.FillColumnDecimals(2, 6);
    // The display texts are written when the rows are built, so new decimals show only after a
    // refresh.
    Grid.Refresh(true);
    EXPECT_EQ(Grid.CellText(0, 1), FloatToText(1234.5, 2, true, false));
}

TEST_F(GridFixture, LocalSortComparesByTypeAndCarriesSelectionAndNumbers)
{
    Grid.LocalSort = true;
    Grid.ShowKeyColumn = true;
    // The running numbers take the place of the key in the first cell: after the sort the keys run
    // 2, 1, 3 while that cell still reads 1, 2, 3.
    Grid.RowNumbers = true;
    Load();
    Grid.SelectRow(1); // key 2, count 9
    // The row with key 2 has the smallest count, 9, so the ascending sort moves it to row 0 and
    // its selection goes with it.
    Grid.SortByColumn(7);
    EXPECT_EQ(Column(7 - 1), (QStringList{u"9"_s, u"10"_s, u"100"_s})); // numbers, not texts
    EXPECT_EQ(Column(0), (QStringList{u"1"_s, u"2"_s, u"3"_s}));        // running numbers
    EXPECT_TRUE(Grid.IsRowSelected(0));
    EXPECT_EQ(Grid.SelectedKey(0), 2);
    // Sorting by the same column again turns the order round, which takes the selected row to the
    // end.
    Grid.SortByColumn(7);
    EXPECT_EQ(Column(6), (QStringList{u"100"_s, u"10"_s, u"9"_s}));
    EXPECT_TRUE(Grid.IsRowSelected(2));
    // Ordinal order goes by character code: "<" is 0x3C, "A" is 0x41 and "Ż" is U+017B.
    Grid.SortByColumn(2); // texts: ordinal, case-sensitive
    EXPECT_EQ(Column(1), (QStringList{u"<b>&\"x"_s, u"Alfa"_s, u"Żabka"_s}));
}

TEST_F(GridFixture, ModelFollowsTheGrid)
{
    Grid.LocalSort = true;
    Grid.CheckBoxes = true;
    // Created before Load, while the grid is still empty, so the row count checked below shows
    // that the model follows a later load.
    SelectResultModel model(Grid);
    Load();
    EXPECT_EQ(model.rowCount(), 3);
    EXPECT_EQ(model.columnCount(), 6);
    // The tick is set on "Alfa" in row 2. Sorting by name moves that row to 1, and the tick is
    // found there, still under key 3.
    EXPECT_TRUE(model.setData(model.index(2, 0), Qt::Checked, Qt::CheckStateRole));
    Grid.SortByColumn(2);
    EXPECT_EQ(model.index(1, 0).data().toString(), u"Alfa");
    EXPECT_EQ(model.index(1, 0).data(Qt::CheckStateRole).toInt(), Qt::Checked);
    EXPECT_EQ(Grid.CheckedKey(0), 3);
}

TEST_F(GridFixture, CurrencySumsAreExact)
{
    Query = MakeQuery({{1, 2, u"Id"_s}, {3, 5, u"Kwota"_s}, {4, 4, u"Liczba"_s}},
                      {{u"1"_s, u"1000000000000.0001"_s, u"0.1"_s},
                       {u"2"_s, u"0.0002"_s, u"0.2"_s},
                       {u"3"_s, u"-0.0001"_s, u"0.3"_s}});
    Grid.SumsVisible = true;
    Load();
    ASSERT_EQ(Grid.SumCells.size(), 1u); // only Currency columns by default
    // With true only the selected rows are summed; none is selected yet, so the sum is 0.
    EXPECT_EQ(Grid.CurrencyColumnSum(3, true).Raw(), 0);
    Grid.SelectAll();
    // 10^12 + 0.0003 - 0.0001 in ten-thousandths, no double on the way.
    EXPECT_EQ(Grid.CurrencyColumnSum(3, true).Raw(), 10000000000000003 - 1);
    EXPECT_EQ(Grid.SumCells[0].Text,
              CurrencyToText(Currency::FromRaw(10000000000000002), 2, true, false));

    // A column refused by the handler shows a dash in place of its sum.
    Grid.OnSumColumn = [](int, bool& allow) { allow = false; };
    Grid.UpdateSums();
    EXPECT_EQ(Grid.SumCells[0].Text, u"-");
}

// A sum of the selected rows past the reach shows as unreadable; a selection within it as summed.
TEST_F(GridFixture, ASumPastTheReachShowsAsUnreadable)
{
    // 922337203685477.5807 is INT64_MAX in ten-thousandths, the largest amount there is, so adding
    // the second row to the first overflows.
    Query = MakeQuery({{1, 2, u"Id"_s}, {3, 5, u"Kwota"_s}}, {{u"1"_s, u"922337203685477.5807"_s},
                                                              {u"2"_s, u"922337203685477.5807"_s},
                                                              {u"3"_s, u"-1"_s}});
    Grid.SumsVisible = true;
    Load();
    ASSERT_EQ(Grid.SumCells.size(), 1u);
    struct Case
    {
        std::vector<int> Rows;
        QString Text;
    };
    // Taking 1 away means 10000 less in ten-thousandths, which is within the range again.
    const Case cases[] = {
        {{0, 1}, QString::fromUtf16(kUnreadableCell)},
        {{0, 2}, CurrencyToText(Currency::FromRaw(INT64_MAX - 10000), 2, true, false)},
        {{0}, CurrencyToText(Currency::FromRaw(INT64_MAX), 2, true, false)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Rows.size());
        // Each case starts from an empty selection; otherwise the rows of the case before would be
        // summed too.
        Grid.UnselectAll();
        for (int row : c.Rows)
            Grid.AddRowToSelection(row);
        Grid.UpdateSums();
        EXPECT_EQ(Grid.SumCells[0].Text, c.Text);
    }
}

// A stored amount past the reach is no 0: every sum over it is unreadable, the other sums are made.
TEST_F(GridFixture, AStoredAmountPastTheReachIsNoZero)
{
    Query = MakeQuery({{1, 2, u"Id"_s}, {3, 5, u"Kwota"_s}},
                      {{u"1"_s, u"99999999999999999999"_s}, {u"2"_s, u"1"_s}, {u"3"_s, u"2.5"_s}});
    Grid.SumsVisible = true;
    Load();
    ASSERT_EQ(Grid.SumCells.size(), 1u);
    struct Case
    {
        std::vector<int> Rows;
        QString Text;
    };
    // One amount out of range spoils the sum even beside the readable 2.5. Without it, 1 + 2.5
    // makes 35000 ten-thousandths.
    const Case cases[] = {
        {{0}, QString::fromUtf16(kUnreadableCell)},
        {{0, 2}, QString::fromUtf16(kUnreadableCell)},
        {{1, 2}, CurrencyToText(Currency::FromRaw(35000), 2, true, false)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Rows.size());
        Grid.UnselectAll();
        for (int row : c.Rows)
            Grid.AddRowToSelection(row);
        Grid.UpdateSums();
        EXPECT_EQ(Grid.SumCells[0].Text, c.Text);
    }
    // With false the selection does not matter: the first row is summed too, so the call throws
    // instead of returning a partial sum.
    EXPECT_THROW(Grid.CurrencyColumnSum(3, false), ERangeError);

    struct TextCase
    {
        QString Text;
        std::int64_t Raw; // INT64_MIN: refused
    };
    // The two markers and INT64_MIN stand for refusals, each with its own message. No accepted
    // text in the table has such a value, so they cannot be mistaken for results.
    constexpr std::int64_t kNoNumber = INT64_MIN + 1;
    constexpr std::int64_t kTooPrecise = INT64_MIN + 2;
    // The exponent is applied before the decimals are counted: "0.00001e1" is 0.0001 and reads as
    // 1, while "123456e-5" is 1.23456 and has a fifth decimal, so it is refused. An empty text
    // reads as 0.
    const TextCase texts[] = {
        {u"1e3"_s, 10000000},
        // Four decimals an amount holds, zeros past them aside; a digit past them is refused,
        // never rounded away.
        {u"1.23450000"_s, 12345},
        {u"-0.0001"_s, -1},
        {u"12345e-4"_s, 12345},
        {u"0.00001e1"_s, 1},
        {u"1.23456789"_s, kTooPrecise},
        {u"0.000049"_s, kTooPrecise},
        {u"-0.00005"_s, kTooPrecise},
        {u"1e-5"_s, kTooPrecise},
        {u"123456e-5"_s, kTooPrecise},
        {u"0.5E-4"_s, kTooPrecise},
        {u""_s, 0},
        {u"1e30"_s, INT64_MIN},
        {u"-1e30"_s, INT64_MIN},
        {u"1e400"_s, INT64_MIN},
        {u"99999999999999999999"_s, INT64_MIN},
        {u"2.5E-1"_s, 2500},
        // No number: refused as past the reach is, never 0 nor its leading digits.
        {u"abc"_s, kNoNumber},
        {u"12a"_s, kNoNumber},
        {u"1.2.3"_s, kNoNumber},
        {u"-"_s, kNoNumber},
        {u"."_s, kNoNumber},
        {u"1e"_s, kNoNumber},
        {u" 12"_s, kNoNumber},
        {u"12,5"_s, kNoNumber},
        {QString::fromUtf16(kUnreadableCell), kNoNumber},
    };
    for (const TextCase& t : texts) {
        SCOPED_TRACE(t.Text.toStdString());
        if (t.Raw == INT64_MIN || t.Raw == kNoNumber || t.Raw == kTooPrecise) {
            try {
                SelectResultGrid::AmountOfText(t.Text);
                // Reached only when the text was read without an exception, which is a failure for
                // these cases.
                ADD_FAILURE() << "read";
            } catch (const ERangeError& e) {
                EXPECT_EQ(e.Message(),
                          t.Raw == kNoNumber     ? SelectResultGrid::NoAmountMessage(t.Text)
                          : t.Raw == kTooPrecise ? SelectResultGrid::TooPreciseAmountMessage(t.Text)
                                                 : Currency::OutOfRangeMessage());
            }
        } else {
            EXPECT_EQ(SelectResultGrid::AmountOfText(t.Text).Raw(), t.Raw);
        }
    }
}

// A stored amount that is no number shows as unreadable, as one past the reach does, and every
// sum over it is unreadable too; the other rows' amounts and sums are what they are.
TEST_F(GridFixture, AStoredAmountThatIsNoNumberIsNoZero)
{
    EXPECT_EQ(SelectResultGrid::NoAmountMessage(u"abc"),
              u"Zapisana kwota „abc” nie jest liczbą."_s);
    const QString unreadable = QString::fromUtf16(kUnreadableCell);
    // The first three rows cannot be read, for two different reasons; the empty amount in the last
    // row is no error.
    Query = MakeQuery({{1, 2, u"Id"_s}, {3, 5, u"Kwota"_s}}, {{u"1"_s, u"abc"_s},
                                                              {u"2"_s, u"12a"_s},
                                                              {u"3"_s, u"99999999999999999999"_s},
                                                              {u"4"_s, u"1"_s},
                                                              {u"5"_s, u"2.5"_s},
                                                              {u"6"_s, u""_s}});
    Grid.SumsVisible = true;
    // With -1 an amount shows the decimals it was stored with, with 2 it shows at least two. The
    // unreadable rows and the sums must come out the same both ways.
    for (const int decimals : {-1, 2}) {
        SCOPED_TRACE(decimals);
        Grid.FillColumnDecimals(decimals, 1);
        Load();
        // Under -1 the stored 1 shows no decimals and 2.5 shows one. The empty amount shows as
        // empty, not as a zero.
        EXPECT_EQ(Column(0),
                  (QStringList{unreadable, unreadable, unreadable,
                               FloatToText(1, decimals < 0 ? 0 : 2, true, false),
                               FloatToText(2.5, decimals < 0 ? 1 : 2, true, false), QString()}));
        ASSERT_EQ(Grid.SumCells.size(), 1u);
        struct Case
        {
            std::vector<int> Rows;
            QString Text;
        };
        // The last case takes in the empty amount, which adds nothing: 1 + 2.5 + 0 is 35000
        // ten-thousandths.
        const Case cases[] = {
            {{0}, unreadable},
            {{1}, unreadable},
            {{1, 3, 4}, unreadable},
            {{0, 1, 2, 3, 4, 5}, unreadable},
            {{3, 4, 5}, CurrencyToText(Currency::FromRaw(35000), 2, true, false)},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.Rows.size());
            Grid.UnselectAll();
            for (int row : c.Rows)
                Grid.AddRowToSelection(row);
            Grid.UpdateSums();
            EXPECT_EQ(Grid.SumCells[0].Text, c.Text);
        }
        // Summed through the window's rule of which rows count, alike.
        Grid.OnSumValue = [](const TSelectRecord&, int, bool& include) { include = true; };
        Grid.SelectAll();
        Grid.UpdateSums();
        EXPECT_EQ(Grid.SumCells[0].Text, unreadable);
        EXPECT_THROW(Grid.CurrencyColumnSum(3, false), ERangeError);
        // Removed so that the second pass over the decimals starts without a handler again.
        Grid.OnSumValue = nullptr;
    }
}

// A stored amount with more decimals than the list shows is shown whole, or unreadable where an
// amount cannot hold them, and so is every sum over it then: never rounded to what looks like a
// figure.
TEST_F(GridFixture, AStoredAmountWithMoreDecimalsThanShownIsNeverRounded)
{
    EXPECT_EQ(SelectResultGrid::TooPreciseAmountMessage(u"1.23456789"),
              u"Zapisana kwota „1.23456789” ma więcej niż cztery miejsca po przecinku."_s);
    const QString unreadable = QString::fromUtf16(kUnreadableCell);
    // The first two amounts have digits other than zero past the fourth decimal, which an amount
    // cannot hold. The other three fit, some with more decimals than the list is told to show.
    Query = MakeQuery({{1, 2, u"Id"_s}, {3, 5, u"Kwota"_s}}, {{u"1"_s, u"1.23456789"_s},
                                                              {u"2"_s, u"0.000049"_s},
                                                              {u"3"_s, u"1.234"_s},
                                                              {u"4"_s, u"1.5"_s},
                                                              {u"5"_s, u"1234.0001"_s}});
    const NumberSeparators separators = LocaleNumberSeparators();
    // In one pass: where the thousands go by a comma (the C locale) a second replace would take
    // them for the decimal comma.
    const auto amount = [&](const char16_t* text) {
        QString shown;
        for (const QChar c : QString::fromUtf16(text))
            shown += c == u' ' ? separators.Thousand : c == u',' ? separators.Decimal : c;
        return shown;
    };
    struct Case
    {
        int Decimals;
        QStringList Shown;
    };
    // The number of decimals is a minimum, not a limit: with 2, the stored 1.5 is padded to 1,50
    // while 1.234 keeps its third digit, and with 0, the 1.5 still shows as 1,5.
    const Case cases[] = {
        {2, {unreadable, unreadable, amount(u"1,234"), amount(u"1,50"), amount(u"1 234,0001")}},
        {4, {unreadable, unreadable, amount(u"1,2340"), amount(u"1,5000"), amount(u"1 234,0001")}},
        {0, {unreadable, unreadable, amount(u"1,234"), amount(u"1,5"), amount(u"1 234,0001")}},
    };
    Grid.SumsVisible = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Decimals);
        Grid.FillColumnDecimals(c.Decimals, 1);
        Load();
        EXPECT_EQ(Column(0), c.Shown);
        ASSERT_EQ(Grid.SumCells.size(), 1u);
        Grid.SelectAll();
        Grid.UpdateSums();
        // All rows are selected, among them the two that cannot be read, so there is no sum to
        // show.
        EXPECT_EQ(Grid.SumCells[0].Text, unreadable);
        Grid.UnselectAll();
        // Rows 2 and 3 give 1.234 + 1.5 = 2.734, which is 27340 ten-thousandths.
        Grid.AddRowToSelection(2);
        Grid.AddRowToSelection(3);
        Grid.UpdateSums();
        // The sum of readable amounts, in grosze as every sum of the lists.
        EXPECT_EQ(Grid.SumCells[0].Text, CurrencyToText(Currency::FromRaw(27340), 2, true, false));
    }
}

TEST_F(GridFixture, SumCellsFollowTypesAndColumns)
{
    Grid.SumsVisible = true;
    // Each bit stands for a column type by its number: type 5 is the amount and type 2 the count.
    // The key is of type 2 as well.
    Grid.SumTypes = (1u << 5) | (1u << 2);
    const auto ids = [&] {
        std::vector<int> out;
        for (const auto& cell : Grid.SumCells)
            out.push_back(cell.SumColumnId);
        return out;
    };
    Load();
    EXPECT_EQ(ids(), (std::vector<int>{3, 7})); // the hidden key column gets none
    // An empty set with 7 put in narrows the sums to that column id, so the amount loses its cell
    // though its type is still allowed.
    Grid.SumColumns = TLargeSet();
    Grid.SumColumns.Include(7);
    Grid.Refresh(true);
    EXPECT_EQ(ids(), (std::vector<int>{7}));
    Grid.SelectAll();
    // 10 + 9 + 100. SelectAll brings the sums up to date by itself, with no call to UpdateSums.
    EXPECT_EQ(Grid.SumCells[0].Text, u"119");
    // Refusing here stops the summing as a whole, where OnSumColumn refuses a single column.
    Grid.OnBeforeSums = [](bool& allow) { allow = false; };
    Grid.UpdateSums();
    EXPECT_EQ(Grid.SumCells[0].Text, u"-");
}

TEST_F(GridFixture, SelectionByKeyAndRefreshKeepsIt)
{
    Load();
    Grid.SelectByKey(3);
    EXPECT_EQ(Grid.SelectedCount(), 1);
    EXPECT_EQ(Grid.SelectedKey(0), 3);
    // An index past the selection gives key 0, or a null record, instead of failing.
    EXPECT_EQ(Grid.SelectedKey(1), 0);
    EXPECT_EQ(Grid.SelectedRecord(5), nullptr);
    Grid.Refresh(true);
    EXPECT_EQ(Grid.SelectedKey(0), 3);
    // Removing a row takes its record out of the query's result too, not just out of the view.
    Grid.RemoveRecord(Grid.RowRecord(0));
    EXPECT_EQ(Grid.RowCount(), 2);
    EXPECT_EQ(Query->Result().GetRecordCount(), 2);
}

// A filter window matching one text.
class EqualsFilter : public TListFilterWindow
{
public:
    explicit EqualsFilter(QString text, bool active = true)
        : FText(std::move(text)), FActive(active)
    {}
    bool IsActive() const override { return FActive; }
    void SetActive(bool active) override { FActive = active; }
    void SetLocked(bool) override {}
    void SetFilterText(const QString& text) override
    {
        FText = text;
        // Setting a text also switches the filter on, while Reset switches it off and leaves the
        // text as it is.
        FActive = true;
    }
    void Reset() override { FActive = false; }
    void SetCaption(const QString&) override {}
    void TakeValues(std::function<QStringList()>) override {}
    // Compares exactly and takes no account of FActive, so leaving out inactive filters is the
    // grid's part.
    bool Matches(QStringView text) const override { return text == FText; }

private:
    QString FText;
    bool FActive;
};

TEST_F(GridFixture, FilterGroups)
{
    struct Case
    {
        const char* Name;
        std::vector<std::tuple<int, QString, int, bool>> Filters; // column, text, group, active
        QStringList Keys;
    };
    // The rows are 1: "Żabka" and 10, 2: "<b>&\"x" and 9, 3: "Alfa" and 100. With "Żabka" and 100
    // in group 2, rows 1 and 3 match one filter each and stay, while row 2 matches none and goes.
    // With "Alfa" and 100, row 3 matches both and goes as well.
    const Case cases[] = {
        {"group 0 hides what fails", {{7, u"9"_s, 0, true}}, {u"2"_s}},
        {"group 1 needs one match",
         {{7, u"9"_s, 1, true}, {7, u"10"_s, 1, true}},
         {u"1"_s, u"2"_s}},
        {"group 2 needs exactly one",
         {{2, u"Żabka"_s, 2, true}, {7, u"100"_s, 2, true}},
         {u"1"_s, u"3"_s}},
        {"group 2 hides two matches", {{2, u"Alfa"_s, 2, true}, {7, u"100"_s, 2, true}}, {}},
        {"inactive group 2 does not count",
         {{2, u"Alfa"_s, 2, true}, {7, u"100"_s, 2, false}},
         {u"3"_s}},
        {"group 0 wins over groups", {{7, u"9"_s, 0, true}, {2, u"<b>&\"x"_s, 1, true}}, {u"2"_s}},
        {"group 1 without a match hides", {{7, u"10"_s, 0, true}, {2, u"Alfa"_s, 1, true}}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // A new grid for each case, since filters added to a shared one would pile up.
        SelectResultGrid grid(Ui);
        grid.Query = Query.get();
        grid.KeyColumnId = 1;
        std::vector<std::unique_ptr<EqualsFilter>> windows;
        for (const auto& [column, text, group, active] : c.Filters) {
            // The grid is given a reference to the filter. Holding each one by pointer keeps its
            // address the same when the vector grows.
            windows.push_back(std::make_unique<EqualsFilter>(text, active));
            grid.AddFilter(column, 0, *windows.back(), group);
        }
        grid.LoadResult();
        QStringList keys;
        for (int i = 0; i < grid.RowCount(); ++i)
            keys.append(grid.RowRecord(i)->Value(0));
        EXPECT_EQ(keys, c.Keys);
    }
}

// A filter window holding fixed values, bound to the grid as the list windows bind theirs.
class ValuesFilter : public TListFilterBaseFrame
{
public:
    explicit ValuesFilter(QStringList values) : Values(std::move(values)) {}
    bool GetChecked() const override { return true; }
    void SetChecked(bool) override {}
    unsigned GetValueCount() const override { return unsigned(Values.size()); }
    QString GetValue(unsigned i) const override { return Values.at(i); }
    unsigned GetExcludedCount() const override { return 0; }
    QString GetExcludedValue(unsigned) const override { return {}; }
    void SetLocked(bool) override {}
    QString GetDescription() const override { return {}; }
    void SetDescription(const QString&) override {}
    void LoadValues(const TSelectResult&, int) override {}
    void SetValue(const QString&) override {}
    void ClearValue() override {}

    QStringList Values;
};

// Non-text kinds and date columns compare stored texts; the shown texts would not parse or
// would differ.
TEST_F(GridFixture, FilterKindsMatchThroughTheGrid)
{
    // "ALFA" finds "Alfa", so text matching ignores case. The date range has its bounds in reverse
    // order and still takes in 2024-03-01, while the zero date of row 2 and the last day of 2023
    // fall outside it.
    struct Case
    {
        int Column;
        int Kind;
        QStringList Values;
        QStringList Keys;
    } cases[] = {
        {2, lfkText, {u"ALFA"_s}, {u"3"_s}},
        {7, lfkInteger, {u"10"_s}, {u"1"_s}},
        {3, lfkDecimal, {u"1234.5"_s}, {u"1"_s}},
        {5, lfkBoolean, {u"0"_s}, {u"2"_s}},
        {5, lfkBoolean, {u"1"_s}, {u"1"_s, u"3"_s}},
        {4, lfkDate, {u"2023-12-31"_s}, {u"3"_s}},
        {4, lfkText, {u"2024-03-01"_s}, {u"1"_s}},
        {4, lfkDateRange, {u"2024-12-31"_s, u"2024-01-01"_s}, {u"1"_s}},
        // a column the result lacks lets every row through
        {99, lfkText, {u"x"_s}, {u"1"_s, u"2"_s, u"3"_s}},
    };
    for (const Case& c : cases) {
        // Puts column and kind into one number, as column 4 occurs with several kinds.
        SCOPED_TRACE(c.Column * 100 + c.Kind);
        SelectResultGrid grid(Ui);
        grid.Query = Query.get();
        grid.KeyColumnId = 1;
        ValuesFilter window(c.Values);
        GridFilterBinding binding(window);
        grid.AddFilter(c.Column, c.Kind, binding, 0);
        grid.LoadResult();
        QStringList keys;
        for (int i = 0; i < grid.RowCount(); ++i)
            keys.append(grid.RowRecord(i)->Value(0));
        // Sorted, so the comparison does not depend on the order of the grid's rows.
        keys.sort();
        EXPECT_EQ(keys, c.Keys);
    }
}

// The header filters are the header multi-value windows, picking through one picker.
struct HeaderFixture : GridFixture
{
    TListMultifilterPickerWnd Picker;

    HeaderFixture()
    {
        // Set before a test calls Load, because the grid makes its header filters while loading,
        // one for each column that may have one.
        Grid.HeaderFiltersEnabled = true;
        Grid.CreateHeaderFilter = [this] { return MakeHeaderFilter(Picker, Ui); };
    }
    static TListHeaderMultifilterWnd& Window(const SelectResultGrid& grid, int column)
    {
        auto* binding = dynamic_cast<GridFilterBinding*>(grid.HeaderFilterFor(column));
        EXPECT_NE(binding, nullptr);
        // A cast to a reference throws std::bad_cast when the window is of another class, so a
        // wrong kind of filter ends the test.
        return dynamic_cast<TListHeaderMultifilterWnd&>(binding->Window());
    }
    // Ticks exactly the given values, as the picker does on OK.
    static void Tick(TListHeaderMultifilterWnd& window, const QStringList& ticked)
    {
        window.LoadPendingValues(); // as the button does before the picker opens
        for (int i = 0; i < window.Values.Count(); ++i)
            window.Values.Item(i)->Checked = ticked.contains(window.Values.Item(i)->Name);
        // The ticks were written straight into the items, so the groups are split anew before the
        // change is announced; FireChange then makes the grid filter its rows again.
        window.Values.SplitByState();
        window.UpdateGlyph();
        window.FireChange();
    }
    static QStringList Names(TListHeaderMultifilterWnd& window)
    {
        // The values are read only on demand, so without this the list could still be empty or out
        // of date.
        window.LoadPendingValues();
        QStringList out;
        for (int i = 0; i < window.Values.Count(); ++i)
            out.append(window.Values.Item(i)->Name);
        return out;
    }
};

TEST_F(HeaderFixture, HeaderFiltersFollowTheColumnsAndFilterByValue)
{
    Grid.NoHeaderFilterColumns.Include(6);
    Load();
    EXPECT_EQ(Grid.HeaderFilterCount(), 5); // not the key, not column 6
    TListHeaderMultifilterWnd& names = Window(Grid, 2);
    EXPECT_EQ(names.GetDescription(), u"Nazwa:");
    // The picker's values come sorted, although "Żabka" is the first row of the result.
    EXPECT_EQ(Names(names), (QStringList{u"<b>&\"x"_s, u"Alfa"_s, u"Żabka"_s}));
    Tick(names, {u"Alfa"_s});
    ASSERT_EQ(Grid.RowCount(), 1);
    EXPECT_EQ(Grid.RowRecord(0)->Value(1), u"Alfa");
    // A filtering header filter reads the values at once on reload and keeps its ticks.
    Grid.Refresh(true);
    ASSERT_EQ(Grid.RowCount(), 1);
    // "<b>&\"x" and "Żabka" are still known as excluded, so the values were read from the whole
    // result and not just from the one row that passes.
    EXPECT_EQ(names.GetExcludedCount(), 2u);

    // Hiding a column takes its header filter away along with its effect, so all three rows
    // return.
    Grid.HiddenColumns.Include(2);
    Grid.Refresh(true);
    EXPECT_EQ(Grid.HeaderFilterFor(2), nullptr);
    EXPECT_EQ(Grid.RowCount(), 3);
}

TEST_F(HeaderFixture, FiltersTextRoundTripsAndWritesTheShorterList)
{
    std::vector<QStringList> rows;
    // Gives thirteen different names: one with markup characters to test the escaping, then v01 to
    // v12, padded to two digits.
    for (int i = 0; i < 13; ++i)
        rows.push_back(
            {QString::number(i + 1), i == 0 ? u"<b>&\"x"_s : u"v%1"_s.arg(i, 2, 10, QChar(u'0'))});
    Query = MakeQuery({{1, 2, u"Id"_s}, {2, 6, u"Nazwa"_s}}, rows);
    Load();
    TListHeaderMultifilterWnd& f = Window(Grid, 2);
    // Three values are ticked and ten are not, so the ticked ones are the shorter list and are
    // written with positive="1". The rows attribute keeps the number of all values, 13.
    Tick(f, {u"<b>&\"x"_s, u"v01"_s, u"v02"_s});
    const QByteArray text = Grid.GetFiltersText();
    EXPECT_EQ(text, "<filters>\r\n<filter column=\"2\" rows=\"13\" positive=\"1\" >\r\n"
                    "<value>&lt;b&gt;&amp;&quot;x</value>\r\n<value>v01</value>\r\n"
                    "<value>v02</value>\r\n</filter>\r\n</filters>\r\n");
    EXPECT_EQ(Grid.RowCount(), 3);

    // Ten checked, three unchecked: the unchecked ones go out.
    QStringList ten = Names(f);
    for (const QString& v : {u"v10"_s, u"v11"_s, u"v12"_s})
        ten.removeAll(v);
    Tick(f, ten);
    const QByteArray negative = Grid.GetFiltersText();
    EXPECT_TRUE(negative.contains("rows=\"13\" positive=\"0\""));

    // Another grid over the same data restores both states.
    for (const QByteArray& saved : {text, negative}) {
        SelectResultGrid other(Ui);
        other.Query = Query.get();
        other.KeyColumnId = 1;
        other.HeaderFiltersEnabled = true;
        // The factory is shared, so the filters of both grids open the same picker.
        other.CreateHeaderFilter = Grid.CreateHeaderFilter;
        other.LoadResult();
        // Applied after the load, when the header filters exist and have values to match against.
        other.SetFiltersText(saved);
        EXPECT_EQ(other.GetFiltersText(), saved);
        // The first text lists three ticked values and the second three unticked ones, which
        // leaves 10 of 13 rows.
        EXPECT_EQ(other.RowCount(), saved == text ? 3 : 10);
    }
}

TEST_F(HeaderFixture, BadFiltersTextsChangeNothing)
{
    Load();
    // A filter is set first so that a text which merely cleared the filters would be noticed as
    // well.
    Tick(Window(Grid, 7), {u"9"_s});
    const QByteArray before = Grid.GetFiltersText();
    // The entries of the last text ask for 10 where 9 is ticked, so any of them taking effect
    // would change both the text and the row shown.
    const QByteArray texts[] = {
        "",
        "<filters>",
        "not xml",
        "<!DOCTYPE filters [<!ENTITY e \"9\">]><filters><filter column=\"7\" rows=\"3\" "
        "positive=\"1\"><value>&e;</value></filter></filters>",
        // rows below the number of values, a missing attribute, an unknown column
        "<filters><filter column=\"7\" rows=\"0\" positive=\"1\"><value>10</value></filter>"
        "<filter column=\"7\" rows=\"3\"><value>10</value></filter>"
        "<filter column=\"99\" rows=\"3\" positive=\"1\"><value>10</value></filter></filters>",
    };
    for (const QByteArray& t : texts) {
        SCOPED_TRACE(t.constData());
        Grid.SetFiltersText(t);
        EXPECT_EQ(Grid.GetFiltersText(), before);
        EXPECT_EQ(Grid.RowCount(), 1);
    }
}

TEST(FloatToCsvText, PlainDecimals)
{
    // Neither an exponent nor grouping may appear: 1.5E-5 is written out as 0,000015 and 1E20 with
    // all its zeros. The digits are the fewest that stand for the value, so 0.1 does not grow a
    // tail.
    const std::pair<double, const char*> cases[] = {
        {1234.5, "1234,5"},
        {-1234.5, "-1234,5"},
        {1.5E-5, "0,000015"},
        {-1.5E-5, "-0,000015"},
        {1E20, "100000000000000000000"},
        {0, "0"},
        {0.1, "0,1"},
        {123456789012345.0, "123456789012345"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(SelectResultGrid::FloatToCsvText(value, ','), text) << value;
    EXPECT_EQ(SelectResultGrid::FloatToCsvText(2.25, '.'), "2.25");
}

TEST_F(GridFixture, CsvLinesByTypeAndSelection)
{
    Query = MakeQuery(
        {{1, 2, u"Id"_s},
         {2, 6, u"Nazwa"_s},
         {3, 4, u"Liczba"_s},
         {4, 7, u"Kiedy"_s},
         {5, 1, u"Flaga"_s},
         {6, 9, u"Godzina"_s}},
        {{u"1"_s, u"<b>&\"x"_s, u"1.5e-5"_s, u"2024-03-01 13:05:09"_s, u"1"_s, u"13:05:09"_s},
         {u"2"_s, u"Łódź; \"a\""_s, u"-1234.5"_s, u""_s, u"0"_s, u""_s}});
    // Hides the name in the list, which must not keep it out of the export.
    Grid.HiddenColumns.Include(2);
    Load();
    TSelectResultFrameCsvSettings settings;
    settings.Separator = ';';
    settings.DecimalChar = ',';
    // The format names only a date, yet the date with time in column 4 is written with its time
    // and milliseconds.
    settings.DateFormat = u"yyyy-mm-dd"_s;
    settings.Charset = textcodec::kUtf8Charset;
    QByteArrayList lines;
    Grid.ExportCsv(lines, settings);
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0], "Id;Nazwa;Liczba;Kiedy;Flaga;Godzina"); // hidden and key columns too
    // A text with quotes is put in quotes and its own are doubled. The number 1.5e-5 is written
    // out with the decimal comma.
    EXPECT_EQ(lines[1], "1;\"<b>&\"\"x\";0,000015;2024-03-01 13:05:09.000;1;13:05:09.000");
    // The name here contains the separator and so needs quotes too. An empty date with time is
    // written as day zero, 1899-12-30, and an empty time as midnight.
    EXPECT_EQ(lines[2],
              QString(u"2;\"Łódź; \"\"a\"\"\";-1234,5;1899-12-30 00:00:00.000;0;00:00:00.000"_s)
                  .toUtf8());

    settings.SelectedOnly = true;
    // Emptied so that the count below covers the second export alone.
    lines.clear();
    Grid.ExportCsv(lines, settings);
    // Nothing is selected, so only the header line is left.
    EXPECT_EQ(lines.size(), 1);
}

} // namespace
