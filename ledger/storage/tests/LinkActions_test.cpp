/*
 * Runs ledger requests and list queries against an in-memory store and checks both the answers and
 * the objects left behind. A test builds payments, amounts, registers or records, inserts them,
 * then goes through `db.Ask` for an action or `db.Rows` for a numbered list. Ids are read back
 * after the insert, because the expected rows and the later lookups are built from them. The last
 * two tests compare a list figure with the fully retrieved record and check that a refused request
 * leaves the store loadable.
 */
#include "StorageTestSupport.h"

#include "CashRegister.h"
#include "DateTime.h"
#include "EwBook.h"
#include "EwBookItem.h"
#include "EwBookItemTemplate.h"
#include "LedgerRequestNames.h"
#include "Stream.h"

#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace Lgdataspace;
using namespace Lgnetwork;

namespace {

// Booked follows from the entry id: 10 gives a booked payment on entry 10, while 0 gives an
// unbooked one that belongs to no entry.
std::uint32_t StorePayment(LedgerDatabase& db, std::uint32_t bookItem)
{
    TCashRegisterPayment payment(nullptr, 0, true);
    payment.Booked.SetValue(bookItem != 0);
    payment.BookItemId.SetValue(bookItem);
    db.Store.InsertObject(payment);
    return payment.Id();
}

const TCashRegisterPayment& Payment(LedgerDatabase& db, std::uint32_t id)
{
    // Looks the payment up afresh on each call, so an expectation sees what the last request did.
    // The id must be stored; an object of another class would throw `std::bad_cast`.
    return dynamic_cast<const TCashRegisterPayment&>(*db.Store.FindContainer(65)->FindObject(id));
}

// The owner is the pair of id and class number, since objects of different classes may share an
// id.
std::uint32_t StoreAmount(LedgerDatabase& db, std::uint32_t owner, std::uint32_t ownerClass)
{
    TEwBookAmount amount(nullptr, 0, true);
    amount.OwnerId.SetValue(owner);
    amount.OwnerType.SetValue(ownerClass);
    db.Store.InsertObject(amount);
    return amount.Id();
}

} // namespace

TEST(LedgerLinks, PaymentsFollowTheirBookEntries)
{
    LedgerDatabase db;
    // Two payments share entry 10, so an action that handles only the first match shows up.
    const std::uint32_t a1 = StorePayment(db, 10), a2 = StorePayment(db, 10);
    const std::uint32_t b = StorePayment(db, 20), c = StorePayment(db, 30),
                        free = StorePayment(db, 0);
    EXPECT_EQ(db.Ask(laHasCashRegisterPayment, {{"id", u"10"_s}}), "YES");
    EXPECT_EQ(db.Ask(laHasCashRegisterPayment, {{"id", u"11"_s}}), "NO");
    // The free payment does hold entry id 0, yet 0 means "no entry" and must not count as a match.
    EXPECT_EQ(db.Ask(laHasCashRegisterPayment, {{"id", u"0"_s}}), "NO");

    // The swap has to be simultaneous. Moving 10 to 20 first and then 20 to 10 would put all three
    // payments on entry 10.
    EXPECT_EQ(db.Ask(laSwapCashRegisterPayments, {{kId1, u"10"_s}, {kId2, u"20"_s}}), "OK");
    EXPECT_EQ(Payment(db, a1).BookItemId.GetValue(), 20u);
    EXPECT_EQ(Payment(db, a2).BookItemId.GetValue(), 20u);
    EXPECT_EQ(Payment(db, b).BookItemId.GetValue(), 10u);
    // Swapping an entry with itself must leave its payment attached.
    EXPECT_EQ(db.Ask(laSwapCashRegisterPayments, {{kId1, u"30"_s}, {kId2, u"30"_s}}), "OK");
    EXPECT_EQ(Payment(db, c).BookItemId.GetValue(), 30u);

    // After the swap entry 20 holds a1 and a2. The 0 in the middle of the list must neither fail
    // the request nor stop it before 30 is reached.
    EXPECT_EQ(db.Ask(laDetachCashRegisterPayments, {{"id", u"20;0;30"_s}}), "OK");
    for (const std::uint32_t id : {a1, a2, c}) {
        EXPECT_EQ(Payment(db, id).BookItemId.GetValue(), 0u);
        EXPECT_FALSE(Payment(db, id).Booked.GetValue());
    }
    EXPECT_EQ(Payment(db, b).BookItemId.GetValue(), 10u);
    EXPECT_TRUE(Payment(db, b).Booked.GetValue());
    EXPECT_EQ(db.Ask(laHasCashRegisterPayment, {{"id", u"20"_s}}), "NO");
    (void)free;
}

TEST(LedgerLinks, LumpSumAmountsOfAnOwnerAreThoseOfItsClass)
{
    LedgerDatabase db;
    const std::uint32_t mine1 = StoreAmount(db, 7, 66);
    StoreAmount(db, 7, 69); // a record with the same id
    const std::uint32_t mine2 = StoreAmount(db, 7, 66);
    StoreAmount(db, 8, 66);
    // The lists are compared in order, so the amounts must come in the order they were stored.
    EXPECT_EQ(db.Rows(51, {u"7"_s, u"66"_s}),
              (QStringList{QString::number(mine1), QString::number(mine2)}));
    EXPECT_EQ(db.Rows(51, {u"7"_s, u"69"_s}).size(), 1);
    EXPECT_TRUE(db.Rows(51, {u"9"_s, u"66"_s}).isEmpty());
}

TEST(LedgerLinks, RegistersRecordsAndLumpSumTemplatesAreListed)
{
    LedgerDatabase db;
    TCashRegister cashRegister;
    cashRegister.Name.SetAsString(u"Kasa"_s);
    cashRegister.Year.SetValue(2025);
    db.Store.InsertObjectTree(cashRegister);
    EXPECT_EQ(db.Rows(48), QStringList{u"%1|Kasa|2025|0|0|0|0"_s.arg(cashRegister.Id())});
    TCashRegister paid;
    paid.Name.SetAsString(u"Kasa 2"_s);
    paid.Year.SetValue(2025);
    TCashRegisterItem& item = *paid.Items->CreateItem();
    // Raw currency counts ten-thousandths, so 1000000 is 100.00.
    item.TotalNetAmount.SetValue(Currency::FromRaw(1000000));
    const struct
    {
        int Year;
        std::int64_t Amount;
        bool Booked;
    } payments[] = {{2025, 300000, true}, {2025, 200000, false}, {2024, 50000, true}};
    for (const auto& p : payments) {
        TCashRegisterPayment& payment = *item.Payments->CreateItem();
        payment.PaymentDate.SetValue(EncodeDate(p.Year, 6, 1));
        payment.Amount.SetValue(Currency::FromRaw(p.Amount));
        payment.Booked.SetValue(p.Booked);
    }
    db.Store.InsertObjectTree(paid);
    // Only payments of the register's own year count: 30 + 20 = 50 paid, of which 30 is booked.
    // The booked 5 from 2024 would otherwise make these 55 and 35.
    EXPECT_EQ(db.Rows(48).last(), u"%1|Kasa 2|2025|1|100|50|30"_s.arg(paid.Id()));

    TEwBookItemTemplate entryTemplate;
    entryTemplate.TemplateName.SetAsString(u"Usługa"_s);
    TEwBookAmount& amount = *entryTemplate.Item->Amounts->CreateItem();
    amount.Rate.SetValue(8.5);
    amount.Amount.SetValue(Currency::FromRaw(15000000));
    db.Store.InsertObjectTree(entryTemplate);
    const QStringList templates = db.Rows(55);
    ASSERT_EQ(templates.size(), 1);
    // Only the start of the row is pinned; what follows the amount is left open.
    EXPECT_TRUE(templates[0].startsWith(u"%1|Usługa|1500.00|"_s.arg(entryTemplate.Id())))
        << templates[0].toStdString();

    TEwBook record;
    record.Year.SetValue(2025);
    db.Store.InsertObjectTree(record);
    const QStringList records = db.Rows(54);
    ASSERT_EQ(records.size(), 1);
    // A record without a company name keeps its empty column, and without entries its total is 0.
    EXPECT_EQ(records[0], u"%1||2025|0"_s.arg(record.Id()));

    // Every class survives a save and a load.
    TMemoryStream stream;
    db.Store.SaveToStream(stream, false);
    // Emptied first, so that the rows compared below can only come from the stream.
    db.Store.ClearAll();
    // Saving leaves the position at the end, where a load would find nothing to read.
    stream.SetPosition(0);
    db.Store.LoadFromStream(stream);
    EXPECT_EQ(db.Rows(55), templates);
    EXPECT_EQ(db.Rows(54), records);
}

// The lists read books and records for their figures only; the figures are those of the whole
// object.
TEST(LedgerLinks, FiguresOfALightReadAreThoseOfTheWholeRecord)
{
    LedgerDatabase db;
    TEwBook record;
    record.Year.SetValue(2025);
    record.Company->FullName.SetAsString(u"Ryczałtowiec"_s);
    for (int m = 1; m <= 3; ++m) {
        TEwBookMonth& month = *record.Months->FindMonth(m);
        month.Status.SetValue(TEwBookMonth::Open);
        for (int n = 0; n < 2; ++n) {
            TEwBookItem& entry = *month.Items->CreateItem();
            for (const double rate : {8.5, 3.0}) {
                TEwBookAmount& amount = *entry.Amounts->CreateItem();
                amount.Rate.SetValue(rate);
                // Each of the twelve amounts is different, so a skipped or doubled one changes the
                // sum. Month 1, first entry, rate 8.5 gives 1000000 + 0 + 850 = 1000850 raw; all
                // twelve make 24066900, which is 2406.69.
                amount.Amount.SetValue(
                    Currency::FromRaw(std::int64_t(m * 1000000 + n * 10000 + int(rate * 100))));
            }
        }
    }
    // The opening amount hangs on the record beside the months. Its 0.0777 would show in the last
    // decimals if only one of the two totals counted it.
    TEwBookAmount& opening = *record.InitialAmounts->CreateItem();
    opening.Rate.SetValue(3.0);
    opening.Amount.SetValue(Currency::FromRaw(777));
    db.Store.InsertObjectTree(record);
    TEwBook whole;
    whole.SetId(record.Id());
    db.Store.RetrieveObjectTree(whole);
    const Currency total = whole.Months->GetTotal();
    // With a total of zero the comparison below could pass without any amount having been read.
    ASSERT_GT(total.Raw(), 0);
    // The list prints no trailing zeros, so the expected text drops them: "2406.6900" becomes
    // "2406.69", and "100.0000" would lose its point as well and become "100".
    EXPECT_EQ(db.Rows(54), QStringList{u"%1|Ryczałtowiec|2025|%2"_s.arg(record.Id())
                                           .arg(QString::number(total.Raw() / 10000.0, 'f', 4)
                                                    .remove(QRegularExpression(u"\\.?0+$"_s)))});
}

// A request whose ids are no numbers (bytes 0xFE around digits that read as a book entry past
// the index limit) is refused; it never leaves a store that cannot be written and read back.
TEST(LedgerLinks, ARequestNeverLeavesAStoreThatDoesNotLoadAgain)
{
    LedgerDatabase db;
    const std::uint32_t payment = StorePayment(db, 1);
    QFile finding(
        QStringLiteral(LG_SOURCE_DIR "/fuzz/corpus/ledger_requests/store-no-longer-loads"));
    ASSERT_TRUE(finding.open(QIODevice::ReadOnly));
    TMemoryStream reply;
    // The stored bytes go to the server as they are, split into lines, because building the
    // request from strings could alter bytes that are no valid text.
    db.Server.HandleRequest(finding.readAll().split('\n'), reply);
    EXPECT_TRUE(reply.Bytes().startsWith("FAIL")) << reply.Bytes().toStdString();
    // A refusal must come before any change: the payment is still on entry 1.
    EXPECT_EQ(Payment(db, payment).BookItemId.GetValue(), 1u);
    TMemoryStream saved;
    db.Store.SaveToStream(saved, false);
    saved.SetPosition(0);
    Dbstorage::TLgDBStorage again;
    EXPECT_NO_THROW(again.LoadFromStream(saved));
}
