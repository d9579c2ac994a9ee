/*
 * Turns a record's yearly tax computation into flat lists of column definitions and text values
 * for the report grid, and builds the report's caption. The options decide the columns first; the
 * computation then runs with the same options, and each computed month adds one value per column.
 * Values carry no column reference, so the value loop has to follow the order in which the columns
 * were added, under the same conditions.
 */
#include "EwAnnualReport.h"

#include "EwBook.h"
#include "NumberUtils.h"
#include "StoredValues.h"

#include <iterator>

using namespace Qt::StringLiterals;
using namespace Lgdataspace;

namespace {

struct Column
{
    const char* Id;
    const char* Type; // the data-object core's column type code
    const char* Caption;
};

constexpr Column kKeyColumn{"1321", "3", ""};
constexpr Column kMonthColumn{"1323", "6", "Miesiąc"};
constexpr Column kTaxColumn{"1327", "5", "Podatek"};
constexpr const char* kRevenueColumnId = "1326";

// The rate columns from the highest rate to the lowest.
struct RateColumn
{
    double Rate;
    Column Def;
};
constexpr RateColumn kRateColumns[] = {
    {17.0, {"1328", "5", "17%"}},   {15.0, {"1329", "5", "15%"}}, {14.0, {"1330", "5", "14%"}},
    {12.5, {"1331", "5", "12,5%"}}, {12.0, {"1332", "5", "12%"}}, {10.0, {"1333", "5", "10%"}},
    {8.5, {"1334", "5", "8,5%"}},   {5.5, {"1335", "5", "5,5%"}}, {3.0, {"1336", "5", "3%"}},
};

struct ContributionColumn
{
    Currency TEwMonthTaxCalc::*Figure;
    Column Def;
};
// Pairs each column with the member it shows, so the headings and the values come from one table
// and cannot drift apart.
constexpr ContributionColumn kContributionColumns[] = {
    {&TEwMonthTaxCalc::SocialPaid, {"1337", "5", "Zapł. społ."}},
    {&TEwMonthTaxCalc::HealthPaid, {"1338", "5", "Zapł. zdrow."}},
    {&TEwMonthTaxCalc::SocialDeducted, {"1339", "5", "Odl. społ."}},
    {&TEwMonthTaxCalc::HealthDeducted, {"1340", "5", "Odl. zdrow."}},
    {&TEwMonthTaxCalc::TaxBase, {"1341", "5", "Podst. opod."}},
};

void AddColumn(TSelectQueryData& data, const Column& column)
{
    data.ColumnIds << QByteArray(column.Id);
    data.Types << QByteArray(column.Type);
    data.Aliases << QByteArray(column.Caption);
}

QByteArray AmountText(Currency amount)
{
    return FloatToDBText(amount.ForDisplay(), -1);
}

// Compares with == on purpose: the nine rates are whole or half numbers, which a double holds
// exactly. A rate without an entry in the month gives zero, so its column is still filled.
Currency RevenueAtRate(const TEwMonthTaxCalc& record, double rate)
{
    for (const TEwTaxAtRateCalc& r : record.Rates)
        if (r.Rate == rate)
            return r.Revenue;
    return {};
}

} // namespace

const TPartner* FindReportPartner(const TEwBook& book, std::uint32_t partnerId)
{
    if (partnerId == 0 || !book.Company || !book.Company->Partners)
        return nullptr;
    return book.Company->Partners->FindById(partnerId);
}

void AddContributionColumns(TSelectQueryData& data)
{
    for (const ContributionColumn& c : kContributionColumns)
        AddColumn(data, c.Def);
}

TSelectQueryData EwAnnualReportRows(const TEwBook& book, const EwAnnualReportOptions& options)
{
    TSelectQueryData data;
    AddColumn(data, kKeyColumn);
    AddColumn(data, kMonthColumn);
    // The revenue column has the same id in both forms; only its caption changes, as it is a total
    // when the rates stand before it.
    if (options.Detailed) {
        for (const RateColumn& r : kRateColumns)
            AddColumn(data, r.Def);
        AddColumn(data, {kRevenueColumnId, "5", "Razem"});
    } else {
        AddColumn(data, {kRevenueColumnId, "5", "Przychód"});
    }
    if (options.IncludeContributions)
        AddContributionColumns(data);
    AddColumn(data, kTaxColumn);

    TEwYearTaxCalc calc;
    const bool partnership = book.Company && book.Company->Partnership.GetValue();
    // Outside a partnership the partner id is ignored and the computation covers the whole
    // business. An id that is not found has the same effect.
    calc.Partner = partnership ? FindReportPartner(book, options.PartnerId) : nullptr;
    calc.ClosedMonthsOnly = options.ClosedMonthsOnly;
    calc.IncludeContributions = options.IncludeContributions;
    // CalculateTax takes its settings from calc and leaves the rows in calc.Months, so the fields
    // above must be set first.
    book.CalculateTax(calc);

    for (const TEwMonthTaxCalc& record : calc.Months) {
        // The key is "0" in every row, so rows can be told apart only by the month column. Month 0
        // is the year's total.
        data.Values << QByteArray("0")
                    << (record.Month == 0 ? QByteArray("**") : QByteArray::number(record.Month));
        if (options.Detailed)
            for (const RateColumn& r : kRateColumns)
                data.Values << AmountText(RevenueAtRate(record, r.Rate));
        data.Values << AmountText(record.Revenue);
        // Must test the same option as the column list above; a mismatch would shift all later
        // values into wrong columns.
        if (options.IncludeContributions)
            for (const ContributionColumn& c : kContributionColumns)
                data.Values << AmountText(record.*c.Figure);
        data.Values << AmountText(record.Tax);
    }
    return data;
}

QString EwAnnualReportCaption(const TEwBook& book, std::uint32_t partnerId)
{
    QString caption = u"Roczna struktura przychodu %1 r."_s.arg(book.Year.GetValue());
    // The share is stored as a fraction: 0.25 is shown as 25%.
    if (const TPartner* partner = FindReportPartner(book, partnerId))
        caption += u" - wspólnik "_s + partner->GetName() + u" udział "_s +
                   FloatToText(partner->Share.GetValue() * 100, -1, true, false) + u'%';
    return caption;
}
