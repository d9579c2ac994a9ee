#pragma once

#include <QString>

#include <array>
#include <cstdint>
#include <vector>

// The column layouts of the entry grid: which columns each view shows for a year, in which
// order, with their captions, alignment, width share and whether the strip under the grid sums
// them.

enum class BookItemsView : int
{
    Book = 0,
    Vat = 1,
    EwBook = 2
};

enum class ColumnRole : int
{
    Check,
    Position,
    // book view (and the shared ones of the VAT and lump-sum views)
    EventDate,
    KsefNo,
    DocumentNo,
    ContractorId,
    ContractorName,
    ContractorAddress,
    Description,
    Sales,
    OtherRevenue,
    TotalRevenue,
    Goods,
    IncidentalCosts,
    Salaries,
    OtherExpenses,
    TotalExpenses,
    FreeColumn,
    Research,
    ResearchDescription,
    Remarks,
    // VAT view
    IssueDate,
    Net,
    Vat,
    Gross,
    VatDate,
    SaleDate,
    ReceiptDate,
    Qualification,
    SpecialTypes,
    Procedures,
    ProductGroups,
    SalesDocMarkers,
    PurchaseDocMarkers,
    Scope,
    // lump-sum record view
    EntryDate,
    RevenueDate,
    Rate17,
    Rate15,
    Rate14,
    Rate12_5,
    Rate12,
    Rate10,
    Rate8_5,
    Rate5_5,
    Rate3,
    Total,
    Count
};

enum class ColumnAlign : std::uint8_t
{
    Left,
    Centre,
    Right
};

struct BookItemsColumn
{
    ColumnRole Role;
    QString Caption;
    ColumnAlign Align;
    double Width;
    bool Summed;
    int Number = 0; // the book form's column number; 0 for a column without one
};

// The list-view column of every role, -1 for a role the layout lacks.
class BookItemsColumnMap
{
public:
    BookItemsColumnMap() { FIndex.fill(-1); }
    int operator[](ColumnRole role) const { return FIndex[std::size_t(role)]; }
    void Set(ColumnRole role, int index) { FIndex[std::size_t(role)] = index; }

private:
    std::array<int, std::size_t(ColumnRole::Count)> FIndex;
};

struct BookItemsSearchField
{
    std::uint32_t PropertyId;
    QString Caption;
};

// The first year of the third book form (KSeF number and contractor identifier columns).
constexpr int kKsefColumnsYear = 2026;

std::vector<BookItemsColumn> BookItemsColumnLayout(BookItemsView view, int year);
BookItemsColumnMap MapColumns(const std::vector<BookItemsColumn>& layout);
// The number of the role's column in the book form of the year, as the grid, the entry editor,
// the book's settings and the yearly summary name it; 0 for a role without a numbered column.
int BookColumnNumber(ColumnRole role, int year);
std::vector<BookItemsSearchField> BookItemsSearchFields(BookItemsView view, int year);
// The lump-sum rate of a rate column; 0 for any other role.
double RateOfColumn(ColumnRole role);
