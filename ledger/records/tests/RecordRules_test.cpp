// The company frame's, the partners' and the receipt filters' rules.
#include "Book.h"
#include "Company.h"
#include "CompanyRules.h"
#include "FilterItems.h"
#include "PartnerRules.h"
#include "ReceiptKinds.h"
#include "RegistryLookups.h"
#include "StorageTestSupport.h"

#include <QLocale>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace Lgdataspace;

// Checks rules that need no window: which company fields survive a store, when the legal form may
// change, how shares turn into per cent text and back, which partner and type items are offered,
// and how tax ids are cut for look-ups. Objects are filled directly, passed to the rule and read
// back. Tests that build ledger objects call UseLedgerFactory first, and the share test swaps the
// process-wide default locale and puts it back.
TEST(CompanyRules, PartnershipDropsThePersonAndAPersonItsNameUnlessEditable)
{
    UseLedgerFactory();
    TCompany company;
    CompanyFields fields = LoadCompany(company);
    fields.Texts[kCompanyFullName] = u" Spółka  "_s;
    fields.Texts[kCompanyFirstName] = u"Jan"_s;
    fields.Texts[kCompanyLastName] = u"Nowak"_s;
    fields.Texts[kCompanyPesel] = u"80010112345"_s;
    fields.Texts[335] = u"   "_s;
    fields.BirthDate = EncodeDate(1980, 1, 1);

    // The second argument says whether a person's full name may be edited. With false the typed "
    // Spółka  " is stored empty, while the personal data stays; the blank text 335 ends as an
    // empty Vatid.
    StoreCompany(fields, false, company);
    EXPECT_EQ(company.FullName.GetValue(), QString());
    EXPECT_EQ(company.FirstName.GetValue(), u"Jan"_s);
    EXPECT_EQ(company.BirthDate.GetValue(), EncodeDate(1980, 1, 1));
    EXPECT_EQ(company.Vatid.GetValue(), QString());

    StoreCompany(fields, true, company);
    EXPECT_EQ(company.FullName.GetValue(), u"Spółka"_s);

    // In a partnership the full name is kept even with false, and first name, last name, PESEL and
    // birth date are cleared, the date to 0.0.
    fields.Partnership = true;
    StoreCompany(fields, false, company);
    EXPECT_EQ(company.FullName.GetValue(), u"Spółka"_s);
    EXPECT_EQ(company.FirstName.GetValue(), QString());
    EXPECT_EQ(company.LastName.GetValue(), QString());
    EXPECT_EQ(company.Pesel.GetValue(), QString());
    EXPECT_EQ(company.BirthDate.GetValue(), 0.0);
    EXPECT_TRUE(company.Partnership.GetValue());
    EXPECT_TRUE(LoadCompany(company).Partnership);
}

TEST(CompanyRules, OnlyAStoredBookFixesTheLegalForm)
{
    UseLedgerFactory();
    TCompany alone;
    EXPECT_TRUE(CanChangeLegalForm(alone));
    TBook book;
    EXPECT_TRUE(CanChangeLegalForm(*book.Company));
    // Belonging to a book is not enough to fix the form; the book's non-zero id is what does it.
    book.SetId(4);
    EXPECT_FALSE(CanChangeLegalForm(*book.Company));
}

TEST(PartnerRules, SharesReadAndWriteInPerCent)
{
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    // 33.33333 / 100 is 0.3333333, kept to six decimals as 0.333333, which is four decimals of a
    // per cent. Text that is no number gives 0.
    EXPECT_DOUBLE_EQ(PercentTextToShare(u"33,33333"_s), 0.333333);
    EXPECT_EQ(ShareToPercentText(0.333333), u"33,3333"_s);
    EXPECT_EQ(ShareToPercentText(1.0), u"100"_s);
    EXPECT_EQ(PercentTextToShare(u"abc"_s), 0.0);
    QLocale::setDefault(previous);
}

TEST(PartnerRules, ChoiceOffersPartnersOrTheOwner)
{
    UseLedgerFactory();
    TCompany company;
    TPartner* first = company.Partners->CreateItem();
    first->FirstName.SetAsString(u"Jan"_s);
    first->LastName.SetAsString(u"Nowak"_s);
    first->SetId(5);
    TPartner* second = company.Partners->CreateItem();
    second->LastName.SetAsString(u"Kowalska"_s);
    second->SetId(6);

    // A person: with the owner offered there is one item without a partner.
    auto items = PartnerChoiceItems(*company.Partners, true);
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].Text, u"Właściciel firmy"_s);
    EXPECT_EQ(items[0].Partner, nullptr);
    // Partner 6 is not among the items and the selection passed is -1, so the first item is taken.
    EXPECT_EQ(PartnerChoiceItemOf(items, 6, -1), 0);

    items = PartnerChoiceItems(*company.Partners, false);
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].Text, u"Jan Nowak"_s);
    EXPECT_EQ(items[1].Text, u"Kowalska"_s);
    EXPECT_EQ(PartnerChoiceItemOf(items, 6, 0), 1);
    EXPECT_EQ(PartnerChoiceItemOf(items, 99, 1), 1); // unknown id keeps the selection

    // For a partnership the owner is not offered even when asked for, so without partners the list
    // is empty.
    company.Partnership.SetValue(true);
    EXPECT_EQ(PartnerChoiceItems(*company.Partners, true).size(), 2u);
    TCompany empty;
    empty.Partnership.SetValue(true);
    EXPECT_TRUE(PartnerChoiceItems(*empty.Partners, true).empty());
}

TEST(ReceiptFilters, TitleValuesAreSplitSortedAndFreeOfCaseRepeats)
{
    // The line break turns five entries into six values, and ignoring case leaves three. Which
    // spelling survives is left open, hence toLower on the repeated ones.
    QStringList values{u"zakup"_s, u"Zakup"_s, u"ZAKUP"_s, u"biuro\nauto"_s, u"Auto"_s};
    DistinctFilterItems(values);
    ASSERT_EQ(values.size(), 3);
    EXPECT_EQ(values[0].toLower(), u"auto"_s);
    EXPECT_EQ(values[1], u"biuro"_s);
    EXPECT_EQ(values[2].toLower(), u"zakup"_s);
    QStringList none;
    DistinctFilterItems(none);
    EXPECT_TRUE(none.isEmpty());
}

TEST(ReceiptFilters, TypeItemsMapBothWays)
{
    const auto cost = CostUpdateReceiptKind().Types;
    EXPECT_EQ(TypeOfItem(cost, 0), 5u);
    EXPECT_EQ(TypeOfItem(cost, 2), 4u);
    // No selection (-1) reads as type 0, and a type without an item gives -1. The filter list
    // differs in having an item for type 0.
    EXPECT_EQ(TypeOfItem(cost, -1), 0u);
    EXPECT_EQ(ItemOfType(cost, 3), 1);
    EXPECT_EQ(ItemOfType(cost, 1), -1);
    const auto filter = CostUpdateReceiptKind().FilterTypes;
    EXPECT_EQ(ItemOfType(filter, 0), 0);
    EXPECT_EQ(ItemOfType(filter, 7), -1);
    for (const ReceiptKind* kind : {&InternalReceiptKind(), &CostUpdateReceiptKind()})
        for (const ReceiptTypeItem& item : kind->Types)
            EXPECT_EQ(TypeOfItem(kind->Types, ItemOfType(kind->Types, item.Type)), item.Type);
}

TEST(RegistryLookups, TaxIdsAreSplitForTheWhiteListAndVies)
{
    // The white list wants bare digits, so the country prefix, blanks and hyphens all go.
    EXPECT_EQ(WhiteListTaxId(u" PL 526-000-12-46 "_s), u"5260001246"_s);
    struct Case
    {
        QString Typed;
        QString Country;
        QString Number;
    };
    // The VIES split cuts after two characters and keeps the rest as typed, leading blank and
    // small letters included. Text with no number after the prefix, or with a prefix not accepted
    // such as US, leaves both parts empty.
    const Case cases[] = {
        {u"PL 526-000-12-46"_s, u"PL"_s, u" 526-000-12-46"_s},
        {u"pl5260001246"_s, u"pl"_s, u"5260001246"_s},
        {u"P"_s, {}, {}},
        {u"PL"_s, {}, {}},
        {u"US123"_s, {}, {}},
        {u"XI123"_s, u"XI"_s, u"123"_s},
    };
    for (const Case& c : cases) {
        const ViesLookup lookup = ViesLookupOf(c.Typed);
        EXPECT_EQ(lookup.CountryCode, c.Country) << c.Typed.toStdString();
        EXPECT_EQ(lookup.VatNumber, c.Number) << c.Typed.toStdString();
    }
}
