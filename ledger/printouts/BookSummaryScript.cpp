/*
 * Prints the computation of a year's income as a title and a table of captions and amounts. The
 * rows are fixed in kRows; the amounts are read from FSummary through member pointers, and nothing
 * is added up here. GenerateBody goes over kRows twice, first to collect the texts that the column
 * widths are fitted to, then to write the markup from those same texts. FSummary must be set
 * before Make.
 */
#include "BookSummaryScript.h"

#include "AppSettings.h"
#include "BookColumns.h"
#include "StockTakingTable.h"

using namespace Lgdataspace;
using namespace Qt::StringLiterals;

namespace {

enum class RowKind
{
    Heading,
    Label
};
struct Row
{
    RowKind Kind;
    const char* Padding;                     // of a heading's cells
    const char16_t* Label;                   // %1: the number of the book column it names
    // A member pointer lets the constant table name a figure before any summary exists;
    // GenerateBody applies it to FSummary.
    TCurrencyProperty TBookSummary::*Amount; // null: a row spanning both columns
    int Column = 0;                          // the BookColumn named, 0 for none
};
// The leading space matters: the text is put straight after the tag name in the cell's markup.
constexpr const char* kTop = R"( padding-top="1.3ln")";
// A row gives a Column exactly when its label holds %1, since the number is filled in only for a
// nonzero Column. Rows print in this order.
constexpr Row kRows[] = {
    {RowKind::Heading, kTop, u"1) Przychód (kolumna %1)", &TBookSummary::TotalRevenues,
     TotalRevenue},
    {RowKind::Heading, kTop,
     u"2) Wysokość kosztów uzyskania przychodów poniesionych w roku podatkowym:", nullptr},
    {RowKind::Label, "", u"a) wartość spisu z natury na początek roku podatkowego",
     &TBookSummary::BeginStockTaking},
    {RowKind::Label, "", u"b) plus wydatki na zakup towarów handlowych i materiałów (kolumna %1)",
     &TBookSummary::GoodsAcquisition, GoodsPurchase},
    {RowKind::Label, "", u"c) plus wydatki na koszty uboczne zakupu",
     &TBookSummary::AcquisitionSideCosts},
    {RowKind::Label, "", u"d) minus wartość spisu z natury na koniec roku podatkowego",
     &TBookSummary::EndStockTaking},
    {RowKind::Label, "", u"e) plus kwota pozostałych wydatków (kolumna %1)",
     &TBookSummary::TotalExpenses, TotalExpenses},
    {RowKind::Label, "",
     u"f) minus wartość wynagrodzeń w naturze ujętych w innych kolumnach księgi",
     &TBookSummary::ExcludedWagesInKind},
    {RowKind::Label, "", u"Razem koszty uzyskania przychodu", &TBookSummary::TotalCosts},
    {RowKind::Heading, kTop, u"3) Ustalenie dochodu osiągniętego w roku podatkowym:", nullptr},
    {RowKind::Label, "", u"a) przychód (pkt 1)", &TBookSummary::TotalRevenues},
    {RowKind::Label, "", u"b) minus koszty uzyskania przychodów (pkt 2)",
     &TBookSummary::TotalCosts},
    {RowKind::Label, "", u"Dochód (a - b)", &TBookSummary::Income}};

} // namespace

void TBookSummaryScript::LoadLayoutParams(const TMySettings& settings)
{
    FLayoutParams->Assign(settings.BookSummaryLayout());
}

void TBookSummaryScript::Make(TScriptLines& output)
{
    BeginDocument(output);
    SetMetrics();
    ApplyLayoutParams();
    const TMySettings& settings = Settings();
    // The title has to be ready before GenerateBody, which prints it as the first paragraph.
    FTitle = u"Obliczenie dochodu za rok "_s + QString::number(FSummary->Year.GetValue()) +
             u" dla "_s + settings.CompanyDescriptiveName() + u" NIP "_s + settings.CompanyVatid;
    GenerateHeader();
    GenerateBody();
    GenerateFooter();
}

void TBookSummaryScript::GenerateBody()
{
    FOutput->append(R"(<p fontbold="on">)" + StrForRenderW(FTitle) + "</p>");
    constexpr TableColumn kColumns[] = {{75, "left", "", u"", TextHold::Words},
                                        {25, "right", "", u"", TextHold::Whole}};
    // Two texts per row, with an empty second one where the row has no amount, so that row i is
    // always found at 2 * i and 2 * i + 1: row 3 uses cells 6 and 7.
    QStringList cells;
    for (const Row& row : kRows) {
        QString caption = QString::fromUtf16(row.Label);
        // The printed number of a book column is looked up for the summary's year, so a label
        // cannot carry it as fixed text.
        if (row.Column != 0)
            caption = caption.arg(
                PrintedColumnNumber(BookColumn(row.Column), int(FSummary->Year.GetValue())));
        cells << caption
              << (row.Amount ? PrintoutAmount((FSummary->*row.Amount).GetValue()) : QString());
    }
    QByteArray table = FittedTableStart(
        R"(<table transparent="on" width="100%" cellpadding-top="0.30ln" cellpadding-bottom="0.30ln")",
        kColumns, cells, false, 0.5);
    for (std::size_t i = 0; i < std::size(kRows); ++i) {
        const Row& row = kRows[i];
        const QString& label = cells[qsizetype(2 * i)];
        const QString& amount = cells[qsizetype(2 * i + 1)];
        const QByteArray padding(row.Padding);
        // A row without an amount writes one cell over both columns; its empty second text is left
        // unused, as a second cell would exceed the table's width.
        if (!row.Amount)
            table += "<trow>" + FittedCellMarkup(kColumns[0], label, padding + R"( colspan="2")") +
                     "</trow>";
        else if (row.Kind == RowKind::Heading)
            table += "<trow>" + FittedCellMarkup(kColumns[0], label, padding) +
                     FittedCellMarkup(kColumns[1], amount, padding) + "</trow>";
        else
            table += "<trow>" + FittedCellMarkup(kColumns[0], label, R"( padding-left="1ln")") +
                     FittedCellMarkup(kColumns[1], amount) + "</trow>";
    }
    table += "</table>";
    FOutput->append(table);
}
