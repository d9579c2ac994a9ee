/*
 * Checks how contractors, companies and partners decide whether they are complete or the same, how
 * they compose names and addresses, and which child objects a new ledger record holds. The tests
 * set properties on objects in memory, with no database installed, and compare the results.
 * Records built with the arguments (nullptr, 0, true) are the bare counterpart and come without
 * child objects. Text matching differs by class: contractors' names ignore letter case, partners'
 * names do not.
 */
#include "BasicDocument.h"
#include "Company.h"
#include "Customer.h"
#include "Declaration.h"
#include "LedgerTestSupport.h"

#include <gtest/gtest.h>

using namespace Lgdataspace;
using namespace Qt::StringLiterals;

namespace {

std::unique_ptr<TCustomer> Contractor(const QString& name, const QString& address,
                                      const QString& vatId)
{
    auto c = std::make_unique<TCustomer>();
    c->Name = name;
    c->Address = address;
    c->VatId = vatId;
    return c;
}

// Fills the texts that a person and a partnership share with something non-blank. Names stay
// empty, so each case adds those its own kind requires.
void FillCompanyAddress(TCompany& c)
{
    for (TVarcharProperty* text : {&c.Vatid, &c.Regon, &c.Street, &c.House, &c.Flat, &c.City,
                                   &c.Zip, &c.Post, &c.Commune, &c.County, &c.Voivodship, &c.State})
        *text = u"x"_s;
}

} // namespace

// A VAT id is enough by itself; without one, both name and address are needed. Text made of
// spaces, tabs or line breaks counts as empty, so a blank name with a good address is still
// incomplete.
TEST(LedgerContractor, Completeness)
{
    struct Case
    {
        const char16_t* Name;
        const char16_t* Address;
        const char16_t* VatId;
        bool Complete;
    };
    const Case cases[] = {
        {u"", u"", u"525-000-12-34", true}, {u"Jan", u"", u"", false},
        {u"Jan", u"Polna 5", u"", true},    {u"   ", u"Polna 5", u"", false},
        {u"Jan", u"\r\n\t", u"", false},    {u"", u"", u" \t", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Contractor(QString::fromUtf16(c.Name), QString::fromUtf16(c.Address),
                             QString::fromUtf16(c.VatId))
                      ->IsComplete(),
                  c.Complete)
            << QString::fromUtf16(c.Name).toStdString();
}

TEST(LedgerContractor, Duplicates)
{
    // When both sides have a VAT id, the ids alone decide and are compared without spaces and
    // dashes: 525-000-12-34 equals 525 000 12 34 despite different names, while an id ending in 35
    // differs despite equal names.
    const auto a = Contractor(u"Firma"_s, {}, u"525-000-12-34"_s);
    EXPECT_FALSE(a->IsDuplicate(*Contractor(u"Firma"_s, {}, u"5250001235"_s)));
    EXPECT_TRUE(a->IsDuplicate(*Contractor(u"Inna"_s, {}, u" 525 000 12 34 "_s)));
    // One identifier missing: the names decide, whatever the letter case.
    const auto noNip = Contractor(u"ŁÓDŹ Sp. z o.o."_s, {}, {});
    EXPECT_TRUE(noNip->IsDuplicate(*Contractor(u"łódź sp. z o.o."_s, {}, u"123"_s)));
    // Only letter case is folded; the second space inside the name makes it a different one.
    EXPECT_FALSE(noNip->IsDuplicate(*Contractor(u"łódź  sp. z o.o."_s, {}, {})));
    EXPECT_FALSE(a->IsDuplicate(TCustomersDirItem()));
}

// A full name that is not blank wins and is returned untrimmed. Otherwise a person's first and
// last names are joined, with no stray space when one is missing. A partnership has no such
// fallback and ends with an empty text.
TEST(LedgerCompany, DescriptiveName)
{
    TCompany c;
    c.FirstName = u"Jan"_s;
    c.LastName = u"Kowalski"_s;
    EXPECT_EQ(c.GetDescriptiveName(), u"Jan Kowalski"_s);
    c.FullName = u"  "_s;
    EXPECT_EQ(c.GetDescriptiveName(), u"Jan Kowalski"_s);
    c.FullName = u" Usługi Jan "_s;
    EXPECT_EQ(c.GetDescriptiveName(), u" Usługi Jan "_s);
    c.FullName = QString();
    c.FirstName = QString();
    EXPECT_EQ(c.GetDescriptiveName(), u"Kowalski"_s);
    c.Partnership.SetValue(true);
    EXPECT_EQ(c.GetDescriptiveName(), QString());
}

// A person with names, Pesel and birth date counts as filled until the flat is cleared or the
// birth date becomes 0. A partnership passes without personal names or birth date, but not without
// its full name.
TEST(LedgerCompany, DataFilled)
{
    TCompany person;
    FillCompanyAddress(person);
    person.FirstName = u"Jan"_s;
    person.LastName = u"Kowalski"_s;
    person.Pesel = u"80010112345"_s;
    person.BirthDate.SetValue(29221);
    EXPECT_TRUE(person.IsDataFilled());
    person.Flat = QString();
    EXPECT_FALSE(person.IsDataFilled());
    person.Flat = u"1"_s;
    person.BirthDate.SetValue(0);
    EXPECT_FALSE(person.IsDataFilled());

    TCompany partnership;
    FillCompanyAddress(partnership);
    partnership.Partnership.SetValue(true);
    EXPECT_FALSE(partnership.IsDataFilled());
    partnership.FullName = u"Kowalscy s.c."_s;
    EXPECT_TRUE(partnership.IsDataFilled());
}

TEST(LedgerPartner, NameAndAddress)
{
    TPartner p;
    p.Street = u"Polna"_s;
    p.House = u"5"_s;
    p.Flat = u"2"_s;
    p.Zip = u"00-001"_s;
    p.City = u"Warszawa"_s;
    EXPECT_EQ(p.GetAddress(), u"Polna 5/2 00-001 Warszawa"_s);
    // A blank flat takes its slash with it, giving "5" and not "5/".
    p.Flat = u" "_s;
    EXPECT_EQ(p.GetAddress(), u"Polna 5 00-001 Warszawa"_s);
    TPartner cityOnly;
    cityOnly.City = u"Kraków"_s;
    EXPECT_EQ(cityOnly.GetAddress(), u"Kraków"_s);
    cityOnly.LastName = u"Nowak"_s;
    EXPECT_EQ(cityOnly.GetName(), u"Nowak"_s);
    cityOnly.FirstName = u"Anna"_s;
    EXPECT_EQ(cityOnly.GetName(), u"Anna Nowak"_s);
}

// Pesel takes no part in matching: "1" and "2" are still the same Jan Kowalski. Lists compare only
// partners not marked deleted, so adding Ewa makes them differ and deleting her makes them equal
// again.
TEST(LedgerPartner, SamePartnersAndLists)
{
    TCompany a;
    TCompany b;
    const auto add = [](TCompany& c, const QString& first, const QString& last,
                        const QString& pesel) {
        TPartner* p = c.Partners->CreateItem();
        p->FirstName = first;
        p->LastName = last;
        p->Vatid = u"111"_s;
        p->Pesel = pesel;
        return p;
    };
    UseLedgerFactory();
    TPartner* a1 = add(a, u"Jan"_s, u"Kowalski"_s, u"1"_s);
    add(b, u"Jan"_s, u"Kowalski"_s, u"2"_s);
    EXPECT_TRUE(a.Partners->IsSameAs(*b.Partners));
    // The result is the object held by b's own list, not the partner passed in.
    EXPECT_EQ(b.Partners->FindPartner(*a1), b.Partners->GetItem(0));
    TPartner* b2 = add(b, u"Ewa"_s, u"kowalska"_s, u"3"_s);
    EXPECT_FALSE(a.Partners->IsSameAs(*b.Partners));
    b2->SetDeleted(true);
    EXPECT_TRUE(a.Partners->IsSameAs(*b.Partners));
    // Differs from a1 in the unset Pesel and in the case of the surname's first letter; as Pesel
    // is ignored, letter case alone decides.
    TPartner other;
    other.FirstName = u"Jan"_s;
    other.LastName = u"kowalski"_s;
    other.Vatid = u"111"_s;
    EXPECT_FALSE(other.IsSamePartner(*a1));
    EXPECT_EQ(a.Partners->FindPartner(other), nullptr);
    EXPECT_EQ(a.Partners->GetCompany(), &a);
    EXPECT_EQ(a.GetBook(), nullptr);
}

// A new record builds its twelve months itself, in order and still marked inserted. FindMonth goes
// by month number, not index, so 5 is found at index 4, while 0 and 13 give null.
TEST(LedgerContributions, NewRecordAndItsMonths)
{
    TContributions c;
    EXPECT_EQ(c.TaxMode.GetValue(), 1u);
    EXPECT_TRUE(c.UseTaxFreeAmount.GetValue());
    EXPECT_EQ(c.MidClassMode.GetValue(), 0u);
    EXPECT_EQ(c.HealthBaseMode.GetValue(), 2u);
    ASSERT_NE(c.Months, nullptr);
    ASSERT_EQ(c.Months->GetCount(), 12);
    for (int i = 0; i < 12; ++i) {
        const TContributionMonth* m = c.Months->GetItem(i);
        EXPECT_EQ(m->Month.GetValue(), std::uint32_t(i + 1));
        EXPECT_TRUE(m->Inserted());
        EXPECT_EQ(m->PaidSocial.GetValue(), Currency());
    }
    EXPECT_EQ(c.Months->FindMonth(13), nullptr);
    EXPECT_EQ(c.Months->FindMonth(0), nullptr);
    EXPECT_EQ(c.Months->FindMonth(5), c.Months->GetItem(4));

    // A stored month marked deleted is no longer found; reset gives twelve fresh months.
    c.Months->GetItem(4)->SetInserted(false);
    c.Months->GetItem(4)->PaidSocial.SetValue(FloatToCurr(1600.32));
    c.Months->MarkDeleted(c.Months->GetItem(4));
    EXPECT_EQ(c.Months->FindMonth(5), nullptr);
    // June is still marked inserted, so the reset discards this amount along with the month.
    c.Months->FindMonth(6)->Health.SetValue(FloatToCurr(381.78));
    c.Months->ResetMonths();
    // Twelve fresh months and the deleted month 5 make 13. FindMonth passes over the deleted one,
    // so 5 now finds a fresh month with zero amounts.
    EXPECT_EQ(c.Months->GetActiveCount(), 12);
    EXPECT_EQ(c.Months->GetCount(), 13); // the stored month stays, marked deleted
    EXPECT_EQ(c.Months->FindMonth(6)->Health.GetValue(), Currency());
    EXPECT_EQ(c.Months->FindMonth(5)->PaidSocial.GetValue(), Currency());

    EXPECT_EQ(TContributions(nullptr, 0, true).Months, nullptr);
}

// A normally built declaration or receipt creates its child objects. The bare form creates none
// and leaves the link ids at 0, so code using it must expect null pointers.
TEST(LedgerDocuments, DeclarationsAndReceiptsOwnTheirData)
{
    TDeclaration declaration;
    ASSERT_NE(declaration.DeclarationData, nullptr);
    EXPECT_EQ(declaration.DeclarationData->ObjectType(), 28);
    EXPECT_EQ(declaration.DeclarationData->LinkColumn(), 542);
    TDeclaration bareDeclaration(nullptr, 0, true);
    EXPECT_EQ(bareDeclaration.DeclarationData, nullptr);
    EXPECT_EQ(bareDeclaration.DeclarationDataId.GetValue(), 0u);

    TInternalReceipt receipt;
    EXPECT_EQ(receipt.ObjectType(), 35);
    ASSERT_TRUE(receipt.DocumentData && receipt.ReceiptData);
    EXPECT_EQ(receipt.DocumentData->IssueDate.GetValue(), Today());
    EXPECT_EQ(receipt.ReceiptData->TransactionDate.GetValue(), Today());
    EXPECT_EQ(receipt.DocumentData->BookItemId.GetValue(), 0u);
    EXPECT_EQ(receipt.GetChildCount(), 2);
    TInternalReceipt bare(nullptr, 0, true);
    EXPECT_EQ(bare.ObjectType(), 35);
    EXPECT_EQ(bare.DocumentData, nullptr);
    EXPECT_EQ(bare.ReceiptData, nullptr);
    EXPECT_EQ(bare.DocumentDataId.GetValue(), 0u);
    EXPECT_EQ(bare.ReceiptDataId.GetValue(), 0u);
    EXPECT_EQ(TBasicDocument().ObjectType(), 33);
}
