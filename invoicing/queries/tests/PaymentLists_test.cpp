/*
 * Checks the payment document queries 58 to 64: which documents each one lists, how the date lines
 * narrow the list, and what every column holds. SetUp stores five documents, two of them paying
 * one invoice and three standing alone, and keeps the ids that later show up in the cells. The
 * tests run a query by number and compare either the document numbers alone or whole rows. Two
 * further tests compare the store's bytes before and after querying, and add a second document
 * that shares the invoice's data.
 */
#include "DBStorage.h"
#include "FinanceFixture.h"
#include "QueryTestSupport.h"
#include "SalesFixture.h"
#include "Stream.h"

#include <gtest/gtest.h>

using namespace Dbstorage;
using namespace Qt::StringLiterals;

namespace {

// A cash receipt and a remittance form that pay FV/P/1 (123 gross) and take everything from it;
// a cash payment in euro, an outgoing form for an invoice that is not stored and a cash receipt
// without a number, on their own.
class PaymentLists : public testing::Test
{
protected:
    void SetUp() override
    {
        QueryStorage();
        LoadBuiltInDictionaries();
        // No amount is given for the two paying documents: FromInvoice makes them take it, with
        // the parties, from the invoice, 100 net + 23% = 123.
        PaymentSpec receipt{11, u"KP/1/2024"_s, Day(2024, 5, 3), u"Zapłata za FV/P/1"_s};
        receipt.FromInvoice = true;
        PaymentSpec form{13, u"PP/1/2024"_s, Day(2024, 5, 4), u"Przelew za FV/P/1"_s};
        form.FromInvoice = true;
        FInvoice = StorePaidInvoice(u"FV/P/1/2024"_s, Day(2024, 5, 2), {receipt, form});
        PaymentSpec payment{12,
                            u"KW/1/2024"_s,
                            Day(2024, 5, 10),
                            u"Zwrot"_s,
                            40.5,
                            u"Firma Testowa"_s,
                            u"Jan Nowak, ul. Krótka 1"_s};
        // CurrencyIdOf searches the stored currencies and gives 0 for none, so it is called after
        // the dictionaries are loaded.
        payment.Currency = CurrencyIdOf("EUR");
        FPayment = StorePaymentDocument(payment);
        PaymentSpec outgoing{13,  u"PP/2/2024"_s,     Day(2024, 6, 1),    u"Czynsz"_s,
                             300, u"Firma Testowa"_s, u"Wynajem Sp. j."_s};
        // The direction decides the sign of column 794 and which party appears in 797.
        outgoing.Outgoing = true;
        outgoing.RemittersAccount = u"11 1020 0000 0000 0000 0000 0001"_s;
        outgoing.RecipientsAccount = u"22 1140 0000 0000 0000 0000 0002"_s;
        // 999 is the id of no stored invoice, which lets a test see the raw link next to an empty
        // invoice number.
        FOutgoing = StorePaymentDocument(outgoing, 999);
        // The number is a single space, and the date falls outside the ranges used below, so this
        // document appears only when no date limit applies.
        StorePaymentDocument({11, u" "_s, Day(2024, 5, 20), {}, 10, u"Ktoś"_s, u"Firma"_s});
    }

    std::uint32_t FInvoice = 0;
    std::uint32_t FPayment = 0;
    std::uint32_t FOutgoing = 0;
};

// Writes all containers of the store to memory and returns the bytes, so that two images can be
// compared for any change in the written state.
QByteArray StoreImage()
{
    TMemoryStream stream;
    DBStorage()->WriteContainers(stream);
    return stream.Bytes();
}

} // namespace

TEST_F(PaymentLists, EachQueryKeepsItsClassesAndTypes)
{
    struct Case
    {
        std::uint32_t QueryId;
        QByteArrayList Lines;
        QByteArrayList Numbers;
    };
    // Dates limit the list only when both lines are present. An empty date reads as day 0, so an
    // empty start leaves the range open at the front, while an empty end closes it before it
    // begins and nothing is listed. A lone start date is ignored: 2024-05-04 still returns the
    // receipt of 3 May.
    const Case cases[] = {
        // Blank numbers are listed too.
        {58, {}, {"KP/1/2024", " "}},
        {59, {}, {"KW/1/2024"}},
        {60, {}, {"PP/1/2024", "PP/2/2024"}},
        // Receipts first, then forms.
        {61, {}, {"KP/1/2024", "KW/1/2024", " ", "PP/1/2024", "PP/2/2024"}},
        {61, {"2024-05-03", "2024-05-10"}, {"KP/1/2024", "KW/1/2024", "PP/1/2024"}},
        {61, {"2024-05-04"}, {"KP/1/2024", "KW/1/2024", " ", "PP/1/2024", "PP/2/2024"}},
        {61, {"", "2024-05-03"}, {"KP/1/2024"}},
        {61, {"2024-05-03", ""}, {}},
        {62, {}, {"KP/1/2024", " "}},
        {63, {}, {"KW/1/2024"}},
        {64, {}, {"PP/1/2024", "PP/2/2024"}},
    };
    for (const Case& c : cases) {
        const TQueryRequest result = RunQuery(c.QueryId, c.Lines);
        EXPECT_EQ(Numbers(result), c.Numbers) << c.QueryId << " " << c.Lines.join('|').constData();
        // Query 64 adds four columns, 804, 803, 806 and 802, to the fourteen the others share;
        // query 60 lists the same forms without them.
        EXPECT_EQ(result.Symbols.size(), c.QueryId == 64 ? 18 : 14) << c.QueryId;
    }
}

TEST_F(PaymentLists, DocumentsTakeTheirPartiesAndAmountFromThePaidInvoice)
{
    // Column 2702 holds the id of the invoice's data, not the id of the invoice itself, hence the
    // extra lookup.
    const QByteArray data = QByteArray::number(InvoiceDataId(FInvoice));
    const QByteArray buyer = "Kowalski Sp. z o.o., ul. Długa 5, Łódź";
    const QByteArray seller = "Firma Testowa, ul. Polna 1, Poznań";
    const std::vector<Row> rows = Rows(RunQuery(61, {"2024-05-03", "2024-05-04"}));
    ASSERT_EQ(rows.size(), 2u);
    // Column 791 is compared with itself because StorePaidInvoice returns only the invoice's id,
    // so the payment's id is not known here. Money comes in, so 784, the recipient, is the seller,
    // 782, the remitter, is the buyer, and 794 is positive.
    const Row receipt = {{"12", "52"},           {"791", rows[0].at("791")},
                         {"1792", "11"},         {"1793", "KP/1/2024"},
                         {"1795", "2024-05-03"}, {"784", seller},
                         {"782", buyer},         {"795", "Zapłata za FV/P/1"},
                         {"793", "FV/P/1/2024"}, {"2702", data},
                         {"786", "123"},         {"794", "123"},
                         {"796", "PLN"},         {"797", buyer}};
    EXPECT_EQ(rows[0], receipt);
    const Row form = {{"12", "51"},           {"791", rows[1].at("791")},
                      {"1792", "13"},         {"1793", "PP/1/2024"},
                      {"1795", "2024-05-04"}, {"784", seller},
                      {"782", buyer},         {"795", "Przelew za FV/P/1"},
                      {"793", "FV/P/1/2024"}, {"2702", data},
                      {"786", "123"},         {"794", "123"},
                      {"796", "PLN"},         {"797", buyer}};
    EXPECT_EQ(rows[1], form);
}

TEST_F(PaymentLists, DocumentsOnTheirOwn)
{
    const std::vector<Row> payments = Rows(RunQuery(59));
    ASSERT_EQ(payments.size(), 1u);
    // Money goes out, so 794 is the amount negated, -40.5, and 797 names the recipient instead of
    // the remitter. Without an invoice, 2702 is 0 and 793 is empty.
    const Row payment = {{"12", "52"},
                         {"791", QByteArray::number(FPayment)},
                         {"1792", "12"},
                         {"1793", "KW/1/2024"},
                         {"1795", "2024-05-10"},
                         {"784", "Jan Nowak, ul. Krótka 1"},
                         {"782", "Firma Testowa"},
                         {"795", "Zwrot"},
                         {"793", ""},
                         {"2702", "0"},
                         {"786", "40.5"},
                         {"794", "-40.5"},
                         {"796", "EUR"},
                         {"797", "Jan Nowak, ul. Krótka 1"}};
    EXPECT_EQ(payments[0], payment);
    // An outgoing form whose invoice is not stored: the link as it is, no number.
    const std::vector<Row> forms = Rows(RunQuery(64, {"2024-06-01", "2024-06-01"}));
    ASSERT_EQ(forms.size(), 1u);
    // Column 804 carries the recipient's account and 803 the remitter's, the reverse of the order
    // in which SetUp assigns them.
    const Row form = {{"12", "51"},
                      {"791", QByteArray::number(FOutgoing)},
                      {"1792", "13"},
                      {"1793", "PP/2/2024"},
                      {"1795", "2024-06-01"},
                      {"784", "Wynajem Sp. j."},
                      {"782", "Firma Testowa"},
                      {"795", "Czynsz"},
                      {"793", ""},
                      {"2702", "999"},
                      {"786", "300"},
                      {"794", "-300"},
                      {"796", "PLN"},
                      {"797", "Wynajem Sp. j."},
                      {"804", "22 1140 0000 0000 0000 0000 0002"},
                      {"803", "11 1020 0000 0000 0000 0000 0001"},
                      {"806", ""},
                      {"802", ""}};
    EXPECT_EQ(forms[0], form);
}

TEST_F(PaymentLists, QueriesLeaveTheStoreAsItWas)
{
    const QByteArray before = StoreImage();
    // Covers receipts, forms, both together and the wider form list, so a query that altered or
    // added a stored object would show up in the image.
    for (const std::uint32_t id : {58u, 60u, 61u, 64u})
        RunQuery(id);
    EXPECT_EQ(StoreImage(), before);
}

TEST_F(PaymentLists, OfTwoDocumentsWithOneInvoiceDataTheLaterClassIsPaid)
{
    // A receipt (indexed after regular invoices) claiming the invoice data of FV/P/1.
    const TBasicDataObject& header = AddStored(20, {{1792, u"7"_s}, {1793, u"PAR/1/2024"_s}});
    AddStored(32, {{2762, QString::number(header.Id())},
                   {2702, QString::number(InvoiceDataId(FInvoice))}});
    const std::vector<Row> rows = Rows(RunQuery(58, {"2024-05-03", "2024-05-03"}));
    ASSERT_EQ(rows.size(), 1u);
    // Only the number changes to that of the later document; the data id stays the same, since
    // both share it.
    EXPECT_EQ(rows[0].at("793"), "PAR/1/2024");
    EXPECT_EQ(rows[0].at("2702"), QByteArray::number(InvoiceDataId(FInvoice)));
}
