/*
 * Checks the sub-actions that ask about, clear or create links between documents, invoice data,
 * fiscal receipts and payments. Each test starts with FreshServer, stores rows that refer to one
 * another by id, and sends requests whose order matters, since later answers depend on earlier
 * changes. Results are read back from the shared storage, because a plain OK does not tell whether
 * anything was changed.
 */
#include "DataObject.h"
#include "Properties.h"
#include "SalesFixture.h"
#include "ServerTestSupport.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using Dbstorage::DBStorage;

namespace {

QString Text(std::uint32_t value)
{
    return QString::number(value);
}

// A missing object gives the text (none), so a row deleted by mistake shows up as a failed
// comparison and not as a crash. The property itself must exist in the class.
QString ValueOf(int type, std::uint32_t id, unsigned property)
{
    const TBasicDataObject* object = DBStorage()->FindContainer(type)->FindObject(id);
    return object ? object->FindProperty(property)->GetAsString() : u"(none)"_s;
}

std::uint32_t InvoiceData(std::uint32_t invoice)
{
    // Property 2702 leads from the invoice to its data record. If the invoice is missing, toUInt
    // turns (none) into 0.
    return ValueOf(28, invoice, 2702).toUInt();
}

int Count(int type)
{
    return DBStorage()->FindContainer(type)->GetCount();
}

} // namespace

TEST(DocumentLinkActions, InvoiceDataReferencesAndFiscalReceipts)
{
    FreshServer();
    // The reference is a pair, id in 1862 and type in 1863. The same id with type 20 is therefore
    // answered NO.
    Stored(22, {{1862, u"7"_s}, {1863, u"18"_s}});
    EXPECT_EQ(SendSub(25, {{"id", u"7"_s}, {"documenttype", u"18"_s}}).Lines,
              QByteArrayList({"YES"}));
    EXPECT_EQ(SendSub(25, {{"id", u"7"_s}, {"documenttype", u"20"_s}}).Lines,
              QByteArrayList({"NO"}));
    EXPECT_EQ(SendSub(25, {{"id", u"7"_s}}).Error, 7);

    // The first record has one receipt and the second has two. Both link to a document by id in
    // 1753 and class in 1754, while the receipts point to the record through 1762.
    const TBasicDataObject& data = Stored(85, {{1753, u"40"_s}, {1754, u"28"_s}});
    const TBasicDataObject& receipt = Stored(86, {{1762, Text(data.Id())}});
    const TBasicDataObject& shared = Stored(85, {{1753, u"41"_s}, {1754, u"28"_s}});
    Stored(86, {{1762, Text(shared.Id())}});
    Stored(86, {{1762, Text(shared.Id())}});
    EXPECT_EQ(SendSub(32, {{"id", u"40"_s}, {"objecttype", u"28"_s}}).Lines,
              QByteArrayList({"YES"}));
    EXPECT_EQ(SendSub(32, {{"id", u"40"_s}, {"objecttype", u"32"_s}}).Lines,
              QByteArrayList({"NO"}));
    EXPECT_EQ(SendSub(32, {{"id", u"99"_s}, {"objecttype", u"28"_s}}).Lines,
              QByteArrayList({"NO"}));

    // Another type leaves the link; the right one clears it; a record two receipts share stays.
    EXPECT_EQ(SendSub(31, {{"id", u"40"_s}, {"objecttype", u"32"_s}}).Lines,
              QByteArrayList({"OK"}));
    EXPECT_EQ(ValueOf(85, data.Id(), 1753), u"40"_s);
    EXPECT_EQ(SendSub(31, {{"id", u"40"_s}, {"objecttype", u"28"_s}}).Lines,
              QByteArrayList({"OK"}));
    EXPECT_EQ(ValueOf(85, data.Id(), 1753), u"0"_s);
    EXPECT_EQ(ValueOf(85, data.Id(), 1754), u"0"_s);
    // Only the record's link to the document is cleared; the receipt still points to its record,
    // and neither is deleted.
    EXPECT_EQ(ValueOf(86, receipt.Id(), 1762), Text(data.Id()));
    EXPECT_EQ(SendSub(32, {{"id", u"40"_s}, {"objecttype", u"28"_s}}).Lines,
              QByteArrayList({"NO"}));
    // The reply is OK although the shared record keeps its link.
    EXPECT_EQ(SendSub(31, {{"id", u"41"_s}, {"objecttype", u"28"_s}}).Lines,
              QByteArrayList({"OK"}));
    EXPECT_EQ(ValueOf(85, shared.Id(), 1753), u"41"_s);
}

TEST(DocumentLinkActions, DetachPaymentDocuments)
{
    FreshServer();
    const std::uint32_t invoice =
        StoreInvoice(Spec(1, u"FV/1"_s, Day(2024, 1, 10), {{u"Towar"_s, 100}}));
    const std::uint32_t data = InvoiceData(invoice);
    // Both rows refer to the invoice data and not to the invoice, so the handler has to go from
    // the invoice id in the request to its data record first.
    const TBasicDataObject& form = Stored(51, {{823, Text(data)}});
    const TBasicDataObject& cash = Stored(52, {{842, Text(data)}});
    // Not an invoice class: nothing to detach.
    EXPECT_EQ(SendSub(12, {{"id", Text(invoice)}, {"objecttype", u"16"_s}}).Lines,
              QByteArrayList({"OK"}));
    EXPECT_EQ(ValueOf(51, form.Id(), 823), Text(data));
    EXPECT_EQ(SendSub(12, {{"id", Text(invoice)}, {"objecttype", u"28"_s}}).Lines,
              QByteArrayList({"OK"}));
    EXPECT_EQ(ValueOf(51, form.Id(), 823), u"0"_s);
    EXPECT_EQ(ValueOf(52, cash.Id(), 842), u"0"_s);
    // The index is checked apart from the property: if the old key stayed in it, a search by
    // invoice data would still find the detached rows.
    EXPECT_EQ(DBStorage()->FindContainer(51)->FindMultiIndex(823)->Count(data), 0u);
    EXPECT_EQ(DBStorage()->FindContainer(52)->FindMultiIndex(842)->Count(data), 0u);
}

TEST(DocumentLinkActions, MarkDocumentsPaid)
{
    FreshServer();
    // 100 net at 23%: 123 to pay.
    const std::uint32_t open = StoreInvoice(Spec(1, u"FV/1"_s, Day(2024, 1, 10), {{u"A"_s, 100}}));
    InvoiceSpec paidSpec = Spec(1, u"FV/2"_s, Day(2024, 1, 11), {{u"B"_s, 100}});
    paidSpec.StorePayments = true;
    // 123 covers 100 net plus 23%, so nothing is left to pay on this invoice.
    paidSpec.Payments = {{Day(2024, 1, 20), 123}};
    const std::uint32_t paid = StoreInvoice(paidSpec);
    // Counted before the rejected request, so the check for exactly one more payment also proves
    // that the rejected request recorded none.
    const int payments = Count(59);

    // Ids and types are lists matched by position; two ids with one type are refused.
    EXPECT_EQ(
        SendSub(13, {{"id", Text(open) + u";"_s + Text(paid)}, {"documenttype", u"1"_s}}).Error, 7);
    // The third pair, id 5 of type 4, adds no payment and does not turn the answer into an error.
    EXPECT_EQ(SendSub(13, {{"id", Text(open) + u";"_s + Text(paid) + u";5"_s},
                           {"documenttype", u"1;1;4"_s}})
                  .Lines,
              QByteArrayList({"OK"}));
    // The open invoice is now tracked and paid in full; the paid one is left alone.
    ASSERT_EQ(Count(59), payments + 1);
    // The new payment is taken as the last row, which holds only if the count has grown; hence the
    // ASSERT before it.
    const TBasicDataObject& payment = *DBStorage()->FindContainer(59)->GetObject(Count(59) - 1);
    EXPECT_EQ(payment.FindProperty(1192)->GetAsString(), Text(InvoiceData(open)));
    // A payment names its target by id and class: 22 is the class of the invoice data record.
    EXPECT_EQ(payment.FindProperty(1193)->GetAsString(), u"22"_s);
    EXPECT_EQ(payment.FindProperty(1195)->GetAsString().toDouble(), 123.0);
    EXPECT_EQ(ValueOf(22, InvoiceData(open), 1859), u"1"_s);
    // Asked again, nothing is left to record.
    EXPECT_EQ(SendSub(13, {{"id", Text(open)}, {"documenttype", u"1"_s}}).Lines,
              QByteArrayList({"OK"}));
    EXPECT_EQ(Count(59), payments + 1);
}
