// The employee window's and the month window's rules without a window: the settings of each
// employment type, the settlement years added and refused, and what a month shows before it is
// settled.
#include "EmployeeFormLogic.h"

#include "Employee.h"
#include "EmployeeContributionMonth.h"
#include "EmployeeContributionMonthFormLogic.h"
#include "EmployeeContributionYear.h"
#include "LedgerTestSupport.h"
#include "Payroll.h"
#include "Salary.h"
#include "ScriptedUi.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Lgdataspace;
using namespace Qt::StringLiterals;

namespace {

// Tests the rules behind the employee and month windows by calling the logic classes directly on a
// small payroll. SetUp creates one employee, and tests add settlement years to that employee's
// salary when they need them. Logic that has to ask or tell the user something is built on the
// scripted UI, so answers are queued before the call. The PESEL tests at the end need no fixture,
// because they use static functions that turn a number into a date.
class EmployeeRules : public testing::Test
{
protected:
    void SetUp() override
    {
        UseLedgerFactory();
        // The list takes ownership of the new employee and returns a pointer to its item type,
        // hence the cast. FEmployee merely points into FPayroll and is valid as long as the list
        // holds the employee.
        FEmployee =
            static_cast<TEmployee*>(FPayroll.Employees->AddItem(std::make_unique<TEmployee>()));
    }
    // Runs after each test of the fixture, so an answer that was queued but never asked for fails
    // the test that queued it.
    void TearDown() override { EXPECT_TRUE(FUi.ScriptUsedUp()); }
    TEmployeeContributionYearsList& Years() { return *FEmployee->Salary->Years; }
    // Puts a year straight into the list, without the duplicate check or the message of
    // EmployeeFormLogic::AddYear. It is for preparing data, and callers must not repeat a number.
    TEmployeeContributionYear& AddYear(std::uint32_t number)
    {
        auto* year = static_cast<TEmployeeContributionYear*>(
            Years().AddItem(std::make_unique<TEmployeeContributionYear>()));
        year->Year.SetValue(number);
        return *year;
    }

    ScriptedUi FUi;
    TPayroll FPayroll;
    TEmployee* FEmployee = nullptr;
};

TEST_F(EmployeeRules, EachEmploymentTypeHasItsOwnSettings)
{
    struct Case
    {
        int Type;
        bool CommuterAndMidClass;
        bool RateCostsAndSkipTax;
    };
    // Type 0 stands for neither kind of contract and must switch both groups of controls off, not
    // fall back to one of the contracts.
    const Case cases[] = {
        {TSalary::etEmploymentContract, true, false},
        {TSalary::etCivilContract, false, true},
        {0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Type);
        const EmployeeFormLogic::SalaryControls controls =
            EmployeeFormLogic::SalaryControlsFor(c.Type);
        EXPECT_EQ(controls.CommuterAndMidClass, c.CommuterAndMidClass);
        EXPECT_EQ(controls.RateCostsAndSkipTax, c.RateCostsAndSkipTax);
    }
}

TEST_F(EmployeeRules, AChangedTypeBringsItsDefaults)
{
    struct Case
    {
        int Type;
        std::uint32_t CostsMode;
        bool TaxReductionAndFunds;
    };
    const Case cases[] = {
        {TSalary::etCivilContract, TSalary::cmByRate, false},
        {TSalary::etEmploymentContract, TSalary::cmFixed, true},
    };
    TSalary& salary = *FEmployee->Salary;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Type);
        salary.EmploymentType.SetValue(std::uint32_t(c.Type));
        // Each setting starts at a value other than the expected one, the flags as the exact
        // opposite. A default that was not applied therefore cannot pass by chance.
        salary.CostsMode.SetValue(TSalary::cmNone);
        salary.TaxReduction.SetValue(!c.TaxReductionAndFunds);
        salary.PaysFgsp.SetValue(!c.TaxReductionAndFunds);
        EmployeeFormLogic::ApplyEmploymentTypeDefaults(salary);
        EXPECT_EQ(salary.CostsMode.GetValue(), c.CostsMode);
        EXPECT_EQ(salary.TaxReduction.GetValue(), c.TaxReductionAndFunds);
        EXPECT_EQ(salary.PaysFgsp.GetValue(), c.TaxReductionAndFunds);
    }
}

TEST_F(EmployeeRules, TheYearAfterTheLastIsProposedAndAYearIsAddedOnce)
{
    const EmployeeFormLogic logic(FUi);
    // With no years yet, the year passed in is proposed. Once there are some it no longer counts:
    // after 2023 and 2024 the proposal is 2025, although 2026 is passed again.
    EXPECT_EQ(EmployeeFormLogic::ProposedYear(Years(), 2026), 2026);
    AddYear(2023);
    AddYear(2024);
    EXPECT_EQ(EmployeeFormLogic::ProposedYear(Years(), 2026), 2025);

    TEmployeeContributionYear* added = logic.AddYear(Years(), 2025);
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->Year.GetValue(), 2025u);
    EXPECT_TRUE(added->Inserted());
    EXPECT_EQ(Years().GetLastYear(), added);
    EXPECT_EQ(added->Months->GetCount(), 12);
    EXPECT_TRUE(FUi.Questions().empty());

    // A refused duplicate must leave the list as it was: the message is shown, nullptr is returned
    // and the count is unchanged.
    const int count = Years().GetCount();
    FUi.AnswerMessage(kIdOk);
    EXPECT_EQ(logic.AddYear(Years(), 2023), nullptr);
    EXPECT_EQ(Years().GetCount(), count);
    ASSERT_EQ(FUi.Questions().size(), 1u);
    EXPECT_EQ(FUi.Questions()[0].Text, u"Rok 2023 już istnieje."_s);
}

TEST_F(EmployeeRules, AMonthShowsTheBaseSalaryAndItsLastDayUntilSettled)
{
    FEmployee->Salary->BaseSalary.SetValue(Amount(5000));
    TEmployeeContributionYear& year = AddYear(2024);
    // Neither the gross amount nor the paid date is set yet, so both shown values are derived:
    // 5000 from the employee's base salary and, 2024 being a leap year, 29 February.
    TEmployeeContributionMonth& february = *FindMonthItem(*year.Months, 2);
    using Logic = EmployeeContributionMonthFormLogic;
    EXPECT_EQ(Logic::ShownGrossAmount(february), Amount(5000));
    EXPECT_EQ(Logic::ShownPaidDate(february), EncodeDate(2024, 2, 29));

    // Once stored, the month's own values win over the derived ones, even a payment date that
    // falls in the following month.
    february.GrossAmount.SetValue(Amount(4200.5));
    february.PaidDate.SetValue(EncodeDate(2024, 3, 10));
    EXPECT_EQ(Logic::ShownGrossAmount(february), Amount(4200.5));
    EXPECT_EQ(Logic::ShownPaidDate(february), EncodeDate(2024, 3, 10));

    // A month of no employee and no year shows only what it holds.
    TEmployeeContributionMonth loose;
    loose.Month.SetValue(5u);
    EXPECT_EQ(Logic::ShownGrossAmount(loose), Currency());
    EXPECT_EQ(Logic::ShownPaidDate(loose), 0.0);
}

TEST_F(EmployeeRules, EachSideOfTheSocialInsuranceHasItsOwnTotal)
{
    TEmployeeContributionMonth month;
    // The two retirement amounts differ by 0.01 so that taking one side for the other shows up.
    // The employee's total is 488 + 75 + 122.5 = 685.5, the employer's 488.01 + 325 + 83.5 =
    // 896.51. Fgsp and Fp are filled in but belong to neither total.
    month.RetirementEmployee.SetValue(Amount(488));
    month.RetirementEmployer.SetValue(Amount(488.01));
    month.DisabilityEmployee.SetValue(Amount(75));
    month.DisabilityEmployer.SetValue(Amount(325));
    month.Sickness.SetValue(Amount(122.5));
    month.Accidental.SetValue(Amount(83.5));
    month.Fgsp.SetValue(Amount(5));
    month.Fp.SetValue(Amount(122.5));
    EXPECT_EQ(EmployeeContributionMonthFormLogic::EmployeeSocialTotal(month), Amount(685.5));
    EXPECT_EQ(EmployeeContributionMonthFormLogic::EmployerSocialTotal(month), Amount(896.51));
}

TEST_F(EmployeeRules, ADeleteAndACalculationGoOnlyAfterAYes)
{
    const EmployeeFormLogic employee(FUi);
    const EmployeeContributionMonthFormLogic month(FUi);
    struct Case
    {
        const char* What;
        std::function<bool()> Ask;
        QString Question;
    };
    const Case cases[] = {
        {"year deleted", [&] { return employee.ConfirmDeleteYear(); },
         u"Czy na pewno chcesz usunąć wybrany rok rozliczeniowy? Nie zaleca się dokonywać tej "
         u"operacji o ile nie jest to rzeczywiście niezbędne!"_s},
        {"month calculated", [&] { return month.ConfirmCalculation(); },
         u"Ta operacja obliczy wynagrodzenie zatrudnionego za ten miesiąc opierając się na "
         u"wprowadzonych parametrach. Kontynuować?"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        FUi.AnswerMessage(kIdNo);
        EXPECT_FALSE(c.Ask());
        FUi.AnswerMessage(kIdYes);
        EXPECT_TRUE(c.Ask());
        // Questions pile up over both cases, so the last two entries are the ones just asked. The
        // assertion guards the subtraction below: the size is unsigned, and fewer than two entries
        // would wrap round to a huge index.
        const size_t asked = FUi.Questions().size();
        ASSERT_GE(asked, 2u);
        EXPECT_EQ(FUi.Questions()[asked - 2].Text, c.Question);
        EXPECT_EQ(FUi.Questions()[asked - 1].Text, c.Question);
    }
}

} // namespace

namespace {

TEST(PeselBirthDate, TheMonthTellsTheCentury)
{
    struct Case
    {
        const char* Pesel;
        TDateTime Date;
    };
    // The century is coded in the month: 27 is July with 20 added, for the 2000s, and 92 is
    // December with 80 added, for the 1800s. The 30 February number has a correct check digit, so
    // only its date can get it refused. A result of 0 means no date.
    const Case cases[] = {
        {"85031212343", EncodeDate(1985, 3, 12)},
        {"03270112341", EncodeDate(2003, 7, 1)},
        {"99923112347", EncodeDate(1899, 12, 31)},
        {"850312 12343", EncodeDate(1985, 3, 12)}, // blanks as typed
        {"85031212344", 0},                        // a wrong check digit
        {"85023012346", 0},                        // 30 February
        {"8503121234", 0},                         // a digit short
        {"", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(EmployeeFormLogic::PeselBirthDate(QString::fromLatin1(c.Pesel)), c.Date)
            << c.Pesel;
}

TEST(PeselBirthDate, ADateTypedOtherwiseStays)
{
    const TDateTime offered = EncodeDate(1985, 3, 12);
    const TDateTime fromNew = EncodeDate(1988, 7, 15);
    const TDateTime typed = EncodeDate(1990, 1, 1);
    const QString pesel = u"88071512349"_s;
    // The arguments are the date in the field, the date last offered from a PESEL, and the number
    // now typed. The field follows the new number only while it still equals the last offer, an
    // empty field with no offer included; a date that differs from the offer is the user's own and
    // is kept.
    EXPECT_EQ(EmployeeFormLogic::BirthDateAfterPesel(0, 0, pesel), fromNew);
    EXPECT_EQ(EmployeeFormLogic::BirthDateAfterPesel(offered, offered, pesel), fromNew);
    EXPECT_EQ(EmployeeFormLogic::BirthDateAfterPesel(typed, offered, pesel), typed);
    // A PESEL half typed or mistyped leaves the date alone.
    EXPECT_EQ(EmployeeFormLogic::BirthDateAfterPesel(offered, offered, u"8807"_s), offered);
}

} // namespace
