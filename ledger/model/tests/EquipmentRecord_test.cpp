/*
 * Checks how an equipment item is filled from a book entry and how the one equipment record gets
 * into the store. The first test needs no database: it overwrites an item that was already
 * liquidated and looks at what changes and what stays. The second works on a test database, and
 * part of it runs in a child process because the record's first call can happen only once per
 * process. The order inside it matters, since each count of stored objects depends on the calls
 * before it.
 */
#include "EquipmentRecord.h"
#include "ModelTestStore.h"

#include "DateTime.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

using namespace Lgdataspace;
using namespace Qt::StringLiterals;

namespace {

TEST(EquipmentRecord, ItemTakesOverTheEntryAndIsCurrentAgain)
{
    TBookItem entry;
    entry.SetId(812);
    entry.EventDate.SetValue(EncodeDate(2024, 3, 14));
    entry.DocumentSeqNo.SetAsString(u"FV 12/03/2024"_s);
    entry.EventDescription.SetAsString(u"Wiertarka udarowa"_s);
    entry.Amount.SetValue(Currency::FromRaw(4999900));
    entry.ItemPos.SetValue(37);

    TEquipmentRecordItem item;
    // Filling the item must keep its link to the record but clear the liquidation, so the item
    // starts with all of these set.
    item.RecordId.SetValue(1);
    item.Liquidated.SetValue(true);
    item.LiquidationDate.SetValue(EncodeDate(2025, 1, 2));
    item.LiquidationReason.SetAsString(u"zniszczona"_s);
    item.AssignFromBookItem(entry);

    EXPECT_EQ(item.AcquisitionDate.GetValue(), EncodeDate(2024, 3, 14));
    EXPECT_EQ(item.DocumentSeqNo.GetAsString(), u"FV 12/03/2024"_s);
    EXPECT_EQ(item.Name.GetAsString(), u"Wiertarka udarowa"_s);
    EXPECT_EQ(item.Price.GetValue().Raw(), 4999900);
    EXPECT_EQ(item.BookItemPos.GetValue(), 37u);
    EXPECT_EQ(item.BookItemId.GetValue(), 812u);
    EXPECT_FALSE(item.Liquidated.GetValue());
    EXPECT_EQ(item.LiquidationDate.GetValue(), 0.0);
    EXPECT_EQ(item.LiquidationReason.GetAsString(), QString());
    EXPECT_EQ(item.RecordId.GetValue(), 1u);
}

TEST(EquipmentRecord, StoredOnceAsObjectOneAndKeptForTheProcess)
{
    // The record stores itself on the process's first call only; an earlier test or repetition
    // may have made that call, so the first call is watched in a fresh process.
    const std::string style = GTEST_FLAG_GET(death_test_style);
    // The threadsafe style runs the test program anew for the child, while a plain fork would
    // inherit a record already made in this process.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            ModelTestDatabase fresh;
            EquipmentRecord();
            std::exit(fresh.Store.GetObjectCount(kEquipmentRecordClass) == 1 ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
    // The flag holds for the whole process, so it is put back for the tests that follow.
    GTEST_FLAG_SET(death_test_style, style);

    ModelTestDatabase db;
    TEquipmentRecord& record = EquipmentRecord();
    EXPECT_EQ(&EquipmentRecord(), &record);
    EXPECT_EQ(record.Id(), 1u);
    ASSERT_NE(record.Items, nullptr);

    EnsureEquipmentRecordStored();
    EXPECT_EQ(db.Store.GetObjectCount(kEquipmentRecordClass), 1);
    EnsureEquipmentRecordStored(); // a second start of the program
    EXPECT_EQ(db.Store.GetObjectCount(kEquipmentRecordClass), 1);
    EXPECT_TRUE(TBasicDataObject::ObjectExists(kEquipmentRecordClass, 1));
}

} // namespace
