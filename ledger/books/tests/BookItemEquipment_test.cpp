// "Dodaj do wyposażenia...": which answers store the entry and the equipment item, and what the
// stored item takes over from the entry.
#include "BookItemEquipment.h"
#include "BookTestSupport.h"
#include "BookWndLogic.h"

#include "AppSettings.h"
#include "Book.h"
#include "BookItem.h"
#include "EquipmentRecord.h"

#include <gtest/gtest.h>

using namespace Lgdataspace;
using namespace Qt::StringLiterals;

namespace {

// Both questions are compared word for word with what the user was asked, so a change of wording
// in the program has to be repeated here.
const QString kSalesQuestion =
    u"Wygląda na to, że ten wpis do księgi odnosi się do sprzedaży, a nie do zakupu. Na pewno "
    u"chcesz utworzyć na jego podstawie pozycję ewidencji wyposażenia?"_s;
const QString kStoreQuestion =
    u"Aby utworzyć na podstawie tego wpisu do księgi pozycję w ewidencji wyposażenia, należy go "
    u"najpierw zapisać. Zrobić to teraz?"_s;

class BookItemEquipment : public testing::Test
{
protected:
    static void SetUpTestSuite() { UseBookTestLanguage(); }
    void SetUp() override
    {
        // The order counts: the equipment record must exist in this test's database before the
        // program's shared copy is loaded from it.
        RecreateSettings();
        FBook = MakeStoredBook(2026, 1);
        EnsureEquipmentRecordStored();
        EquipmentRecord().Retrieve(1);
    }

    // The program's copy of the record forgets this test's items, which other tests' databases
    // do not hold.
    void TearDown() override
    {
        TEquipmentRecordItemsList& items = *EquipmentRecord().Items;
        // Deletes from the end, so the index stays valid, until the list is empty.
        while (items.GetCount() > 0)
            items.DeleteItemAt(items.GetCount() - 1);
    }

    // Adds an unstored purchase-like entry to February 2026; its id is still 0. The month's list
    // owns it, so the reference holds only until the entry is deleted from the list. The values
    // are the ones the takeover test expects to find in the equipment item.
    TBookItem& NewEntry(std::uint32_t account)
    {
        TBookItem& item = *FBook->Months->FindMonth(2)->Items->CreateItem();
        item.Account.SetValue(account);
        item.EventDate.SetValue(EncodeDate(2026, 2, 12));
        item.DocumentSeqNo.SetAsString(u"F/12/2026"_s);
        item.EventDescription.SetAsString(u"Drukarka laserowa"_s);
        item.Amount.SetValue(FloatToCurr(899));
        return item;
    }

    // Reads the record afresh from the database instead of asking the shared copy, so it counts
    // what was really stored.
    static int StoredItems()
    {
        TEquipmentRecord record;
        record.Retrieve(1);
        return record.Items->GetActiveCount();
    }

    LedgerDatabase FDb;
    ScriptedUi FUi;
    std::unique_ptr<TBook> FBook;
};

TEST_F(BookItemEquipment, AnswersDecideWhatIsStored)
{
    struct Case
    {
        const char* Name;
        std::uint32_t Account; // 1 sales, 4 purchase of goods
        // Answers in the order they are used up: 6 is Yes and 7 is No.
        std::vector<int> Answers;
        // What the item dialog returns. It has no effect in the rows where a question is declined,
        // since the dialog is not reached there.
        bool ItemConfirmed;
        QStringList Asked;
        bool EntryStored, ItemStored;
    };
    // The third row shows that the two stores are separate: cancelling the item dialog leaves the
    // entry stored. A sale gets one question more than a purchase, and that question comes first.
    const Case cases[] = {
        {"sales declined", 1, {7}, true, {kSalesQuestion}, false, false},
        {"storing declined", 4, {7}, true, {kStoreQuestion}, false, false},
        {"item cancelled", 4, {6}, false, {kStoreQuestion}, true, false},
        {"sales accepted", 1, {6, 6}, true, {kSalesQuestion, kStoreQuestion}, true, true},
        {"purchase", 4, {6}, true, {kStoreQuestion}, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // A fresh script per row keeps the questions and unused answers of one row out of the
        // next.
        ScriptedUi ui;
        for (int answer : c.Answers)
            ui.AnswerMessage(answer);
        // Items stored by earlier rows stay in the database, so the check is on the difference:
        // "sales accepted" goes from 0 to 1 and "purchase" from 1 to 2.
        const int before = StoredItems();
        TBookItem& entry = NewEntry(c.Account);
        bool dialogShown = false;
        const EquipmentFromEntry result =
            AddBookItemToEquipment(entry, ui, [&](TEquipmentRecordItem& item) {
                dialogShown = true;
                EXPECT_EQ(item.Name.GetAsString(), u"Drukarka laserowa"_s);
                // The entry has to be stored before the dialog opens, because the item refers to
                // it by the id that storing gives.
                EXPECT_EQ(item.BookItemId.GetValue(), entry.Id());
                return c.ItemConfirmed;
            });
        QStringList asked;
        for (const auto& question : ui.Questions())
            asked << question.Text;
        EXPECT_EQ(asked, c.Asked);
        EXPECT_TRUE(ui.ScriptUsedUp());
        EXPECT_EQ(result.EntryStored, c.EntryStored);
        EXPECT_EQ(entry.Id() != 0, c.EntryStored);
        EXPECT_EQ(dialogShown, c.EntryStored);
        EXPECT_EQ(result.ItemStored, c.ItemStored);
        EXPECT_EQ(StoredItems(), before + (c.ItemStored ? 1 : 0));
        // An entry that was never stored is taken out of the month, so the following rows do not
        // find it there. The reference is not used after this.
        if (!c.EntryStored)
            FBook->Months->FindMonth(2)->Items->DeleteItem(&entry);
    }
}

TEST_F(BookItemEquipment, TheItemTakesOverTheStoredEntry)
{
    // The first entry is there only to push the second to position 2, which the item must take
    // over as BookItemPos.
    TBookItem& first = NewEntry(4);
    TBookItem& entry = NewEntry(4);
    FBook->Months->RenumberAll();
    first.SetInserted(true);
    entry.SetInserted(true);
    StoreWholeBook(*FBook);
    // The rest of the test relies on the entry having an id, as this is what tells a stored entry
    // from a new one.
    ASSERT_NE(entry.Id(), 0u);
    // A stored entry is not stored again: no question but the item dialog.
    const EquipmentFromEntry result =
        AddBookItemToEquipment(entry, FUi, [](TEquipmentRecordItem& item) {
            item.Name.SetAsString(u"Drukarka HP"_s);
            return true;
        });
    // EntryStored tells whether this call stored the entry, not whether it is stored, so it is
    // false here although the entry has an id.
    EXPECT_FALSE(result.EntryStored);
    EXPECT_TRUE(result.ItemStored);
    EXPECT_TRUE(FUi.Questions().empty());

    TEquipmentRecord record;
    record.Retrieve(1);
    ASSERT_EQ(record.Items->GetActiveCount(), 1);
    const TEquipmentRecordItem& item = *record.Items->GetItem(0);
    // The name given in the dialog wins over the entry's description, while the fields the dialog
    // left alone keep the entry's values.
    EXPECT_EQ(item.Name.GetAsString(), u"Drukarka HP"_s);
    EXPECT_EQ(item.DocumentSeqNo.GetAsString(), u"F/12/2026"_s);
    EXPECT_EQ(item.AcquisitionDate.GetValue(), EncodeDate(2026, 2, 12));
    EXPECT_EQ(item.Price.GetValue(), FloatToCurr(899));
    EXPECT_EQ(item.BookItemId.GetValue(), entry.Id());
    EXPECT_EQ(item.BookItemPos.GetValue(), 2u);
    EXPECT_FALSE(item.Liquidated.GetValue());
    // The program's copy of the record, which the book windows keep in step, knows it too.
    EXPECT_EQ(EquipmentRecord().Items->GetActiveCount(), 1);
}

} // namespace
