// The JPK_V7 record pickers: the rows they show and what "Dalej >>" keeps.
#include "CodeLists.h"
#include "EwBookItem.h"
#include "JpkV7PickerRows.h"
#include "JpkV7ScopeFrm.h"
#include "JpkV7SelectItemsWnd.h"
#include "JpkV7SelectVatRecordsWnd.h"
#include "JpkV7WindowsTestSupport.h"
#include "ListFrameTestSupport.h"
#include "SelectResultFrame.h"
#include "SelectResultGrid.h"

#include <QComboBox>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace Lgdataspace;
using namespace Qt::StringLiterals;

namespace {

// The fixture works on the book that FillJpkV7Book makes for 2027. Its March holds two entries,
// the sale FV/3 at two rates and the purchase ZAK/7, and the row counts and sums below rest on
// them.
class JpkV7Pickers : public RecordListTest
{
protected:
    void SetUp() override
    {
        RecordListTest::SetUp();
        FillJpkV7Book(FBook, 2027);
        std::uint32_t id = 100;
        // Entries and their VAT records get different ids, so a test can tell which of the two a
        // row carries: FV/3 becomes 101 with record 1101, ZAK/7 becomes 102 with record 1102.
        for (TBookItem* item : Entries(3)) {
            item->SetId(++id);
            item->VatRecordObject->SetId(id + 1000);
        }
    }
    // Returns the month's entries in list order. The pointers are borrowed from FBook, so they
    // hold only while the book keeps those entries.
    std::vector<TBookItem*> Entries(int month)
    {
        std::vector<TBookItem*> items;
        TBookItemsList& list = *FBook.Months->FindMonth(month)->Items;
        for (int i = 0; i < list.GetCount(); ++i)
            items.push_back(list.GetItem(i));
        return items;
    }
    TBook FBook;
};

TEST_F(JpkV7Pickers, RowsShowTheEntryTheMarksTheTotalsAndTheRates)
{
    TVatRecord& sale = *Entries(3)[0]->VatRecordObject;
    sale.SalesDocumentOptions.SetValue(1);
    sale.VatQualificationMode.SetValue(2);
    sale.VatQualificationOptions.SetValue(3);
    EXPECT_EQ(JpkV7OtherMarks(sale),
              SalesDocumentMarkersToStr(1) + u" | wykl. sprzed. | wykl. zak."_s);
    // FV/3 has one line at 8% and one at 23%, and the text joins both rates.
    EXPECT_EQ(JpkV7RatesText(sale), u"8 | 23"_s);
    sale.VatQualificationMode.SetValue(1); // the exclusions count only in mode 2
    EXPECT_EQ(JpkV7OtherMarks(sale), SalesDocumentMarkersToStr(1));

    BorrowingContainer<TVatRecord> records;
    for (TBookItem* item : Entries(3))
        records.Add(item->VatRecordObject);
    const TSelectQueryData rows = JpkV7VatRecordRows(records);
    ASSERT_EQ(rows.ColumnIds.size(), 14);
    EXPECT_EQ(rows.ColumnIds[0], "1171");
    EXPECT_NE(rows.ColumnIds[8], rows.ColumnIds[9]); // "Procedury" and "Inne" apart
    // Values is one flat list, 14 cells to a row, so column c of row r sits at r * 14 + c. Below,
    // 14 + 2 is the contractor's name in the second row.
    ASSERT_EQ(rows.Values.size(), 14 * 2);
    EXPECT_EQ(rows.Values[0], "1101");
    EXPECT_EQ(rows.Values[1], "FV/3");
    EXPECT_EQ(rows.Values[14 + 2], QString(u"Dostawca \"Łąka\" & syn"_s).toUtf8());
    // The amounts are sums over both lines of FV/3: net 200 + 100, VAT 16 + 23, gross 300 + 39.
    EXPECT_EQ(rows.Values[10], "300"); // net
    EXPECT_EQ(rows.Values[12], "39");  // VAT
    EXPECT_EQ(rows.Values[13], "339"); // gross

    // An empty list still yields the column ids, only no values.
    const TSelectQueryData items = JpkV7BookItemRows(BorrowingContainer<TBookItem>{});
    EXPECT_EQ(items.ColumnIds[0], "231");
    EXPECT_TRUE(items.Values.isEmpty());
}

TEST_F(JpkV7Pickers, ALumpSumRecordShowsItsEntrysDocumentAndContractor)
{
    // The document number and the contractor are set on the entry and not on its VAT record, so
    // the row has to reach them through the record's entry.
    TEwBookItem entry;
    entry.DocumentSeqNo.SetAsString(u"R/5/2027"_s);
    entry.CustomerObject->Name.SetAsString(u"Kowalska Zofia"_s);
    entry.CustomerObject->VatId.SetAsString(u"5261040828"_s);
    entry.VatRecordObject->SetId(9);
    BorrowingContainer<TVatRecord> records;
    records.Add(entry.VatRecordObject);
    const TSelectQueryData rows = JpkV7VatRecordRows(records);
    ASSERT_EQ(rows.Values.size(), 14);
    EXPECT_EQ(rows.Values[1], "R/5/2027");
    EXPECT_EQ(rows.Values[2], "Kowalska Zofia");
    EXPECT_EQ(rows.Values[3], "5261040828");
}

TEST_F(JpkV7Pickers, DalejKeepsTheCheckedEntriesAndAsksWhenNoneIs)
{
    TJpkV7SelectItemsWnd picker(FUi, FPrinting);
    BorrowingContainer<TBookItem> items;
    for (TBookItem* item : Entries(3))
        items.Add(item);
    // The picker gets the address of the list, and ApplySelection later shortens this same list.
    picker.SetEntries(&items);
    picker.FillResult();
    picker.ReloadResults();
    SelectResultGrid& grid = picker.SelectResultFrame->Grid();
    ASSERT_EQ(grid.RowCount(), 2);
    EXPECT_EQ(grid.CheckedCount(), 2); // every row starts checked
    EXPECT_EQ(picker.windowTitle(), u"JPK-V7M/K - Księgowania do uwzględnienia"_s);

    grid.SetRowChecked(0, false);
    // The id is read while the row is still there, to compare it with the entry that remains.
    const std::uint32_t dropped = grid.RowRecord(0)->GetField(0).GetAsUnsigned();
    picker.BNext->click();
    EXPECT_EQ(picker.result(), 1);
    picker.ApplySelection();
    ASSERT_EQ(items.Count(), 1);
    EXPECT_NE(items.Item(0)->Id(), dropped);

    // None checked: asked; No stays, Yes goes on with nothing.
    picker.FillResult();
    // The list now holds the single entry kept above, so this second pass starts from one row.
    picker.ReloadResults();
    // The first pass left the result at 1. Without the reset, the check after the answer No could
    // not show that the window stayed open.
    picker.setResult(0);
    picker.BUncheckAll->click();
    EXPECT_EQ(grid.CheckedCount(), 0);
    // The answer has to be queued before the click, because the question comes up during it.
    FUi.AnswerMessage(kIdNo);
    picker.BNext->click();
    EXPECT_EQ(picker.result(), 0);
    FUi.AnswerMessage(kIdYes);
    picker.BNext->click();
    EXPECT_EQ(picker.result(), 1);
    picker.ApplySelection();
    EXPECT_EQ(items.Count(), 0);
    EXPECT_TRUE(FUi.Questions().back().Text.startsWith(
        u"Nie zaznaczono żadnych księgowań do uwzględnienia w JPK-V7."_s));
}

TEST(JpkV7ScopeFrame, ListsTheEightScopesInOrder)
{
    TJpkV7ScopeFrame frame;
    // Both ends of the list, index 0 and index 7, are checked along with the count.
    ASSERT_EQ(frame.CBDictionary->count(), 8);
    EXPECT_EQ(frame.CBDictionary->itemText(0), u"ewidencja miesięczna"_s);
    EXPECT_EQ(frame.CBDictionary->itemText(7),
              u"deklaracja kwartalna z ewidencją za ostatni miesiąc"_s);
    frame.SetValue(5);
    EXPECT_EQ(frame.CBDictionary->currentText(), u"ewidencja kwartalna za 2 m-c"_s);
}

} // namespace
