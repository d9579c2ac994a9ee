/*
 * Prints one employee's month as a card of labels on the left and values on the right. Make fixes
 * the order: document start, layout and metrics, title, styles, then header, contents and footer.
 * GenerateContents collects the values in one array of rows and turns it into table markup in a
 * single pass. A missing employee or year prints as blank text or 0, but ContributionMonth is
 * dereferenced unchecked, so it must be set before Make runs.
 */
#include "EmployeeContributionMonthScript.h"

#include "Employee.h"
#include "EmployeeContributionMonth.h"
#include "EmployeeContributionYear.h"

using namespace Lgdataspace;
using namespace Qt::StringLiterals;

namespace {

// A label and its value; a null label is an empty row.
struct CardRow
{
    // Points at a string literal, which lives as long as the program, so the row owns nothing
    // here.
    const char16_t* Label;
    QString Value;
};

// The two overloads let the row list mix computed Currency results and stored properties under one
// name.
QString Amount(Currency value)
{
    return PrintoutAmount(value);
}

QString Amount(const TCurrencyProperty& value)
{
    return PrintoutAmount(value.GetValue());
}

} // namespace

void TEmployeeContributionMonthScript::LoadLayoutParams(const TMySettings&)
{}

QString TEmployeeContributionMonthScript::Heading() const
{
    const TEmployeeContributionYear* year = ContributionMonth->GetYear();
    return u"Karta przychodów pracownika za miesiąc "_s +
           PrintoutMonthName(int(ContributionMonth->Month.GetValue())) + u' ' +
           QString::number(year ? year->Year.GetValue() : 0);
}

void TEmployeeContributionMonthScript::Make(TScriptLines& output)
{
    BeginDocument(output);
    ApplyLayoutParams();
    SetMetrics();
    const TEmployee* employee = ContributionMonth->GetEmployee();
    // The heading ends with the bare year, so "r. " is added here, and once more without the blank
    // for the printed heading. Without an employee both names are empty.
    FTitle = Heading() + u"r. "_s + (employee ? employee->FirstName.GetValue() : QString()) + u' ' +
             (employee ? employee->LastName.GetValue() : QString());
    DefineStyles();
    GenerateHeader();
    GenerateContents();
    GenerateFooter();
}

void TEmployeeContributionMonthScript::DefineStyles()
{
    FStyles.append(HeadingStyle("h1", "1ln"));
    // Adjacent literals join without a separator, so the blank at the end of the first piece keeps
    // the attributes apart.
    FStyles.append(R"(<class name="table" transparent="on" cellpadding-top="0.3ln" )"
                   R"(cellpadding-bottom="0.3ln" cellpadding-right="0.3ln" />)"_ba);
    FStyles.append(R"(<class name="rightcell" padding-left="2ln" />)"_ba);
}

void TEmployeeContributionMonthScript::GenerateContents()
{
    const TEmployeeContributionMonth& m = *ContributionMonth;
    const TEmployee* employee = m.GetEmployee();
    // Taking a pointer to member puts the null check in one place: without an employee, each field
    // read through it comes back empty.
    const auto text = [employee](const TVarcharProperty TEmployee::*field) {
        return employee ? (employee->*field).GetValue() : QString();
    };
    FOutput->append(R"(<div class="h1">)" + StrForRender(Heading() + u"r."_s) + "</div>");
    FOutput->append(R"(<table><columns><col width="50%" /><col width="50%" /></columns>)"_ba);
    // Array order is print order. A null label splits the card into groups, so a new figure
    // belongs inside its group.
    const CardRow rows[] = {
        {u"Imię i nazwisko:", text(&TEmployee::FirstName) + u' ' + text(&TEmployee::LastName)},
        {u"NIP:", text(&TEmployee::Nip)},
        {u"PESEL:", text(&TEmployee::Pesel)},
        {nullptr, {}},
        {u"Przychód brutto:", Amount(m.GetGrossRevenue())},
        {u"Koszty uzyskania przychodu:", Amount(m.Costs)},
        {nullptr, {}},
        {u"Składka na ubezp. emerytalne:", Amount(m.RetirementEmployee)},
        {u"Składka na ubezp. rentowe:", Amount(m.DisabilityEmployee)},
        {u"Składka na ubezp. chorobowe:", Amount(m.Sickness)},
        {u"Podstawa obliczenia składki na ubezp. społ.:", Amount(m.GetSocialBase())},
        {nullptr, {}},
        {u"Dochód narastająco od początku roku:", Amount(m.GetCumulativeIncome())},
        {u"Dochód w miesiącu:", Amount(m.GetIncome())},
        {u"Podstawa obliczenia zaliczki na podatek dochodowy:", Amount(m.GetTaxBase())},
        {u"Obliczona zaliczka na podatek dochodowy:", Amount(m.TaxAmount)},
        {u"Składka na obowiązkowe powszechne  ubezp. zdrowotne (podlegająca i niepodlegająca "
         u"odliczeniu od podatku):",
         Amount(m.HealthDeductible) + u" + "_s + Amount(m.HealthNonDeductible)},
        {u"Podstawa obliczenia składki na ubezp. zdrowotne:", Amount(m.GetHealthBase())},
        {u"Należna zaliczka na podatek dochodowy:", Amount(m.TaxDue)},
        {u"Data przekazania zaliczki na rachunek właściwego urzędu skarbowego:",
         PrintoutDate(m.TaxPaymentDate.GetValue())}};
    QByteArray line;
    for (const CardRow& row : rows) {
        // A spacer still writes two cells, matching the two declared columns. The check must come
        // first, as the label is converted below.
        if (!row.Label) {
            line += "<trow><tcell/><tcell/></trow>";
            continue;
        }
        line += "<trow><tcell>" + StrForRender(QString::fromUtf16(row.Label)) +
                R"(</tcell><tcell class="rightcell"><text valign="middle">)" +
                StrForRender(row.Value) + "</text></tcell></trow>";
    }
    // Closes the table opened before the rows were gathered; the rows and the closing tag go out
    // as one entry.
    FOutput->append(line + "</table>");
}
