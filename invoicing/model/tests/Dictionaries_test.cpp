// Settlements, additional descriptions, chain items, transaction terms and the sales register.
#include "Customer.h"
#include "Dictionaries.h"
#include "FvDataObjectFactory.h"
#include "InvoiceExtras.h"
#include "LingoatedValues.h"
#include "ModelTestSupport.h"
#include "Parties.h"
#include "RegularInvoice.h"
#include "SalesRegister.h"
#include "TransactionTerms.h"

#include <QDate>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Checks the smaller lists and records that hang on an invoice or stand beside it, from
// settlements and descriptions to transaction terms, sales register rates and public lists. The
// tests fill a list in memory, mark some items deleted and expect totals, searches and generated
// lines to pass over them, although the items stay in the list. Several also build an object
// outside a document, or a bare one, to fix what is returned when there is nothing to work on. The
// source of the current day is process-wide, so the tests that replace it clear it again.
Currency Pln(double amount)
{
    return FloatToCurr(amount);
}

} // namespace

TEST(Settlements, TotalsOverLiveSettlements)
{
    UseInvoicingFactory();
    TRegularInvoice document;
    TSettlementsList& list = *document.InvoiceData()->Settlements();
    EXPECT_EQ(list.GetDocument(), &document);
    // The last amount, 100, is deleted below, leaving 10 - 4 + 0 = 6 as the total of the live
    // settlements.
    for (const double amount : {10.00, -4.00, 0.00, 100.00})
        list.CreateItem()->Amount().SetValue(Pln(amount));
    list.GetItem(3)->SetDeleted(true);
    EXPECT_EQ(list.GetTotal(), Pln(6));
    EXPECT_EQ(list.GetPositiveTotal(), Pln(10));
    EXPECT_EQ(list.GetNegativeTotal(), Pln(-4));
    EXPECT_TRUE(list.HasNegative());
    EXPECT_TRUE(list.HasPositive());
    EXPECT_TRUE(list.HasZero());
    // Once the only zero settlement is deleted, no live one is left to be found.
    list.GetItem(2)->SetDeleted(true);
    EXPECT_FALSE(list.HasZero());
    EXPECT_EQ(list.GetItem(0)->GetDocument(), &document);
}

TEST(Settlements, ConvertedAtTheDocumentRate)
{
    UseInvoicingFactory();
    struct Case
    {
        std::uint32_t BaseCurrency;
        double Rate;
        int Units;
        double Amount, Converted;
    };
    // With base currency 1 the amount is divided by the rate, 100 / 4 = 25; with currency 2 it is
    // multiplied, 100 × 4 = 400. The rate applies to the given number of units: 5000 × 4.2105 /
    // 100 = 210.525, rounded to 210.53. A rate or unit count that is not positive leaves the
    // amount as it was.
    const Case cases[] = {
        {1, 4.0, 1, 100.00, 25.00},    {2, 4.0, 1, 100.00, 400.00},
        {2, 4.2105, 1, 50.00, 210.53}, {2, 4.2105, 100, 5000.00, 210.53},
        {1, 4.2105, 1, 210.53, 50.00}, {1, 0.0, 1, 100.00, 100.00}, // no way back from a rate of 0
        {2, 0.0, 1, 100.00, 100.00},   {1, -1.0, 1, 100.00, 100.00},
        {2, 4.0, 0, 100.00, 100.00},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.BaseCurrency << " " << c.Rate << "/" << c.Units);
        TRegularInvoice document;
        document.Header()->BaseCurrency().SetValue(c.BaseCurrency);
        document.Header()->ExchangeRate().SetValue(c.Rate);
        document.Header()->Denominator().SetValue(c.Units);
        TSettlement* s = document.InvoiceData()->Settlements()->CreateItem();
        s->Amount().SetValue(Pln(c.Amount));
        EXPECT_EQ(s->GetConvertedAmount(), Pln(c.Converted));
        EXPECT_EQ(document.InvoiceData()->Settlements()->GetConvertedTotal(), Pln(c.Converted));
    }
    // Outside a document nothing converts.
    TSettlementsList loose;
    TSettlement* s = loose.CreateItem();
    s->Amount().SetValue(Pln(7));
    EXPECT_EQ(s->GetConvertedAmount(), Pln(7));
    EXPECT_EQ(s->GetDocument(), nullptr);
}

TEST(Settlements, DescriptionRegisteredForLanguages)
{
    UseInvoicingFactory();
    TSettlement s;
    ASSERT_NE(s.LingoatedValues(), nullptr);
    EXPECT_EQ(s.LingoatedValues()->GetFieldCount(), 1);
    EXPECT_EQ(s.LingoatedValues()->GetFieldId(0), 2683u);
    s.Description().SetAsString(u"Zaliczka"_s);
    EXPECT_EQ(s.GetDescription(), u"Zaliczka"_s); // no document language active
}

TEST(AdditionalDescriptions, UniqueAndLines)
{
    UseInvoicingFactory();
    TRegularInvoice document;
    TKsefAdditionalDescriptionsList& list = *document.InvoiceData()->KsefAdditionalDescriptions();
    EXPECT_EQ(list.GetInvoice(), &document);
    TKsefAdditionalDescription d;
    d.Key().SetAsString(u"Kolor"_s);
    d.Value().SetAsString(u"zielony"_s);
    // Given an id to show that AddUnique does not carry it over: the added item must have id 0 and
    // be marked as inserted.
    d.SetId(12);
    TKsefAdditionalDescription* first = list.AddUnique(d);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Id(), 0u);
    EXPECT_TRUE(first->Inserted());
    EXPECT_EQ(list.AddUnique(d), nullptr);
    // Makes the item look like a stored one that was then deleted. A deleted item no longer counts
    // as a duplicate, so the same pair can be added again.
    first->SetInserted(false);
    first->SetDeleted(true);
    EXPECT_NE(list.AddUnique(d), nullptr);

    struct Line
    {
        const char16_t *Key, *Value;
    };
    // Key and value are trimmed and joined with a colon only when both have text. One alone stands
    // by itself, and a pair of blanks gives no line.
    for (const Line& l : {Line{u"  ", u" sam "}, Line{u"klucz", u""}, Line{u" ", u" "}}) {
        TKsefAdditionalDescription* item = list.CreateItem();
        item->Key().SetAsString(QString::fromUtf16(l.Key));
        item->Value().SetAsString(QString::fromUtf16(l.Value));
    }
    QStringList lines{u"old"_s};
    // The old content of the list is replaced. Of the two Kolor items only the live one is
    // written, hence three lines.
    EXPECT_EQ(list.FillLines(lines), 3);
    EXPECT_EQ(lines, (QStringList{u"Kolor: zielony"_s, u"sam"_s, u"klucz"_s}));
}

// An entry is blank when its references hold nothing but spaces. An empty list has no blank entry,
// and a deleted one is not counted.
TEST(ChainItems, BlankEntry)
{
    UseInvoicingFactory();
    TInvoiceChainItemsList list;
    EXPECT_FALSE(list.HasBlankEntry());
    TInvoiceChainItem* item = list.CreateItem();
    item->ReferenceKsefNumber().SetAsString(u"FV/2/2025"_s);
    EXPECT_FALSE(list.HasBlankEntry());
    TInvoiceChainItem* blank = list.CreateItem();
    blank->ReferenceText().SetAsString(u" "_s);
    EXPECT_TRUE(list.HasBlankEntry());
    blank->SetDeleted(true);
    EXPECT_FALSE(list.HasBlankEntry());
}

TEST(TransactionTerms, ListsAndTheDayOfMaking)
{
    UseInvoicingFactory();
    // Made bare, the terms have no child lists at all, so the accessors return null rather than
    // empty lists.
    TKsefTransactionTerms bare(nullptr, 0, true);
    EXPECT_EQ(bare.Agreements(), nullptr);
    EXPECT_EQ(bare.Transports(), nullptr);
    EXPECT_EQ(bare.GetChildCount(), 0);
    TKsefTransactionTerms terms;
    ASSERT_NE(terms.Agreements(), nullptr);
    EXPECT_EQ(terms.Orders()->GetCount(), 0);
    EXPECT_EQ(terms.Lots()->GetCount(), 0);
    EXPECT_EQ(terms.P<2935>().GetValue(), 1.0);
    EXPECT_EQ(terms.P<2936>().GetValue(), 1);

    // Static because the lambda below captures nothing and can still read it.
    static TDateTime day;
    SetFvTodaySource([] { return day; });
    // Each item takes the day current when it is created, without its time. Moving the day between
    // the two calls shows that it is not fixed when the terms are made.
    day = EncodeDate(2025, 3, 14) + 0.75;
    const TKsefTransactionTermsAgreement* first = terms.Agreements()->CreateItem();
    day = EncodeDate(2025, 3, 15) + 0.25;
    const TKsefTransactionTermsOrder* second = terms.Orders()->CreateItem();
    SetFvTodaySource(nullptr);
    EXPECT_EQ(first->AgreementDate().GetValue(), EncodeDate(2025, 3, 14));
    EXPECT_EQ(second->OrderDate().GetValue(), EncodeDate(2025, 3, 15));

    TKsefTransactionTermsTransport* transport = terms.Transports()->CreateItem();
    ASSERT_NE(transport->Party(), nullptr);
    EXPECT_EQ(transport->Party()->LinkColumn(), 2905);
    ASSERT_NE(transport->Stopovers()->CreateItem(), nullptr);
}

// The local day is remembered between calls: a test source set and cleared in between must not
// leave its day behind, nor may the remembered day differ from the clock's.
TEST(TransactionTerms, TheDayOfMakingIsTheLocalDateAgainOnceTheSourceIsCleared)
{
    UseInvoicingFactory();
    const auto localDay = [] {
        const QDate today = QDate::currentDate();
        return EncodeDate(today.year(), today.month(), today.day());
    };
    // Taken before and again after the calls, because midnight may pass during the test; either
    // day is then accepted.
    const TDateTime before = localDay();
    (void)FvToday();
    // The half day added here must be cut off, leaving 2 January.
    SetFvTodaySource([] { return EncodeDate(2020, 1, 2) + 0.5; });
    EXPECT_EQ(FvToday(), EncodeDate(2020, 1, 2));
    SetFvTodaySource(nullptr);
    TKsefTransactionTerms terms;
    const TDateTime made = terms.Agreements()->CreateItem()->AgreementDate().GetValue();
    const TDateTime again = FvToday();
    const TDateTime after = localDay();
    for (const TDateTime day : {made, again})
        EXPECT_TRUE(day == before || day == after) << day;
}

TEST(SalesRegister, DistinctRates)
{
    UseInvoicingFactory();
    // Although bare is asked for, the register still has its records, and asking for a rate of the
    // empty list gives 0.
    TSalesRegister empty(nullptr, 0, true); // never bare
    ASSERT_NE(empty.Records(), nullptr);
    EXPECT_EQ(empty.Records()->GetTaxRateCount(), 0);
    EXPECT_EQ(empty.Records()->GetTaxRate(0), 0.0);

    TSalesRegister reg;
    for (const double rate : {23.0, 8.0, 23.0, -1.0, 5.0})
        dynamic_cast<TSalesRegisterRecord*>(reg.Records()->CreateItem())->VatRate().SetValue(rate);
    reg.Records()->GetRecord(4)->SetDeleted(true);
    // Starts with values that must be replaced. The result is sorted, holds 23 once and leaves out
    // 5, whose record is deleted.
    std::vector<double> found{1, 2};
    EXPECT_EQ(reg.Records()->GetTaxRates(found), 3);
    EXPECT_EQ(found, (std::vector<double>{-1, 8, 23}));
    // Only 8 and 23 count; -1 is a distinct rate but not a positive one.
    EXPECT_EQ(reg.Records()->GetPositiveTaxRateCount(), 2);
    EXPECT_EQ(reg.Records()->GetTaxRate(0), -1.0);
    // An index past the last distinct rate gives 0, while a record index past the end gives null.
    EXPECT_EQ(reg.Records()->GetTaxRate(3), 0.0);
    EXPECT_EQ(reg.Records()->GetRecord(5), nullptr);
    EXPECT_EQ(reg.Records()->GetLiveRecord(3)->VatRate().GetValue(), -1.0);
}

// The number selects the class of the items: 105 makes a list of customer assistants without an
// owner, and 16, which has no public list, gives null.
TEST(PublicLists, MadeByItemClass)
{
    UseInvoicingFactory();
    const auto assistants = CreatePublicList(105);
    ASSERT_NE(assistants, nullptr);
    EXPECT_EQ(assistants->ObjectType(), 105);
    EXPECT_EQ(assistants->GetQuery().GetQueryId(), 110);
    EXPECT_EQ(assistants->Owner(), nullptr);
    EXPECT_NE(dynamic_cast<TCustomerAssistant*>(assistants->CreateItem()), nullptr);
    EXPECT_EQ(CreatePublicList(16), nullptr);
}
