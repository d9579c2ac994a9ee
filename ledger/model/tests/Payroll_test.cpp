/*
 * Exercises employees, their salary settings and the yearly and monthly records beneath them, then
 * the one payroll object kept in the database. All but the last test build their objects in
 * memory; that one installs an in-process database, because it checks what is stored.
 */
#include "Payroll.h"

#include "Amounts.h"
#include "ModelTestStore.h"
#include "Salary.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace Lgdataspace;

namespace {

// The flat appears only with its house: when street and house are empty, flat 5 is left out and no
// comma starts the text. The full name puts the surname first, unlike a partner's name.
TEST(Employee, AddressAndName)
{
    struct Case
    {
        QString Street, House, Flat, Zip, City, Text;
    };
    const Case cases[] = {
        {u"Długa"_s, u"12"_s, u"5"_s, u"00-001"_s, u"Warszawa"_s, u"Długa 12/5, 00-001 Warszawa"_s},
        {u"Długa"_s, u"12"_s, {}, u"00-001"_s, u"Warszawa"_s, u"Długa 12, 00-001 Warszawa"_s},
        {{}, {}, u"5"_s, u"00-001"_s, u"Warszawa"_s, u"00-001 Warszawa"_s},
        {{}, {}, {}, {}, {}, {}},
    };
    for (const auto& c : cases) {
        TEmployee e;
        e.Street = c.Street;
        e.House = c.House;
        e.Flat = c.Flat;
        e.Zip = c.Zip;
        e.City = c.City;
        EXPECT_EQ(e.GetAddressText(), c.Text);
    }
    TEmployee e;
    EXPECT_EQ(e.GetFullName(), QString());
    e.LastName = u"Nowak"_s;
    EXPECT_EQ(e.GetFullName(), u"Nowak"_s);
    e.FirstName = u"Anna"_s;
    EXPECT_EQ(e.GetFullName(), u"Nowak Anna"_s);
    e.LastName = QString();
    EXPECT_EQ(e.GetFullName(), u"Anna"_s);

    ASSERT_NE(TEmployee().Salary, nullptr);
    EXPECT_EQ(TEmployee(nullptr, 0, true).Salary, nullptr);
}

TEST(Salary, ContractDefaults)
{
    TSalary s;
    EXPECT_EQ(s.EmploymentType.GetValue(), TSalary::etEmploymentContract);
    EXPECT_EQ(s.CostsMode.GetValue(), TSalary::cmFixed);
    EXPECT_EQ(s.TaxReductionCount.GetValue(), 1);
    EXPECT_FALSE(s.MidClass.GetValue() || s.SkipTax.GetValue() || s.TaxExempted.GetValue() ||
                 s.Commuter.GetValue());
    s.MidClass.SetValue(true);
    s.Commuter.SetValue(true);
    s.SetCivilContractDefaults();
    EXPECT_EQ(s.CostsMode.GetValue(), TSalary::cmByRate);
    EXPECT_FALSE(s.TaxReduction.GetValue() || s.PaysFgsp.GetValue() || s.PaysFp.GetValue());
    // Set after the civil contract defaults, so finding it false at the end is the work of
    // SetEmploymentContractDefaults.
    s.SkipTax.SetValue(true);
    s.SetEmploymentContractDefaults();
    EXPECT_EQ(s.CostsMode.GetValue(), TSalary::cmFixed);
    EXPECT_TRUE(s.TaxReduction.GetValue() && s.PaysFgsp.GetValue() && s.PaysFp.GetValue());
    EXPECT_FALSE(s.MidClass.GetValue() || s.Commuter.GetValue() || s.SkipTax.GetValue());
}

// Years are added out of order. The last year is the highest number, 2025, not the one added last,
// while the list keeps the order of adding, so 2024 is at index 2.
TEST(Salary, YearsAndItems)
{
    TSalary s;
    for (std::uint32_t y : {2023u, 2025u, 2024u}) {
        auto* year = static_cast<TEmployeeContributionYear*>(
            s.Years->AddItem(std::make_unique<TEmployeeContributionYear>()));
        year->Year.SetValue(y);
        EXPECT_EQ(year->Months->GetCount(), 12);
    }
    EXPECT_EQ(s.Years->GetLastYear()->Year.GetValue(), 2025u);
    EXPECT_EQ(s.Years->FindYear(2024), s.Years->GetItem(2));
    EXPECT_EQ(s.Years->FindYear(2022), nullptr);

    TEmployeeContributionMonth& month = *FindMonthItem(*s.Years->GetItem(0)->Months, 3);
    EXPECT_EQ(FindMonthItem(*s.Years->GetItem(0)->Months, 13), nullptr);
    auto add = [&](double amount) {
        auto* item = static_cast<TIncidentalSalaryItem*>(
            month.Items->AddItem(std::make_unique<TIncidentalSalaryItem>()));
        item->Amount.SetValue(FloatToCurr(amount));
        return item;
    };
    add(100);
    TIncidentalSalaryItem* sick = add(40);
    // Moves the 40 from the retirement base to the sickness base; the item's other flags keep
    // their defaults.
    sick->InRetirementBase.SetValue(false);
    sick->InSicknessBase.SetValue(true);
    // Marked deleted, so the 7 enters none of the sums below.
    add(7)->SetDeleted(true);
    const TIncidentalSalaryItemsList& items = *month.Items;
    // By default an item counts towards retirement, disability, health and tax, but not sickness.
    // Hence 100 + 40 = 140 in most sums, 100 for retirement, and 40 for sickness from the second
    // item alone.
    EXPECT_EQ(items.SumAllItems(), Pln(140));
    EXPECT_EQ(items.SumRetirementItems(), Pln(100));
    EXPECT_EQ(items.SumDisabilityItems(), Pln(140));
    EXPECT_EQ(items.SumHealthItems(), Pln(140));
    EXPECT_EQ(items.SumTaxItems(), Pln(140));
    EXPECT_EQ(items.SumSicknessItems(), Pln(40));
    // These bases are off by default and neither item turns them on.
    for (Currency sum : {items.SumAccidentalItems(), items.SumFpItems(), items.SumFgspItems(),
                         items.SumMidClassItems()})
        EXPECT_EQ(sum, Pln(0));
}

TEST(Payroll, StoredOnceAsObjectOne)
{
    // Must exist before the calls: EnsurePayrollStored takes no store and reaches this one through
    // the client and handler installed here.
    ModelTestDatabase db;
    EnsurePayrollStored();
    EnsurePayrollStored(); // a second start
    EXPECT_EQ(db.Store.GetObjectCount(TPayroll::kClassId), 1);
    EXPECT_TRUE(TBasicDataObject::ObjectExists(TPayroll::kClassId, 1));
}

} // namespace
