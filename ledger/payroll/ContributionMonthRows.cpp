/*
 * Translates between an owner's contribution month and one row of table cells. A caller takes the
 * column set for a year, fills a row from a month and a period, and later hands the edited cells
 * back to be stored in the month. The same column vector must serve both directions, since cells
 * are matched to columns by position alone. Whether a cell may be edited is decided while filling,
 * and reading back relies on that flag.
 */
#include "ContributionMonthRows.h"

#include "Amounts.h"
#include "Book.h"
#include "EwBook.h"
#include "NumberUtils.h"
#include "OwnerContributions.h"

using namespace Lgdataspace;
using namespace Qt::StringLiterals;

namespace {

QString AmountText(Currency amount)
{
    return CurrencyToText(amount, 2, true, false);
}

using AmountMember = TCurrencyProperty TContributionMonth::*;

// Gives null for the month column, which has no amount behind it, so callers must deal with that
// kind before using the result.
AmountMember AmountOf(ContributionColumn kind)
{
    switch (kind) {
    case ContributionColumn::PaidSocial:
        return &TContributionMonth::PaidSocial;
    case ContributionColumn::Health:
        return &TContributionMonth::Health;
    case ContributionColumn::PaidHealth:
        return &TContributionMonth::PaidHealth;
    case ContributionColumn::TaxAdvance:
        return &TContributionMonth::TaxAdvance;
    case ContributionColumn::Month:
        break;
    }
    return nullptr;
}

} // namespace

ContributionPeriod PeriodOf(const TBook* book)
{
    // Without a book the defaults apply: first month 1 and not kept elsewhere, so no month counts
    // as lying before the start.
    if (!book)
        return {};
    return {book->Year.GetValue(), book->FirstMonth.GetValue(),
            book->HasExternalPredecessor.GetValue()};
}

ContributionPeriod PeriodOf(const TEwBook* record)
{
    if (!record)
        return {};
    return {record->Year.GetValue(), record->FirstMonth.GetValue(),
            record->HasExternalPredecessor.GetValue()};
}

std::vector<ContributionColumnSpec> BookContributionColumns(int year)
{
    // The weights add up to 1.0 before 2022 and to 1.3 with the paid-health column, so users must
    // divide by their sum. The Health column shows the same property in both cases; only its
    // caption changes with the year.
    std::vector<ContributionColumnSpec> columns{
        {ContributionColumn::Month, u"M-c"_s, 1, 0.1},
        {ContributionColumn::PaidSocial, u"Zapłacone społ."_s, 2, 0.3},
        {ContributionColumn::Health, year < 2022 ? u"Zapłacone zdrow."_s : u"Należne zdrow."_s, 2,
         0.3}};
    if (year >= 2022)
        columns.push_back({ContributionColumn::PaidHealth, u"Zapłacone zdrow."_s, 2, 0.3});
    columns.push_back({ContributionColumn::TaxAdvance, u"Należna zaliczka"_s, 2, 0.3});
    return columns;
}

std::vector<ContributionColumnSpec> LumpSumContributionColumns()
{
    auto columns = BookContributionColumns(2022);
    // Drops the tax advance, which works only while that column stays last in
    // BookContributionColumns.
    columns.pop_back();
    return columns;
}

std::vector<ContributionCell>
FillContributionRow(const TContributionMonth& month,
                    const std::vector<ContributionColumnSpec>& columns,
                    const ContributionPeriod& period)
{
    // With first month 4 and nothing kept elsewhere, March shows "n/d" for its amounts, while
    // April's contributions can be edited and its advance shows "auto". If the record was kept
    // elsewhere before, March becomes editable, advance included, and April stays the same.
    const int number = int(month.Month.GetValue());
    const bool beforeFirst = number < period.FirstMonth;
    std::vector<ContributionCell> cells;
    for (const ContributionColumnSpec& column : columns) {
        ContributionCell cell;
        if (column.Kind == ContributionColumn::Month) {
            cell.Text = QString::number(number);
        } else if (column.Kind == ContributionColumn::TaxAdvance) {
            // The book computes the advance of its own months; only a month kept elsewhere is
            // typed in.
            cell.Editable = period.External && beforeFirst;
            cell.Text = cell.Editable ? AmountText(month.TaxAdvance.GetValue())
                        : beforeFirst ? u"n/d"_s
                                      : u"auto"_s;
        } else {
            cell.Editable = !beforeFirst || period.External;
            cell.Text =
                cell.Editable ? AmountText((month.*AmountOf(column.Kind)).GetValue()) : u"n/d"_s;
        }
        cells.push_back(cell);
    }
    return cells;
}

// The Editable flags must come from FillContributionRow for the same month and period, as a wrong
// one would overwrite an amount with 0. Properties without a column are left alone: for 2021 the
// paid health keeps its value.
void ReadContributionRow(TContributionMonth& month,
                         const std::vector<ContributionColumnSpec>& columns,
                         const std::vector<ContributionCell>& cells)
{
    for (std::size_t i = 0; i < columns.size() && i < cells.size(); ++i) {
        const AmountMember member = AmountOf(columns[i].Kind);
        if (!member)
            continue;
        // Starts at zero, so a locked cell stores 0 and its "auto" or "n/d" is never parsed as an
        // amount.
        Currency value;
        if (cells[i].Editable) {
            value = TextToCurrency(cells[i].Text);
            if (columns[i].Kind == ContributionColumn::TaxAdvance)
                value = RoundToZloty(value);
        }
        (month.*member).SetValue(value);
    }
}

int ColumnIndexOf(const std::vector<ContributionColumnSpec>& columns, ContributionColumn kind)
{
    for (std::size_t i = 0; i < columns.size(); ++i)
        if (columns[i].Kind == kind)
            return int(i);
    return -1;
}
