// The sibling-document conversion: the query, the filters, the entries with their VAT parts and
// the collective entries, against a stand-in for billvault.so and against stockvault.so with the
// fake sales-and-warehouse server.
#include "DocumentTables.h" // the invoicing customer, before the ledger's Customer.h
#include "FvToLgConverter.h"
#include "InvoiceFixture.h"
#include "SiblingImportTestSupport.h"
#include "StockroomTestSupport.h"
#include "StockvaultTestSupport.h"

#include "BookItem.h"
#include "DailyReport.h"
#include "DateTime.h"
#include "EwBookItem.h"
#include "Exception.h"
#include "FvDataObjectFactory.h"
#include "Golden.h"
#include "LedgerTestSupport.h"
#include "LgDataObjectFactory.h"
#include "LibraryUnits.h"
#include "MarginInvoice.h"
#include "NetError.h"
#include "ObjectFactory.h"
#include "RRInvoice.h"
#include "Receipts.h"
#include "SelectQuery.h"
#include "VatItem.h"
#include "VatRecord.h"

#include <QJsonArray>
#include <QJsonObject>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using Fvtolgconverter::BookingOf;
using Fvtolgconverter::DocumentTypesLine;
using Lgdataspace::TBookItem;
using Lgdataspace::TBookItemsList;
using Lgdataspace::TEwBookItem;
using Lgdataspace::TEwBookItemsList;

namespace {

// Bit n of the mask stands for document type n. Bits 8, 5 and 3 come out in ascending order as
// "3;5;8", whatever order they were combined in. Bits 0 and 26 of the last mask are dropped, which
// leaves "1".
TEST(SiblingQuery, DocumentTypesAscendingAndOnlyUpTo25)
{
    EXPECT_EQ(DocumentTypesLine(0), "");
    EXPECT_EQ(DocumentTypesLine((1u << 8) | (1u << 5) | (1u << 3)), "3;5;8");
    EXPECT_EQ(DocumentTypesLine((1u << 1) | (1u << 26) | 1u), "1");
}

// Traces one row: type 5 with VAT booking and territory 1 takes the sales account 1, the
// intra-community qualification 4 and the second special qualification 12. Reverse charge wins
// over the territory: it gives 128 even at territory 2, with no special qualification. Type 8
// takes the internal account and type 3 the RR account; type 4 gets neither an account nor a
// qualification.
TEST(SiblingBooking, ColumnAndQualificationByDocumentType)
{
    FvConversionOptions o;
    o.SalesAccount = 1;
    o.InternalAccount = 6;
    o.RrAccount = 3;
    o.DomesticQualification = 2;
    o.IntraCommunityQualification = 4;
    o.ExportQualification = 8;
    o.InternalQualification = 64;
    o.RrQualification = 512;
    // Accounts, qualifications and special qualifications each differ among themselves, so a
    // result taken from the wrong option fails.
    o.SpecialQualifications = {11, 12, 13, 14, 15};
    struct Case
    {
        std::uint32_t Type;
        bool Vat, ReverseCharge;
        std::uint32_t Territory;
        bool HasAccount;
        std::uint32_t Account;
        bool HasQualification;
        std::uint32_t Qualification, Special;
    } const cases[] = {
        {1, true, false, 0, true, 1, true, 2, 11},   {5, true, false, 1, true, 1, true, 4, 12},
        {9, true, false, 2, true, 1, true, 8, 13},   {7, true, true, 0, true, 1, true, 128, 0},
        {10, true, false, 3, true, 1, false, 0, 0}, // an unknown territory sets neither
        {2, false, false, 0, true, 1, true, 1, 0},   {2, false, false, 1, true, 1, true, 4, 0},
        {2, false, false, 2, true, 1, true, 8, 0},   {1, false, true, 2, true, 1, true, 128, 0},
        {8, true, false, 0, true, 6, true, 64, 14},  {8, false, false, 0, true, 6, true, 64, 0},
        {3, true, false, 0, true, 3, true, 512, 15}, {3, false, false, 0, true, 3, true, 1024, 0},
        {4, true, false, 0, false, 0, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.Type << " vat " << c.Vat);
        // Without VAT booking the special qualification is 0 and two qualifications change: the
        // domestic one is 1 instead of the chosen 2, and the one for type 3 is 1024 instead of
        // 512.
        o.BookIntoVat = c.Vat;
        const auto b = BookingOf(o, c.Type, c.ReverseCharge, c.Territory);
        EXPECT_EQ(b.HasAccount, c.HasAccount);
        EXPECT_EQ(b.Account, c.Account);
        EXPECT_EQ(b.HasQualification, c.HasQualification);
        EXPECT_EQ(b.Qualification, c.Qualification);
        EXPECT_EQ(b.SpecialQualifications, c.Special);
    }
}

// Makes the invoicing factory the default while the test builds its documents.
struct InvoicingDefault
{
    // Nothing here restores the previous default, which is global; the fixtures and Put() call
    // UseLedgerFactory() for that.
    InvoicingDefault()
    {
        RegisterDataObjectFactory(FvDataObjectFactory());
        SetDefaultDataObjectFactory(FvDataObjectFactory());
    }
};

// One invoice of the invoicing program as a test writes it.
struct Document
{
    // The three dates differ (issued on the 10th, sold on the 8th, VAT on the 9th), so a test can
    // tell which of them reached an entry. The two rows give 150 net and 27 VAT: 23 on the first
    // and 4 on the second.
    explicit Document(std::uint32_t id, std::uint32_t type = 1) : Fixture(1)
    {
        Fixture.Invoice().SetId(id);
        Fixture.Header().DocumentType().SetValue(type);
        Fixture.Header().Number() = u"FV %1/03/2024"_s.arg(id);
        Fixture.Header().IssueDate().SetValue(EncodeDate(2024, 3, 10));
        Fixture.Invoice().SaleData()->SaleDate().SetValue(EncodeDate(2024, 3, 8));
        Fixture.Data().VatDate().SetValue(EncodeDate(2024, 3, 9));
        Fixture.Header().Recipient()->Name() = u"Odbiorca \"Łąka\""_s;
        Fixture.Header().Recipient()->Address() = u"ul. Polna 1"_s;
        Fixture.Header().Recipient()->TaxId() = u"5260250274"_s;
        Fixture.Add({100, TProduct::kNetGiven, 23});
        Fixture.Add({50, TProduct::kNetGiven, 8});
    }
    // Has to stay before Fixture: members are built in order, and the fixture's objects need the
    // invoicing factory as the default.
    InvoicingDefault Default;
    InvoiceFixture Fixture;
};

// Runs the converter over the billvault stub. The constructor sets a March 2024 import of types 1,
// 2 and 5 into the sales account; tests change only the options they are about.
class SiblingConversion : public testing::Test
{
protected:
    SiblingConversion()
    {
        UseLedgerFactory();
        FConverter.Options.Source = Fvtolgconverter::kBillwise;
        FConverter.Options.CompanyPath = u"/dane/firma"_s;
        FConverter.Options.DocumentKinds = (1u << 1) | (1u << 2) | (1u << 5);
        FConverter.Options.DateFrom = EncodeDate(2024, 3, 1);
        FConverter.Options.DateTo = EncodeDate(2024, 3, 31);
        FConverter.Options.SalesAccount = 1;
        FConverter.Options.DomesticQualification = 1;
        FConverter.Messages = &FMessages;
        FConverter.SetBookItemsList(&FItems);
    }
    ~SiblingConversion() override { UseLedgerFactory(); }

    // Building a document has made the invoicing factory the default, so the ledger's is put back
    // before the conversion starts.
    void Put(const TBasicDataObject& document)
    {
        FLibrary.Put(document);
        UseLedgerFactory();
    }

    StubBillvault FLibrary;
    // The second library is null, as the source chosen above reads only through the first.
    // Declared after FLibrary, whose address it takes.
    Fvtolgconverter::TFvToLgConverter FConverter{&FLibrary, nullptr};
    TBookItemsList FItems;
    QStringList FMessages;
};

TEST_F(SiblingConversion, InvoiceBecomesABookEntryWithItsVatRows)
{
    Document invoice(41);
    Put(invoice.Fixture.Invoice());
    // A row is the document's type, its id and, here, the mark for an invoice issued for a
    // receipt, which is checked below as the lowest bit of SalesDocumentOptions.
    FLibrary.PutList({{1, 41, true}});
    ASSERT_TRUE(FConverter.Convert());
    // The order matters: the path is set before loading, and the reset comes last. The converter
    // adds bw.dat to the company path, and the kinds mask and date range become one query line
    // separated by bars.
    EXPECT_EQ(FLibrary.Calls, (QStringList{u"path /dane/firma/bw.dat"_s, u"load"_s,
                                           u"query 35 1;2;5|2024-03-01|2024-03-31"_s,
                                           u"retrieve 28 41 0"_s, u"reset"_s}));
    // The default factory decides which classes are built, so it is the invoicing one while a
    // document is read and the ledger's again once Convert() returns.
    EXPECT_EQ(FLibrary.InvoicingFactoryAtRetrieve, std::vector<bool>{true});
    EXPECT_EQ(DefaultDataObjectFactory(), Lgdataspace::LgDataObjectFactory());

    ASSERT_EQ(FItems.GetCount(), 1);
    const TBookItem& item = *FItems.GetItem(0);
    EXPECT_EQ(FConverter.DocumentTypeOf(item), 1u);
    EXPECT_EQ(item.DocumentSeqNo.GetValue(), u"FV 41/03/2024"_s);
    EXPECT_EQ(item.EventDate.GetValue(), EncodeDate(2024, 3, 8)); // the date of sale
    // The net total 100 + 50, not the gross 123 + 54 = 177.
    EXPECT_EQ(item.Amount.GetValue(), FloatToCurr(150));
    EXPECT_EQ(item.Account.GetValue(), 1u);
    EXPECT_FALSE(item.Investment.GetValue());
    EXPECT_EQ(item.CustomerObject->Name.GetValue(), u"Odbiorca \"Łąka\""_s);
    EXPECT_EQ(item.CustomerObject->VatId.GetValue(), u"5260250274"_s);
    EXPECT_FALSE(item.UndefinedCustomer.GetValue());

    const Lgdataspace::TVatRecord& vat = *item.VatRecordObject;
    EXPECT_FALSE(vat.SkipVatAccounting.GetValue());
    // The type for an invoice with neither a KSeF number nor an offline state;
    // FiltersAndSkippedDocuments covers the values 1 and 2.
    EXPECT_EQ(vat.VatDocumentType.GetValue(), 3u);
    EXPECT_EQ(vat.VatQualification.GetValue(), 1u);
    EXPECT_EQ(vat.VatDate.GetValue(), EncodeDate(2024, 3, 9));
    EXPECT_EQ(vat.InvoiceDate.GetValue(), EncodeDate(2024, 3, 10));
    EXPECT_EQ(vat.DateOfSale.GetValue(), EncodeDate(2024, 3, 8));
    EXPECT_EQ(vat.SalesDocumentOptions.GetValue() & 1u, 1u); // FP: issued for a receipt
    ASSERT_EQ(vat.Items->GetCount(), 2);
    struct Row
    {
        double Rate, Net, Vat, Gross;
    } const rows[] = {{23, 100, 23, 123}, {8, 50, 4, 54}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Rate);
        const Lgdataspace::TVatItem* found = nullptr;
        // Rows are found by their rate, so the test does not depend on their order. Comparing
        // doubles for equality works here because 23 and 8 are exact.
        for (int i = 0; i < vat.Items->GetCount(); ++i)
            if (vat.Items->GetItem(i)->TaxRate.GetValue() == row.Rate)
                found = vat.Items->GetItem(i);
        ASSERT_TRUE(found);
        EXPECT_EQ(found->NetValue.GetValue(), FloatToCurr(row.Net));
        EXPECT_EQ(found->TaxAmount.GetValue(), FloatToCurr(row.Vat));
        EXPECT_EQ(found->GrossValue.GetValue(), FloatToCurr(row.Gross));
    }
    EXPECT_TRUE(FMessages.isEmpty());
}

// Eight documents are listed and three become entries. Document 1 is a duplicate and document 2
// has base currency 2, so neither is booked; documents 3, 4 and 5 are, in the order of the list.
TEST_F(SiblingConversion, FiltersAndSkippedDocuments)
{
    Document duplicate(1);
    duplicate.Fixture.Header().Duplicate().SetValue(true);
    Document foreign(2);
    foreign.Fixture.Header().BaseCurrency().SetValue(2);
    Document recalculated(3);
    recalculated.Fixture.Recalculate(2, 1, 4.0, 1, 1);
    Document ksef(4, 2);
    ksef.Fixture.Data().KsefNumber() = u"5260250274-20240310-ABCDEF-01"_s;
    Document offline(5, 2);
    offline.Fixture.Data().KsefState().SetValue(2);
    for (Document* d : {&duplicate, &foreign, &recalculated, &ksef, &offline})
        Put(d->Fixture.Invoice());
    // Broken XML under object type 28 and id 6, the key the converter retrieves by. Nothing is
    // stored for id 7, so its retrieval fails.
    FLibrary.Objects[{28, 6}] = "<object type=\"28\"><broken";
    FLibrary.PutList({{1, 1}, {1, 2}, {1, 3}, {2, 4}, {2, 5}, {1, 6}, {1, 7}, {4, 8}});
    ASSERT_TRUE(FConverter.Convert());

    ASSERT_EQ(FItems.GetCount(), 3);
    EXPECT_EQ(FItems.GetItem(0)->DocumentSeqNo.GetValue(), u"FV 3/03/2024"_s);
    EXPECT_EQ(FItems.GetItem(0)->Amount.GetValue(), FloatToCurr(600)); // 150 at 4.0
    // This is document 4: its KSeF number gives document type 1 and is copied to the entry.
    // Document 5 below has state 2 and no number, which gives type 2.
    EXPECT_EQ(FItems.GetItem(1)->VatRecordObject->VatDocumentType.GetValue(), 1u);
    EXPECT_EQ(FItems.GetItem(1)->KsefNo.GetValue(), u"5260250274-20240310-ABCDEF-01"_s);
    EXPECT_EQ(FItems.GetItem(2)->VatRecordObject->VatDocumentType.GetValue(), 2u);
    // Documents 6 (unreadable) and 7 (not delivered) are named; type 4 is no invoice.
    ASSERT_EQ(FMessages.size(), 1);
    EXPECT_TRUE(FMessages.at(0).contains(u"6, 7"_s)) << FMessages.at(0).toStdString();
}

TEST_F(SiblingConversion, DailyReportMarginInvoiceAndReceipt)
{
    // These documents are made without InvoiceFixture, so the invoicing factory has to be the
    // default before the first of them is constructed.
    const InvoicingDefault invoicing;
    TDailyReport report;
    report.SetId(10);
    report.DateOfSale()->SetValue(EncodeDate(2024, 3, 15));
    TMarginInvoice margin;
    margin.SetId(11);
    TReceipt receipt;
    receipt.SetId(12);
    const std::pair<TBasicInvoice*, std::uint32_t> documents[] = {
        {&report, 10}, {&margin, 9}, {&receipt, 7}};
    for (const auto& [document, type] : documents) {
        document->Header()->DocumentType().SetValue(type);
        // Set explicitly because the base currency decides whether a document is booked: the one
        // with currency 2 in FiltersAndSkippedDocuments is left out.
        document->Header()->BaseCurrency().SetValue(1);
        Put(*document);
    }
    // DocumentKinds still names only types 1, 2 and 5. The mask goes into the query line, and the
    // converter books whatever types the library lists in reply, so types 10, 9 and 7 come
    // through.
    FLibrary.PutList({{10, 10}, {9, 11}, {7, 12}});
    ASSERT_TRUE(FConverter.Convert());
    ASSERT_EQ(FItems.GetCount(), 3);

    const TBookItem& daily = *FItems.GetItem(0);
    EXPECT_TRUE(daily.UndefinedCustomer.GetValue()); // a daily report has no recipient
    EXPECT_EQ(daily.EventDate.GetValue(), EncodeDate(2024, 3, 15));
    EXPECT_EQ(daily.VatRecordObject->VatDocumentType.GetValue(), 4u);
    EXPECT_EQ(daily.VatRecordObject->SalesDocumentOptions.GetValue() & 4u, 4u); // WEW

    const Lgdataspace::TVatRecord& marginVat = *FItems.GetItem(1)->VatRecordObject;
    // No lines were added to the margin invoice, yet it gets one VAT row, with a net value of
    // zero.
    ASSERT_EQ(marginVat.Items->GetCount(), 1);
    EXPECT_EQ(marginVat.Items->GetItem(0)->TaxRate.GetValue(), -2.0);
    EXPECT_EQ(marginVat.Items->GetItem(0)->NetValue.GetValue(), Currency());
    EXPECT_EQ(marginVat.SalesDocumentOptions.GetValue() & 32u, 32u);

    // A receipt: no VAT and no rows, but a qualification from its territoriality.
    const Lgdataspace::TVatRecord& receiptVat = *FItems.GetItem(2)->VatRecordObject;
    EXPECT_TRUE(receiptVat.SkipVatAccounting.GetValue());
    EXPECT_EQ(receiptVat.Items->GetCount(), 0);
    EXPECT_EQ(receiptVat.VatDocumentType.GetValue(), 4u);
    EXPECT_EQ(receiptVat.VatQualification.GetValue(), 1u);
}

// The limit counts QString units, not bytes: ż takes one unit but two bytes in UTF-8, so a cut at
// 64 bytes would leave a shorter text.
TEST_F(SiblingConversion, LongDescriptionIsCutTo64Characters)
{
    Document invoice(41);
    const InvoicingDefault invoicing;
    TRegInvoiceRecord& line = invoice.Fixture.Add({10, TProduct::kNetGiven, 23});
    line.Product()->Name() = QString(80, u'ż');
    Put(invoice.Fixture.Invoice());
    FLibrary.PutList({{1, 41}});
    ASSERT_TRUE(FConverter.Convert());
    ASSERT_EQ(FItems.GetCount(), 1);
    EXPECT_EQ(FItems.GetItem(0)->EventDescription.GetValue().size(), 64);
}

// Covers a database that does not load, a failed query without an error code and a failed query
// with code 5. Each must throw, since an empty result would look like a month without documents.
TEST_F(SiblingConversion, LibraryFailuresAreReportedWithTheirTexts)
{
    struct Case
    {
        bool Loads, QueryFails;
        std::uint32_t Code;
        QString Message;
    } const cases[] = {
        {false, false, 0, u"Nie można odczytać bazy danych programu Billwise."_s},
        {true, true, 0,
         u"Nie można poprawnie wykonać zapytania do bazy danych programu Billwise."_s},
        {true, true, 5,
         u"Nie można poprawnie wykonać zapytania do bazy danych programu Billwise. Kod błędu: "
         "5. Komunikat błędu: Baza zajęta"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Message.toStdString());
        FLibrary.Loads = c.Loads;
        FLibrary.QueryFails = c.QueryFails;
        FLibrary.ErrorCode = c.Code;
        // Set in every case, also where the code is 0, which shows that the library's text is
        // added to the message only together with a code other than 0.
        FLibrary.ErrorText = u"Baza zajęta"_s;
        // The stub serves all the cases, so a "reset" recorded by an earlier one would spoil the
        // check below.
        FLibrary.Calls.clear();
        try {
            FConverter.Convert();
            FAIL() << "no failure";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), c.Message);
        }
        // An opened database is reset whatever happens; one that did not load is not.
        EXPECT_EQ(FLibrary.Calls.contains(u"reset"_s), c.Loads);
        EXPECT_EQ(DefaultDataObjectFactory(), Lgdataspace::LgDataObjectFactory());
    }
}

// Every kind of document, with and without the VAT booking chosen, against its golden file: the
// qualification, special qualifications, markers, procedures, groups, document kind and rows
// each entry gets.
TEST_F(SiblingConversion, EveryKindIsBookedAsItsGoldenFileSays)
{
    // The change is applied after the defaults of Document, so each document differs from the
    // plain invoice only in what its line shows. Put() brings the ledger factory back each time,
    // and the next Document switches to the invoicing one again.
    const auto add = [&](std::uint32_t id, std::uint32_t type, const auto& change) {
        Document d(id, type);
        change(d.Fixture.Data());
        Put(d.Fixture.Invoice());
    };
    const auto none = [](TBasicInvoiceData&) {};
    // Four invoices of type 1 that vary what selects the qualification: none, reverse charge,
    // territory 1 and territory 2.
    add(41, 1, none);
    add(42, 1, [](TBasicInvoiceData& data) { data.ReverseCharge().SetValue(true); });
    add(43, 1, [](TBasicInvoiceData& data) { data.Territoriality().SetValue(1); });
    add(44, 1, [](TBasicInvoiceData& data) { data.Territoriality().SetValue(2); });
    add(45, 2, [](TBasicInvoiceData& data) {
        // 0x24 sets bits 2 and 5, and 0x201 below sets bits 0 and 9. With two separate bits in
        // each mask, a shifted or partly copied mask changes the golden line.
        data.Procedures().SetValue(0x24);
        data.SplitPayment().SetValue(true);
        data.ProductGroups().SetValue(0x201);
        data.P<1891>() = u"5260250274-20240310-ABCDEF-01"_s;
    });
    add(46, 8, [](TBasicInvoiceData& data) { data.KsefState().SetValue(2); });
    {
        const InvoicingDefault invoicing;
        TRRInvoice rr;
        TMarginInvoice margin;
        TDailyReport report;
        TReceipt receipt;
        const std::pair<TBasicInvoice*, std::uint32_t> documents[] = {
            {&rr, 3}, {&margin, 9}, {&report, 10}, {&receipt, 7}};
        // Numbers the four documents 47 to 50 in the order of the array, which has to match the
        // types in the list below.
        std::uint32_t id = 47;
        for (const auto& [document, type] : documents) {
            document->SetId(id++);
            document->Header()->DocumentType().SetValue(type);
            document->Header()->BaseCurrency().SetValue(1);
            Put(*document);
        }
    }
    FLibrary.PutList({{1, 41, true},
                      {1, 42},
                      {1, 43},
                      {1, 44},
                      {2, 45, true},
                      {8, 46},
                      {3, 47},
                      {9, 48},
                      {10, 49},
                      {7, 50}});
    // Bits 1 to 10 set, so all the types from 1 to 10 are asked for.
    FConverter.Options.DocumentKinds = 0x7FE;
    FConverter.Options.DomesticQualification = 1;
    FConverter.Options.IntraCommunityQualification = 4;
    FConverter.Options.ExportQualification = 8;
    FConverter.Options.InternalAccount = 6;
    FConverter.Options.InternalQualification = 64;
    FConverter.Options.RrAccount = 3;
    FConverter.Options.RrQualification = 512;
    FConverter.Options.SpecialQualifications = {11, 12, 13, 14, 15};
    // The marking and transfer options are all on, and both passes below use them, so the two
    // halves of the golden file differ only through BookIntoVat.
    FConverter.Options.MarkFp = true;
    FConverter.Options.MarkInternalWew = true;
    FConverter.Options.MarkDailyWew = true;
    FConverter.Options.TransferProcedures = true;
    FConverter.Options.TransferGtu = true;

    QStringList lines;
    for (const bool vat : {true, false}) {
        FConverter.Options.BookIntoVat = vat;
        // Each pass repeats the whole import into a list of its own; with a shared one the entries
        // of the first pass would appear again in the second half.
        TBookItemsList items;
        FConverter.SetBookItemsList(&items);
        ASSERT_TRUE(FConverter.Convert());
        lines << (vat ? u"into VAT"_s : u"not into VAT"_s);
        for (int i = 0; i < items.GetCount(); ++i) {
            const TBookItem& item = *items.GetItem(i);
            const Lgdataspace::TVatRecord& v = *item.VatRecordObject;
            QStringList rows;
            for (int r = 0; r < v.Items->GetCount(); ++r) {
                const Lgdataspace::TVatItem& row = *v.Items->GetItem(r);
                rows << u"%1:%2/%3"_s.arg(row.TaxRate.GetValue())
                            .arg(row.NetValue.GetValue().Raw())
                            .arg(row.TaxAmount.GetValue().Raw());
            }
            // Each arg() fills the lowest-numbered marker left, so the calls must stay in the
            // order of the letters: account, skipped VAT, qualification, special qualifications,
            // sales options, purchase options, procedures, groups, document type and then the
            // rows.
            lines << u"%1 a%2 skip%3 q%4 x%5 s%6 p%7 r%8 g%9 k%10 %11"_s
                         .arg(item.DocumentSeqNo.GetValue())
                         .arg(item.Account.GetValue())
                         .arg(int(v.SkipVatAccounting.GetValue()))
                         .arg(v.VatQualification.GetValue())
                         .arg(v.SpecialVatQualifications.GetValue())
                         .arg(v.SalesDocumentOptions.GetValue())
                         .arg(v.PurchaseDocumentOptions.GetValue())
                         .arg(v.Procedures.GetValue())
                         .arg(v.ProductGroups.GetValue())
                         .arg(v.VatDocumentType.GetValue())
                         .arg(rows.join(u' '));
        }
    }
    // The comparison covers the whole text, the final line break included, so a change to the line
    // layout above needs a new golden file.
    EXPECT_TRUE(MatchesGolden(QStringLiteral(LG_TEST_DATA "/SiblingKindsBooked.golden"),
                              (lines.join(u'\n') + u'\n').toUtf8()));
}

// Four documents fall into three columns: types 1 and 2 go to column 1, type 8 to column 6 and
// type 3 to column 3. Only columns with an amount give a collective entry.
TEST_F(SiblingConversion, CollectiveBookEntriesByGroup)
{
    FConverter.Options.RrAccount = 3;
    FConverter.Options.InternalAccount = 6;
    Document a(1), b(2, 2), internal(3, 8), zero(4, 3);
    const InvoicingDefault invoicing;
    // With both of its rows deleted the type 3 document is worth nothing, so column 3 produces no
    // entry and two remain.
    zero.Fixture.Lines().GetItem(0)->SetDeleted(true);
    zero.Fixture.Lines().GetItem(1)->SetDeleted(true);
    for (Document* d : {&a, &b, &internal, &zero})
        Put(d->Fixture.Invoice());
    FLibrary.PutList({{1, 1}, {2, 2}, {8, 3}, {3, 4}});
    ASSERT_TRUE(FConverter.Convert());
    TBookItemsList collective;
    FConverter.SetCollectiveBookItemsList(&collective);
    FConverter.MakeCollectiveBookItems();

    ASSERT_EQ(collective.GetCount(), 2);
    EXPECT_EQ(collective.GetItem(0)->DocumentSeqNo.GetValue(), u"Sprzedaż 03.2024"_s);
    // Two invoices of 150 each.
    EXPECT_EQ(collective.GetItem(0)->Amount.GetValue(), FloatToCurr(300));
    EXPECT_EQ(collective.GetItem(0)->Account.GetValue(), 1u);
    // The last day of the imported range, not a date of any document, since these are dated from
    // the 8th to the 10th.
    EXPECT_EQ(collective.GetItem(0)->EventDate.GetValue(), EncodeDate(2024, 3, 31));
    EXPECT_TRUE(collective.GetItem(0)->VatRecordObject->SkipVatAccounting.GetValue());
    // Column 6 is a cost column.
    EXPECT_EQ(collective.GetItem(1)->DocumentSeqNo.GetValue(), u"Zakupy 03.2024"_s);
    EXPECT_EQ(collective.GetItem(1)->EventDescription.GetValue(), u"Zakupy 03.2024"_s);
    EXPECT_EQ(collective.GetItem(1)->Account.GetValue(), 6u);
}

// The same import into the lump-sum list. Each entry keeps its own 150 but is marked to be skipped
// in the book, because the collective entry carries the sum; without the mark the sales would
// count twice.
TEST_F(SiblingConversion, LumpSumEntriesAndTheirCollectiveEntry)
{
    TEwBookItemsList items;
    FConverter.SetEwBookItemsList(&items);
    FConverter.Options.DefaultEwRate = 8.5;
    FConverter.Options.PitBookingMethod = 2;
    Document a(1), b(2);
    Put(a.Fixture.Invoice());
    Put(b.Fixture.Invoice());
    FLibrary.PutList({{1, 1}, {1, 2}});
    ASSERT_TRUE(FConverter.Convert());
    ASSERT_EQ(items.GetCount(), 2);
    EXPECT_EQ(items.GetItem(0)->GetTotal(), Amount(150));
    EXPECT_TRUE(items.GetItem(0)->SkipFromBook.GetValue()); // booked collectively
    TEwBookItemsList collective;
    FConverter.SetEwBookItemsList(&items);
    FConverter.SetCollectiveEwBookItemsList(&collective);
    // Works from the entries of the earlier Convert(), 150 + 150 = 300, and reads nothing from the
    // library again.
    FConverter.MakeCollectiveEwBookItems();
    ASSERT_EQ(collective.GetCount(), 1);
    EXPECT_EQ(collective.GetItem(0)->DocumentSeqNo.GetValue(), u"Sprzedaż 03.2024"_s);
    EXPECT_EQ(collective.GetItem(0)->GetTotal(), Amount(300));
    EXPECT_EQ(collective.GetItem(0)->BookingDate.GetValue(), EncodeDate(2024, 3, 31));
}

// The sales-and-warehouse path end to end: stockvault.so and the fake server.
class StockroomConversion : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // The bound library is shared by the whole process, so it is bound only if nothing has
        // done so before.
        if (!Stockvault().IsBound())
            InitStockvault(QStringLiteral(LG_BINARY_DIR "/stockvault.so"));
    }

    StockroomConversion()
    {
        UseLedgerFactory();
        ReadStockroomMarch(FConverter, FPeer);
        FConverter.SetBookItemsList(&FItems);
        // The callbacks record the order of events in FEvents and take their answers from the
        // members, so a test steers the login or an abort by setting FCancelLogin, FPassword or
        // FCancelAt before Convert().
        FConverter.OnLogin = [this](QString& user, bool& cancel, QString& password) {
            FEvents.append(u"login"_s);
            cancel = FCancelLogin;
            user = u"jan"_s;
            password = FPassword;
        };
        FConverter.OnQuery = [this] { FEvents.append(u"query"_s); };
        FConverter.OnRetrieve = [this](int current, bool& cancel, int total) {
            FEvents.append(u"document %1/%2"_s.arg(current).arg(total));
            // Documents are counted from 1, so the initial FCancelAt of 0 matches none and nothing
            // is aborted.
            cancel = current == FCancelAt;
        };
        FConverter.OnDisconnect = [this] { FEvents.append(u"disconnect"_s); };
    }

    // Makes invoices of type 1 with ids from 1 to count and a list that names them all. Building
    // them leaves the invoicing factory as the default, hence the switch back at the end.
    void PutDocuments(int count)
    {
        std::vector<ListedDocument> rows;
        for (int i = 1; i <= count; ++i) {
            Document document{std::uint32_t(i)};
            FPeer.PutObject(document.Fixture.Invoice());
            rows.push_back({1, std::uint32_t(i)});
        }
        FPeer.PutQuery(35, DocumentList(rows));
        UseLedgerFactory();
    }

    StockroomPeer FPeer{false};
    std::unique_ptr<TStockvaultLibrary> FLibrary = BoundStockvault();
    // Declared after FLibrary because it takes the raw pointer, which the converter does not own
    // here.
    Fvtolgconverter::TFvToLgConverter FConverter{nullptr, FLibrary.get()};
    TBookItemsList FItems;
    QStringList FEvents;
    bool FCancelLogin = false;
    int FCancelAt = 0;
    QString FPassword = u"tajne"_s;
};

TEST_F(StockroomConversion, LogsInFetchesEveryDocumentAndLogsOut)
{
    PutDocuments(2);
    ASSERT_TRUE(FConverter.Convert());
    // OnRetrieve comes once for each document with its number and the total, and the disconnect
    // follows the last one.
    EXPECT_EQ(FEvents, (QStringList{u"login"_s, u"query"_s, u"document 1/2"_s, u"document 2/2"_s,
                                    u"disconnect"_s}));
    ASSERT_EQ(FItems.GetCount(), 2);
    EXPECT_EQ(FItems.GetItem(1)->DocumentSeqNo.GetValue(), u"FV 2/03/2024"_s);
    const QJsonArray requests = FPeer.Requests();
    ASSERT_EQ(requests.size(), 5); // login, query, two objects, logout
    EXPECT_EQ(DefaultDataObjectFactory(), Lgdataspace::LgDataObjectFactory());
}

// The test server speaks plain HTTP: a login that asks for TLS, by the choice or by the address,
// finds no TLS there and sends it nothing, the password least of all.
TEST_F(StockroomConversion, TlsAskedForIsNeverDroppedForPlainHttp)
{
    PutDocuments(1);
    // The first pair asks for TLS by the option and the second by the address alone, with the
    // option off; either one is enough.
    const std::pair<QString, bool> connections[] = {{u"127.0.0.1"_s, true},
                                                    {u"https://127.0.0.1"_s, false}};
    for (const auto& [path, tls] : connections) {
        SCOPED_TRACE(path.toStdString());
        FConverter.ServerPath = path;
        FConverter.UseSSL = tls;
        EXPECT_THROW(FConverter.Convert(), Exception);
        EXPECT_EQ(FPeer.Requests().size(), 0);
    }
    EXPECT_FALSE(Fvtolgconverter::ServerLoginEncrypted(u"127.0.0.1"_s, false));
    // The scheme counts in spite of the leading space and the capital letters.
    EXPECT_TRUE(Fvtolgconverter::ServerLoginEncrypted(u" HTTPS://serwer/wm"_s, false));
}

TEST_F(StockroomConversion, CancelledLoginCallsNothing)
{
    FCancelLogin = true;
    // Cancelling gives false and no exception. No disconnect follows either, as no session was
    // opened.
    EXPECT_FALSE(FConverter.Convert());
    EXPECT_EQ(FPeer.Requests().size(), 0);
    EXPECT_EQ(FEvents, QStringList{u"login"_s});
}

TEST_F(StockroomConversion, AbortBeforeADocumentStillLogsOut)
{
    PutDocuments(3);
    // Cancels when document 2 is announced. The login has succeeded by then, so the session has to
    // be closed although Convert() returns false.
    FCancelAt = 2;
    EXPECT_FALSE(FConverter.Convert());
    EXPECT_EQ(FEvents.last(), u"disconnect"_s);
    const QJsonArray requests = FPeer.Requests();
    EXPECT_EQ(requests.last().toObject().value(u"fields"_s).toArray().at(0).toArray().at(1),
              u"2"_s); // the logout
}

TEST_F(StockroomConversion, RefusedLoginAndMissingDocumentsStopTheImport)
{
    // The server refuses this password, and its code and text are added to the sentence about the
    // login.
    FPassword = u"zle"_s;
    try {
        FConverter.Convert();
        FAIL() << "logged in";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), u"Nie można zalogować się do serwera programu Varsona Stockroom. "
                               "Kod błędu: 3. Komunikat błędu: Nieprawidłowy login lub hasło."_s);
    }
    FPassword = u"tajne"_s;
    // Document 77 is listed but never stored. Unlike the billvault source, which names the
    // documents it could not read and goes on, the server path throws at the first one it cannot
    // fetch, and still logs out.
    FPeer.PutQuery(35, DocumentList({{1, 77}}));
    try {
        FConverter.Convert();
        FAIL() << "a missing document was let through";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), u"Nie można pobrać informacji o obiekcie. Kod błędu: 8. "
                               "Komunikat błędu: Obiekt nie istnieje."_s);
    }
    EXPECT_EQ(FEvents.last(), u"disconnect"_s);
}

// A login whose exchange fails tells what failed in the network layer's words (an untrusted
// certificate, a refused connection), never as a login the server refused.
TEST_F(StockroomConversion, AFailedExchangeIsToldForWhatItIs)
{
    // A second server that does speak TLS, used beside the fixture's plain one.
    const StockroomPeer untrusted(true); // its test CA is no CA of the library's
    struct Case
    {
        const char* Name;
        std::uint32_t Port;
        bool Tls;
        NetFailure Failure;
    };
    const Case cases[] = {
        {"certificate not trusted", std::uint32_t(untrusted.Port()), true, NetFailure::Certificate},
        {"connection refused", 1, false, NetFailure::Refused}, // nothing listens on port 1
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Only the port and the TLS choice change from case to case; the login callback and its
        // password stay as in the successful import, so the connection alone is at fault.
        FConverter.ServerPort = c.Port;
        FConverter.UseSSL = c.Tls;
        try {
            FConverter.Convert();
            // Unlike FAIL(), this does not return from the test, so the second case still runs.
            ADD_FAILURE() << "logged in";
        } catch (const Exception& e) {
            // Only the start of the message is compared, which leaves room for further detail
            // after the sentence.
            EXPECT_TRUE(e.Message().startsWith(NetFailureSentence(c.Failure, u"127.0.0.1"_s, 0)))
                << e.Message().toStdString();
            EXPECT_FALSE(e.Message().contains(u"zalogować"_s)) << e.Message().toStdString();
        }
    }
    // One login question for each case and nothing after it: without a session there is no query
    // and no disconnect.
    EXPECT_EQ(FEvents, (QStringList{u"login"_s, u"login"_s}));
}

} // namespace
