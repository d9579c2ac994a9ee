#pragma once

#include "Currency.h"
#include "ListOutput.h"

#include <QByteArrayList>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class TSelectRecord;

// Columns of the register's query result that its window and printout treat specially.
constexpr std::uint32_t kVatRateColumn = 488;
constexpr std::uint32_t kVatLineAmountColumns[] = {489, 490, 491}; // net, VAT, gross of a line

// The rate of a row (the value of the rate column at index column); none when it is no number.
std::optional<double> RowVatRate(const TSelectRecord& record, int column);

// One line of the summary by rate of a VAT register.
struct TRateItem
{
    double Rate = 0; // percent, or -1 exempt, -2 not applicable, -3 undefined
    Currency Net;
    Currency Vat;
    Currency Gross;
};

// Whether a row of the register counts in the sums.
using VatRegisterRowTest = std::function<bool(const TSelectRecord&)>;

// The items of the rows in list order (only the selected ones when asked), one per distinct rate
// value, highest rate first; rows the test refuses make their rate's item but add nothing.
std::vector<TRateItem> SumByRate(const SelectResultGrid& grid, bool selectedOnly,
                                 const VatRegisterRowTest& isRowSummed);
// The summary's lines in the markup of form (HTML, or renderer markup for print and PDF).
QByteArrayList RateSummaryLines(const std::vector<TRateItem>& items, int form);
// The lines put just before the first "</body>" of the output; an output without one stays.
void InsertBeforeBodyEnd(TScriptLines& output, const QByteArrayList& lines);

// The VAT register's printed and saved table: an ordinal column, a sum row of the line amounts,
// a title with the company, its own page layout and the summary by rate after the table. The
// spreadsheet export gets none of these.
class VatRegisterOutput : public ListOutput
{
public:
    VatRegisterOutput(SelectResultGrid& grid, UiServices& ui, VatRegisterRowTest isRowSummed);

    void AppendColumnCaptions(QStringList& lines, const std::vector<int>& columns,
                              int form) override;
    void AppendRowValues(QStringList& lines, const GridRow& row, const std::vector<int>& columns,
                         int form) override;
    void AppendRows(QStringList& lines, bool selectedOnly, const std::vector<int>& columns,
                    int form) override;
    bool AppendSummaryRow(QStringList& lines, bool selectedOnly, const std::vector<int>& columns,
                          int form) override;
    TextHold PrintedHold(int resultIndex) const override;
    void ApplyReportFormat(TTableScriptParams& params) override;
    void BeforeMakeTable(TTableScriptParams& params) override;
    void AfterMakeTable(TTableScriptParams& params) override;

    unsigned FRowNo = 0; // the ordinal of the next row while a table is written

private:
    VatRegisterRowTest FIsRowSummed;
    bool FSelectedOnly = false; // of the table being written
};
