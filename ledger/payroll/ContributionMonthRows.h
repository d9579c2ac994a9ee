#pragma once

#include <QString>

#include <vector>

namespace Lgdataspace {
class TBook;
class TContributionMonth;
class TEwBook;
} // namespace Lgdataspace

// The rows of the owner's contribution month tables (book and lump-sum record): which columns a
// year shows, what each cell shows and whether it may be edited, and how a row is read back.
enum class ContributionColumn
{
    Month,
    PaidSocial,
    Health,
    PaidHealth,
    TaxAdvance
};

struct TContributionColumnSpec
{
    ContributionColumn Kind;
    QString Caption;
    int Alignment; // 0 left, 1 centre, 2 right
    double Weight;
};

// What decides the editable months: a month before the first month of the record has no data
// unless the record was kept elsewhere before it.
struct TContributionPeriod
{
    int Year = 2022;
    int FirstMonth = 1;
    bool External = false;
};
TContributionPeriod PeriodOf(const Lgdataspace::TBook* book);
TContributionPeriod PeriodOf(const Lgdataspace::TEwBook* record);

struct TContributionCell
{
    QString Text;
    bool Editable = false;
};

// Month, paid social, health (paid up to 2021, due from 2022), paid health (from 2022), tax
// advance.
std::vector<TContributionColumnSpec> BookContributionColumns(int year);
// The lump-sum record has no tax advance and always the paid-health column.
std::vector<TContributionColumnSpec> LumpSumContributionColumns();

std::vector<TContributionCell>
FillContributionRow(const Lgdataspace::TContributionMonth& month,
                    const std::vector<TContributionColumnSpec>& columns,
                    const TContributionPeriod& period);
// Cells that may not be edited store 0; the tax advance is whole złoty, halves away from zero.
void ReadContributionRow(Lgdataspace::TContributionMonth& month,
                         const std::vector<TContributionColumnSpec>& columns,
                         const std::vector<TContributionCell>& cells);

// The index of a column kind in the columns, -1 when not shown.
int ColumnIndexOf(const std::vector<TContributionColumnSpec>& columns, ContributionColumn kind);
