/*
 * Sends the ledger's sub-action requests and checks their text replies and failure codes. A
 * request is a sub-action number with named text values; the reply is a short text such as a
 * count, "OK", "YES", "NO", "NULL" or two dates on separate lines. Receipts and equipment items
 * are stored directly in db.Store, and the changes a request makes are read back from the same
 * store.
 */
#include "StorageTestSupport.h"

#include "BasicDocument.h"
#include "DateTime.h"
#include "EquipmentRecord.h"
#include "LedgerRequestNames.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace Lgdataspace;
using namespace Lgnetwork;

namespace {

// An internal receipt of the type, number and date, stored; returns its id.
std::uint32_t StoreReceipt(LedgerDatabase& db, std::uint32_t type, const QString& number,
                           double issued = EncodeDate(2024, 5, 1))
{
    TInternalReceipt receipt;
    receipt.DocumentData->DocumentType.SetValue(type);
    receipt.DocumentData->SeqNo.SetAsString(number);
    receipt.DocumentData->IssueDate.SetValue(issued);
    // DocumentData is a nested object, so the whole tree is inserted and not the receipt alone.
    db.Store.InsertObjectTree(receipt);
    return receipt.Id();
}

// Gives the code of a failed request, or 0 if it went through. On the way it checks that a code
// below 46 comes with a message; from 46 on the message may be empty.
int FailCode(LedgerDatabase& db, int exaction,
             std::initializer_list<std::pair<const char*, QString>> values = {})
{
    try {
        db.Ask(exaction, values);
    } catch (const EDatabaseError& e) {
        EXPECT_FALSE(e.Message().isEmpty() && e.Code() < 46) << e.Code();
        return e.Code();
    }
    return 0;
}

} // namespace

TEST(LedgerRequests, UnknownSubActionsAndMissingValuesAreErrors)
{
    LedgerDatabase db;
    // Negative numbers, gaps and numbers past the end all count as unknown sub-actions.
    EXPECT_EQ(FailCode(db, -1), 13);
    EXPECT_EQ(FailCode(db, 7), 13);
    EXPECT_EQ(FailCode(db, 99), 13);
    // One value is given and the others are left out, which is code 7.
    EXPECT_EQ(FailCode(db, laNextDocumentNumber, {{kDocumentType, u"1"_s}}), 7);
    EXPECT_EQ(FailCode(db, laNumberInUse, {{kReferentialSeqNo, u"1"_s}}), 7);
    EXPECT_EQ(FailCode(db, laSwapCashRegisterPayments, {{kId1, u"1"_s}}), 7);
    // The id is present but empty, and this request answers 87 instead of 7.
    EXPECT_EQ(FailCode(db, laDetachCashRegisterPayments, {{"id", u""_s}}), 87);
}

TEST(LedgerRequests, EmptyStoreCountsZeroAndDatesTheZeroDate)
{
    LedgerDatabase db;
    EXPECT_EQ(db.Ask(laInternalReceiptsCount), "0");
    EXPECT_EQ(db.Ask(laCostUpdateReceiptsCount), "0");
    // Day zero of the date format is 1899-12-30, so an empty range shows as that date twice.
    EXPECT_EQ(db.Ask(laInternalReceiptsDateRange), "1899-12-30\r\n1899-12-30");
    EXPECT_EQ(db.Ask(laHasCashRegisterPayment, {{"id", u"0"_s}}), "NO");
    EXPECT_EQ(db.Ask(laHasCashRegisterPayment, {{"id", u"5"_s}}), "NO");
    // Swapping an id with itself is accepted, even though the store holds no receipt 5.
    EXPECT_EQ(db.Ask(laSwapCashRegisterPayments, {{kId1, u"5"_s}, {kId2, u"5"_s}}), "OK");
}

TEST(LedgerRequests, DocumentNumbersCountDatesAndDuplicates)
{
    LedgerDatabase db;
    StoreReceipt(db, 1, u"KW/7/2024"_s, EncodeDate(2024, 3, 2));
    const std::uint32_t second = StoreReceipt(db, 2, u"KW/12/2024"_s, EncodeDate(2024, 1, 9));
    const std::uint32_t third = StoreReceipt(db, 1, u"KW/3/2024"_s, EncodeDate(2024, 6, 30));
    // A blank number must neither disturb the search for the next number nor come back as the last
    // one, yet the receipt is counted below.
    StoreReceipt(db, 1, u"   "_s);
    // Asks for type 1 on 1 July 2024; only the width changes. "#RRRR#" in the suffix becomes the
    // year of the document date, here "/2024".
    const auto next = [&](const QString& width) {
        return db.Ask(laNextDocumentNumber, {{kDocumentType, u"1"_s},
                                             {kDocumentDate, u"2024-07-01"_s},
                                             {kSeqNoPrefix, u"KW/"_s},
                                             {kSeqNoSuffix, u"/#RRRR#"_s},
                                             {kSeqNoPadding, width}});
    };
    // The highest number so far is 12 and belongs to a receipt of type 2, so types 1 and 2 share
    // one sequence: 12 + 1 = 13, padded to 0013.
    EXPECT_EQ(next(u"4"_s), "KW/0013/2024");
    EXPECT_EQ(next(u"1"_s), "KW/13/2024");
    // "KW/" is 3 characters, the padded number 99 and "/2024" 5.
    EXPECT_EQ(next(u"99"_s).size(), 3 + 99 + 5);
    // Wider than any template pads: refused before a text of that many zeros is built.
    EXPECT_EQ(FailCode(db, laNextDocumentNumber,
                       {{kDocumentType, u"1"_s},
                        {kDocumentDate, u"2024-07-01"_s},
                        {kSeqNoPrefix, u"KW/"_s},
                        {kSeqNoSuffix, u""_s},
                        {kSeqNoPadding, u"134217728"_s}}),
              7);
    EXPECT_EQ(db.Ask(laNextDocumentNumber, {{kDocumentType, u"6"_s},
                                            {kDocumentDate, u"2024-07-01"_s},
                                            {kSeqNoPrefix, u""_s},
                                            {kSeqNoSuffix, u""_s},
                                            {kSeqNoPadding, u"1"_s}}),
              "NULL");
    // The last number is not the highest one: type 1 answers KW/3/2024, held by its receipt with
    // the latest date, although KW/7/2024 exists.
    EXPECT_EQ(db.Ask(laLastDocumentNumber, {{kDocumentType, u"1"_s}}), "KW/3/2024");
    EXPECT_EQ(db.Ask(laLastDocumentNumber, {{kDocumentType, u"4"_s}}), "NULL");
    EXPECT_EQ(db.Ask(laInternalReceiptsCount), "4");
    // The first 21 characters are one date (10), the line break (2) and 9 of the second date. In
    // June only the 30th begins with a 3, so the cut text still fixes the day.
    EXPECT_EQ(db.Ask(laInternalReceiptsDateRange).left(21), "2024-01-09\r\n2024-06-3");

    const auto inUse = [&](const QString& number, std::uint32_t id) {
        return db.Ask(laNumberInUse, {{kReferentialSeqNo, number},
                                      {kReferentialObjectType, u"35"_s},
                                      {kReferentialDocumentId, QString::number(id)}});
    };
    // A receipt does not clash with itself: the second one holds this number, so it gets "NO",
    // while the third gets "YES".
    EXPECT_EQ(inUse(u"KW/12/2024"_s, second), "NO");
    EXPECT_EQ(inUse(u"KW/12/2024"_s, third), "YES");
    // The comparison is case-sensitive.
    EXPECT_EQ(inUse(u"kw/12/2024"_s, third), "NO");
    // A receipt not stored yet (id 0) has no number of its own: any holder counts.
    EXPECT_EQ(inUse(u"KW/12/2024"_s, 0), "YES");
    EXPECT_EQ(inUse(u"KW/99/2024"_s, 0), "NO");
    // An id other than 0 must belong to a stored receipt; 999 does not, which is code 14.
    EXPECT_EQ(FailCode(db, laNumberInUse,
                       {{kReferentialSeqNo, u"x"_s},
                        {kReferentialObjectType, u"35"_s},
                        {kReferentialDocumentId, u"999"_s}}),
              14);
    // The receipt named in the request stays, and others holding the number are deleted. Here that
    // removes the second receipt and takes the count from 4 to 3.
    EXPECT_EQ(db.Ask(laDeleteNumberDuplicates, {{kReferentialSeqNo, u"KW/12/2024"_s},
                                                {kReferentialObjectType, u"35"_s},
                                                {kReferentialDocumentId, QString::number(third)}}),
              "OK");
    EXPECT_EQ(db.Store.FindContainer(35)->FindObject(second), nullptr);
    EXPECT_EQ(db.Ask(laInternalReceiptsCount), "3");
    const QStringList receipts = db.Rows(31, {u"2024-01-01"_s, u"2024-06-30"_s});
    EXPECT_EQ(receipts.size(), 3); // the last day of the period included
    EXPECT_EQ(db.Rows(34, {u"2024-01-01"_s, u"2024-12-31"_s}).size(), 0);
}

TEST(LedgerRequests, EquipmentItemsFollowTheirEntries)
{
    LedgerDatabase db;
    const std::uint32_t book = StoreBook(db.Store, 2024, {{1, 1, 100}, {2, 1, 200}});
    const Dbstorage::TGlobalContainer& entries = *db.Store.FindContainer(18);
    const std::uint32_t moved = entries.GetObject(1)->Id();
    const std::uint32_t gone = 99999;
    std::vector<std::uint32_t> items;
    // Three kinds of link: to a stored entry, to an id that no entry has, and none at all. All
    // start with position 77, so any change made by the sync shows.
    for (const std::uint32_t link : {moved, gone, 0u}) {
        TEquipmentRecordItem item;
        item.BookItemId.SetValue(link);
        item.BookItemPos.SetValue(77);
        db.Store.InsertObject(item);
        items.push_back(item.Id());
    }
    EXPECT_EQ(db.Ask(laSyncEquipmentRecordItems), "OK");
    const auto stored = [&](std::uint32_t id) {
        return dynamic_cast<const TEquipmentRecordItem*>(
            db.Store.FindContainer(24)->FindObject(id));
    };
    // The linked item takes over its entry's position, 2, although that entry is the first of
    // February: positions run on through the book.
    EXPECT_EQ(stored(items[0])->BookItemPos.GetValue(), 2u);
    // A link to a missing entry is cleared to 0, but the item keeps its old position. An item
    // without a link stays as it was.
    EXPECT_EQ(stored(items[1])->BookItemId.GetValue(), 0u);
    EXPECT_EQ(stored(items[1])->BookItemPos.GetValue(), 77u);
    EXPECT_EQ(stored(items[2])->BookItemPos.GetValue(), 77u);
    (void)book;
}
