/*
 * Checks what an entry template owns and what it takes over from a ledger entry. The first test
 * creates a template through the class factory; the second fills an entry, copies it with
 * AssignFromBookItem and compares the two. Fields that must not be copied get values in the source
 * that differ from those expected in the template, so a stray copy would show.
 */
#include "BookItemTemplate.h"
#include "LedgerTestSupport.h"
#include "LgDataObjectFactory.h"

#include "DateTime.h"

#include <gtest/gtest.h>

using namespace Lgdataspace;
using namespace Qt::StringLiterals;

namespace {

// Asking the factory for a bare object must still yield the nested entry with its customer, VAT
// record and line list. ASSERT is used where a null pointer would be dereferenced next.
TEST(BookItemTemplate, OwnsAWholeEntryEvenWhenMadeBare)
{
    UseLedgerFactory();
    auto object = LgDataObjectFactory()->CreateObject(kBookItemTemplateClass, true);
    auto* tpl = dynamic_cast<TBookItemTemplate*>(object.get());
    ASSERT_NE(tpl, nullptr);
    ASSERT_NE(tpl->BookItem, nullptr);
    EXPECT_NE(tpl->BookItem->CustomerObject, nullptr);
    ASSERT_NE(tpl->BookItem->VatRecordObject, nullptr);
    EXPECT_NE(tpl->BookItem->VatRecordObject->Items, nullptr);
    EXPECT_EQ(tpl->BookItem->Owner(), tpl);
}

TEST(BookItemTemplate, TakesTheReusablePartsOnly)
{
    UseLedgerFactory();
    TBookItem source;
    source.EventDescription.SetAsString(u"Usługa księgowa & <doradztwo>"_s);
    source.Amount.SetValue(FloatToCurr(1230));
    source.Account.SetValue(6);
    source.Remarks.SetAsString(u"co miesiąc"_s);
    source.Investment.SetValue(true);
    source.SkipFromHealth.SetValue(true);
    source.UndefinedCustomer.SetValue(true);
    source.FreeColumn.SetValue(FloatToCurr(77));
    source.EventDate.SetValue(EncodeDate(2024, 5, 6));
    source.DocumentSeqNo.SetAsString(u"FV/1"_s);
    source.ItemPos.SetValue(12);
    source.StockTaking.SetValue(true);
    source.CustomerObject->FindProperty(202)->SetAsString(u"Biuro Żuraw"_s);
    TVatRecord& vat = *source.VatRecordObject;
    // Nonzero ids on the record and its lines give the later checks for 0 something to catch.
    vat.SetId(55);
    // 7 is no single qualification code (1 + 2 + 4); the test only needs a value other than the
    // default 1 that comes through unchanged.
    vat.VatQualification.SetValue(7);
    vat.SpecialVatQualifications.SetValue(3);
    vat.VatSalesType.SetValue(3);
    vat.InvoiceDate.SetValue(EncodeDate(2024, 5, 6));
    for (const double rate : {23.0, 8.0}) {
        TVatItem* line = vat.Items->CreateItem();
        line->SetId(rate == 23.0 ? 901 : 902);
        line->TaxRate.SetValue(rate);
        line->VatRecord.SetValue(55);
    }

    TBookItemTemplate tpl;
    TBookItem& target = *tpl.BookItem;
    // Read before the copy, because the template's own dates are not fixed values: InvoiceDate
    // starts at today's date.
    const double keptDate = target.EventDate.GetValue();
    const double keptInvoiceDate = target.VatRecordObject->InvoiceDate.GetValue();
    tpl.AssignFromBookItem(source);

    EXPECT_EQ(target.EventDescription.GetAsString(), source.EventDescription.GetAsString());
    EXPECT_EQ(target.Amount.GetValue(), FloatToCurr(1230));
    EXPECT_EQ(target.Account.GetValue(), 6u);
    EXPECT_EQ(target.Remarks.GetAsString(), u"co miesiąc"_s);
    EXPECT_TRUE(target.Investment.GetValue());
    EXPECT_TRUE(target.SkipFromHealth.GetValue());
    EXPECT_TRUE(target.UndefinedCustomer.GetValue());
    EXPECT_EQ(target.CustomerObject->FindProperty(202)->GetAsString(), u"Biuro Żuraw"_s);
    // what belongs to the one entry stays as the template had it
    EXPECT_EQ(target.FreeColumn.GetValue(), Currency());
    EXPECT_EQ(target.EventDate.GetValue(), keptDate);
    EXPECT_EQ(target.DocumentSeqNo.GetAsString(), QString());
    EXPECT_EQ(target.ItemPos.GetValue(), 0);
    EXPECT_FALSE(target.StockTaking.GetValue());

    const TVatRecord& own = *target.VatRecordObject;
    EXPECT_EQ(own.VatQualification.GetValue(), 7u);
    EXPECT_EQ(own.SpecialVatQualifications.GetValue(), 3u);
    EXPECT_EQ(own.VatSalesType.GetValue(), 3u);
    EXPECT_EQ(own.InvoiceDate.GetValue(), keptInvoiceDate);
    // Stops here on a wrong count, since the loop reads both lines by index.
    ASSERT_EQ(own.Items->GetActiveCount(), 2);
    for (int i = 0; i < 2; ++i) {
        const TVatItem* line = own.Items->GetActiveItem(i);
        EXPECT_EQ(line->Id(), 0u); // new lines, not the source's
        EXPECT_EQ(line->VatRecord.GetValue(), 0u);
        // Also fixes the order of the lines: 23 first, then 8.
        EXPECT_EQ(line->TaxRate.GetValue(), vat.Items->GetItem(i)->TaxRate.GetValue());
        EXPECT_NE(line, vat.Items->GetItem(i));
    }
}

} // namespace
