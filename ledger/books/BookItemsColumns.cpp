/*
 * Builds the column layouts of the entry grid and its search choices from fixed tables, one table
 * for each view. Build walks a table from top to bottom, drops the KsefOnly rows before
 * kKsefColumnsYear and counts the numbered captions as it goes, so the order of the rows decides
 * both the grid's order and the book's column numbers. BookColumnNumber reads the same layout, so
 * its numbers agree with the grid's captions. MapColumns must be given the layout the grid was
 * built from. Nothing is cached: a result depends on the arguments alone.
 */
#include "BookItemsColumns.h"

using namespace Qt::StringLiterals;

namespace {

using R = ColumnRole;
using A = ColumnAlign;

// The caption is a UTF-16 literal so that the tables can be constexpr; Build makes the QString
// from it.
struct ColumnRow
{
    ColumnRole Role;
    const char16_t* Caption;
    ColumnAlign Align;
    // A share of the grid's width, not pixels: 0.07 of 1600 gives 112. The shares need not add up
    // to 1; those of the VAT table come to 2.27, so that grid scrolls sideways.
    double Width;
    bool Summed;
    bool KsefOnly; // only from the third book form on
    bool Numbered; // book view: the caption starts with the running column number
};

// The text columns are narrow enough that a maximised window at 1600 pixels shows the first six
// amount columns beside them; the three-line header gives the long captions their room.
constexpr ColumnRow kBookColumns[] = {
    {R::Check, u"", A::Left, 0.02, false, false, false},
    {R::Position, u". Lp.", A::Centre, 0.03, false, false, true},
    {R::EventDate, u". Data zdarzenia", A::Centre, 0.055, false, false, true},
    {R::KsefNo, u". Nr KSeF", A::Centre, 0.08, false, true, true},
    {R::DocumentNo, u". Nr dowodu", A::Centre, 0.07, false, false, true},
    {R::ContractorId, u". Ident. kontrahenta", A::Left, 0.065, false, true, true},
    {R::ContractorName, u". Nazwa kontrahenta", A::Left, 0.08, false, false, true},
    {R::ContractorAddress, u". Adres kontrahenta", A::Left, 0.075, false, false, true},
    {R::Description, u". Opis zdarzenia", A::Left, 0.08, false, false, true},
    {R::Sales, u". Sprzedane towary i usługi", A::Right, 0.07, true, false, true},
    {R::OtherRevenue, u". Pozostałe przychody", A::Right, 0.07, true, false, true},
    {R::TotalRevenue, u". Razem przychód", A::Right, 0.07, true, false, true},
    {R::Goods, u". Zakup towarów i materiałów", A::Right, 0.07, true, false, true},
    {R::IncidentalCosts, u". Koszty uboczne zakupu", A::Right, 0.07, true, false, true},
    {R::Salaries, u". Wynagrodzenia", A::Right, 0.07, true, false, true},
    {R::OtherExpenses, u". Pozostałe wydatki", A::Right, 0.07, true, false, true},
    {R::TotalExpenses, u". Razem wydatki", A::Right, 0.07, true, false, true},
    {R::FreeColumn, u".", A::Right, 0.07, false, false, true},
    {R::Research, u". Dział. b.r.", A::Right, 0.07, true, false, true},
    {R::ResearchDescription, u"Dział. b.r. - opis", A::Left, 0.1, false, false, false},
    {R::Remarks, u". Uwagi", A::Left, 0.1, false, false, true},
};

// No row is summed or numbered here, so the strip under the grid stays empty in this view and
// Number stays 0.
constexpr ColumnRow kVatColumns[] = {
    {R::Check, u"", A::Left, 0.05, false, false, false},
    {R::Position, u"Lp.", A::Centre, 0.05, false, false, false},
    {R::KsefNo, u"Nr KSeF", A::Centre, 0.11, false, true, false},
    {R::DocumentNo, u"Nr dowodu", A::Centre, 0.11, false, false, false},
    {R::IssueDate, u"Data wyst.", A::Centre, 0.11, false, false, false},
    {R::ContractorName, u"Kontrahent", A::Left, 0.13, false, false, false},
    {R::ContractorAddress, u"Adres", A::Left, 0.16, false, false, false},
    {R::ContractorId, u"NIP", A::Centre, 0.11, false, false, false},
    {R::Net, u"Netto", A::Right, 0.10, false, false, false},
    {R::Vat, u"VAT", A::Right, 0.10, false, false, false},
    {R::Gross, u"Brutto", A::Right, 0.10, false, false, false},
    {R::VatDate, u"Data rozl.", A::Centre, 0.11, false, false, false},
    {R::SaleDate, u"Data sprzed.", A::Centre, 0.11, false, false, false},
    {R::ReceiptDate, u"Data otrzym.", A::Centre, 0.11, false, false, false},
    {R::Qualification, u"Transakcja", A::Centre, 0.13, false, false, false},
    {R::SpecialTypes, u"Dodatkowe opcje", A::Centre, 0.13, false, false, false},
    {R::Procedures, u"Procedury", A::Centre, 0.11, false, false, false},
    {R::ProductGroups, u"Grupy prod.", A::Centre, 0.11, false, false, false},
    {R::SalesDocMarkers, u"Opcje dok. sprzed.", A::Centre, 0.11, false, false, false},
    {R::PurchaseDocMarkers, u"Opcje dok. zakupu", A::Centre, 0.11, false, false, false},
    {R::Scope, u"Zakres", A::Centre, 0.11, false, false, false},
};

// KsefNo is not KsefOnly in this table: the lump-sum record shows it for any year, unlike the
// other two views.
constexpr ColumnRow kEwColumns[] = {
    {R::Check, u"", A::Left, 0.05, false, false, false},
    {R::Position, u"Lp.", A::Centre, 0.05, false, false, false},
    {R::EntryDate, u"Data wpisu", A::Centre, 0.11, false, false, false},
    {R::RevenueDate, u"Data przychodu", A::Centre, 0.11, false, false, false},
    {R::KsefNo, u"Nr KSeF", A::Centre, 0.11, false, false, false},
    {R::DocumentNo, u"Nr dowodu", A::Centre, 0.11, false, false, false},
    {R::ContractorName, u"Nazwa kontrahenta", A::Left, 0.15, false, false, false},
    {R::ContractorId, u"Ident. kontrahenta", A::Centre, 0.11, false, false, false},
    {R::Rate17, u"17%", A::Right, 0.10, true, false, false},
    {R::Rate15, u"15%", A::Right, 0.10, true, false, false},
    {R::Rate14, u"14%", A::Right, 0.10, true, false, false},
    {R::Rate12_5, u"12,5%", A::Right, 0.10, true, false, false},
    {R::Rate12, u"12%", A::Right, 0.10, true, false, false},
    {R::Rate10, u"10%", A::Right, 0.10, true, false, false},
    {R::Rate8_5, u"8,5%", A::Right, 0.10, true, false, false},
    {R::Rate5_5, u"5,5%", A::Right, 0.10, true, false, false},
    {R::Rate3, u"3%", A::Right, 0.10, true, false, false},
    {R::Total, u"Ogółem", A::Right, 0.10, true, false, false},
    {R::Remarks, u"Uwagi", A::Left, 0.15, false, false, false},
};

struct RateRow
{
    ColumnRole Role;
    double Rate;
};

// A rate column added to kEwColumns needs its row here too; without it RateOfColumn answers 0.
constexpr RateRow kRates[] = {
    {R::Rate17, 17}, {R::Rate15, 15},   {R::Rate14, 14},   {R::Rate12_5, 12.5}, {R::Rate12, 12},
    {R::Rate10, 10}, {R::Rate8_5, 8.5}, {R::Rate5_5, 5.5}, {R::Rate3, 3},
};

// A skipped row uses up no number. For 2025 the book's KSeF and identifier rows fall out and Sales
// is column 7; from 2026 they are in and Sales is column 9.
template <std::size_t N>
std::vector<BookItemsColumn> Build(const ColumnRow (&rows)[N], bool withKsef)
{
    std::vector<BookItemsColumn> layout;
    int number = 0;
    for (const ColumnRow& row : rows) {
        if (row.KsefOnly && !withKsef)
            continue;
        QString caption = QString::fromUtf16(row.Caption);
        // The count is raised before it is written, so ". Lp." becomes "1. Lp.", and the bare "."
        // of FreeColumn becomes "17." from 2026.
        if (row.Numbered)
            caption.prepend(QString::number(++number));
        // An unnumbered row gets 0 without breaking the count: from 2026 Research is 18,
        // ResearchDescription 0 and Remarks 19.
        layout.push_back(
            {row.Role, caption, row.Align, row.Width, row.Summed, row.Numbered ? number : 0});
    }
    return layout;
}

} // namespace

std::vector<BookItemsColumn> BookItemsColumnLayout(BookItemsView view, int year)
{
    const bool withKsef = year >= kKsefColumnsYear;
    switch (view) {
    case BookItemsView::Book:
        return Build(kBookColumns, withKsef);
    case BookItemsView::Vat:
        return Build(kVatColumns, withKsef);
    case BookItemsView::EwBook:
        return Build(kEwColumns, true);
    }
    // Reached with a value outside the enum, such as one cast from an int; the layout is then
    // empty.
    return {};
}

// KsefNo gives 0 for 2025 and 3 for 2026. ResearchDescription is in the layout and gives 0 as
// well, so 0 does not tell an absent column from an unnumbered one.
int BookColumnNumber(ColumnRole role, int year)
{
    for (const BookItemsColumn& column : BookItemsColumnLayout(BookItemsView::Book, year))
        if (column.Role == role)
            return column.Number;
    return 0;
}

// The index counts the unnumbered columns too, so it is not the same as Number: in the 2026 book
// Remarks has index 20 and number 19.
BookItemsColumnMap MapColumns(const std::vector<BookItemsColumn>& layout)
{
    BookItemsColumnMap map;
    for (std::size_t i = 0; i < layout.size(); ++i)
        map.Set(layout[i].Role, int(i));
    return map;
}

// The same caption need not mean the same id: "Nr dowodu" is 236 in the book and VAT views and
// 1276 in the lump-sum record.
std::vector<BookItemsSearchField> BookItemsSearchFields(BookItemsView view, int year)
{
    const bool withKsef = year >= kKsefColumnsYear;
    switch (view) {
    case BookItemsView::Book: {
        std::vector<BookItemsSearchField> fields{
            {202, u"Nazwa"_s}, {203, u"Adres"_s}, {204, u"NIP"_s}, {235, u"Opis"_s}};
        if (withKsef)
            fields.push_back({252, u"Nr KSeF"_s});
        fields.insert(fields.end(), {{236, u"Nr dowodu"_s}, {239, u"B&R"_s}, {240, u"Uwagi"_s}});
        return fields;
    }
    case BookItemsView::EwBook:
        return {{202, u"Nazwa"_s},
                {204, u"NIP"_s},
                {1276, u"Nr dowodu"_s},
                {1277, u"Nr KSeF"_s},
                {1280, u"Uwagi"_s}};
    case BookItemsView::Vat: {
        std::vector<BookItemsSearchField> fields{
            {202, u"Kontrahent"_s}, {203, u"Adres"_s}, {204, u"NIP"_s}};
        if (withKsef)
            fields.push_back({252, u"Nr KSeF"_s});
        fields.push_back({236, u"Nr dowodu"_s});
        return fields;
    }
    }
    return {};
}

// 0 can stand for "not a rate column" because no row of kRates has that rate.
double RateOfColumn(ColumnRole role)
{
    for (const RateRow& r : kRates)
        if (r.Role == role)
            return r.Rate;
    return 0;
}
