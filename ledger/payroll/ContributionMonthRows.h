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

struct ContributionColumnSpec
{
    ContributionColumn Kind;
    QString Caption;
    int Alignment; // 0 left, 1 centre, 2 right
    double Weight;
};

// What decides the editable months: a month before the first month of the record has no data
// unless the record was kept elsewhere before it.
struct ContributionPeriod
{
    int Year = 2022;
    int FirstMonth = 1;
    bool External = false;
};
ContributionPeriod PeriodOf(const Lgdataspace::TBook* book);
ContributionPeriod PeriodOf(const Lgdataspace::TEwBook* record);

struct ContributionCell
{
    QString Text;
    bool Editable = false;
};

// Month, paid social, health (paid up to 2021, due from 2022), paid health (from 2022), tax
// advance.
std::vector<ContributionColumnSpec> BookContributionColumns(int year);
// The lump-sum record has no tax advance and always the paid-health column.
std::vector<ContributionColumnSpec> LumpSumContributionColumns();

std::vector<ContributionCell>
FillContributionRow(const Lgdataspace::TContributionMonth& month,
                    const std::vector<ContributionColumnSpec>& columns,
                    const ContributionPeriod& period);
// Cells that may not be edited store 0; the tax advance is whole złoty, halves away from zero.
void ReadContributionRow(Lgdataspace::TContributionMonth& month,
                         const std::vector<ContributionColumnSpec>& columns,
                         const std::vector<ContributionCell>& cells);

// The index of a column kind in the columns, -1 when not shown.
int ColumnIndexOf(const std::vector<ContributionColumnSpec>& columns, ContributionColumn kind);
