/*
 * Shows the annual lump-sum report in a grid with save, print and preview buttons. The caller sets
 * Book and the options, then calls RunQuery, which computes the rows and puts them into the result
 * of the window's own query; the grid reads that result through a plain pointer. Loading the data
 * into the grid triggers UpdateCaption, so the title follows the current record and partner. The
 * window owns the query but not the record.
 */
#include "EwAnnualBookReportWnd.h"

#include "EwAnnualReport.h"
#include "EwBook.h"
#include "NamedControls.h"
#include "ReportListSetUp.h"
#include "SelectResultFrame.h"
#include "SelectResultGrid.h"

#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Must stay equal to the id of the key column that EwAnnualReportRows puts first.
constexpr int kKeyColumn = 1321;

} // namespace

TEwAnnualBookReportWnd::TEwAnnualBookReportWnd(UiServices& ui, PrintingServices& printing,
                                               QWidget* parent)
    : TObjectListBaseWndEx(ui, printing, parent)
{
    setObjectName(u"EwAnnualBookReportWnd"_s);
    setWindowTitle(u"Roczna struktura przychodu"_s);
    setMinimumSize(640, 320);
    // The whole business's printout names the taxpayer; a partner's caption already names the
    // partner.
    Output = std::make_unique<TaxpayerTitledOutput>(SelectResultFrame->Grid(), ui, *this,
                                                    [this] { return PartnerId == 0; });
    // A PDF takes the printer's page and asks only for the path.
    PrintReportDirectly(*this);

    Query = std::make_unique<TSelectQuery>();
    SetUpReportGrid(*SelectResultFrame, kKeyColumn);
    SelectResultGrid& grid = SelectResultFrame->Grid();
    // The grid gets a bare pointer, so the query has to live as long as the grid uses it.
    grid.Query = Query.get();
    grid.OnDataLoaded = [this] { UpdateCaption(); };
    // The rows keep the computation's order: months, then the year.
    SelectResultFrame->Header().setSectionsClickable(false);

    SaveMenu = AddReportSaveMenu(*this);

    BSave = NamedButton(this, u"BSave"_s, u"Zapisz"_s);
    BPrint = ActionButton(this, u"BPrint"_s, APrint);
    BPreview = ActionButton(this, u"BPreview"_s, APreview);
    BPrintFormat = ActionButton(this, u"BPrintFormat"_s, APrintFormat);
    BPrinter = ActionButton(this, u"BPrinter"_s, APrinter);
    BClose = NamedButton(this, u"BClose"_s, u"Zamknij"_s);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {BSave, BPrint, BPreview, BPrintFormat, BPrinter})
        buttons->addWidget(button);
    buttons->addStretch();
    buttons->addWidget(BClose);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(SelectResultFrame, 1);
    layout->addLayout(buttons);
    resize(1200, 460);
    connect(BSave, &QPushButton::clicked, this, &TEwAnnualBookReportWnd::BSaveClick);
    connect(BClose, &QPushButton::clicked, this, &TEwAnnualBookReportWnd::BCloseClick);
}

void TEwAnnualBookReportWnd::RunQuery()
{
    // The old rows go first, so without a Book the report is empty rather than showing the
    // previous record.
    TSelectResult& result = Query->Result();
    result.Clear();
    if (!Book)
        return;
    // The options are filled by position; three of them are bool, so a changed order in
    // EwAnnualReportOptions would still compile and mix them up.
    const TSelectQueryData rows =
        EwAnnualReportRows(*Book, {PartnerId, Detailed, ClosedMonthsOnly, IncludeContributions});
    // Every shown column (all but the key) gets the same share of the width and two decimals.
    const int shown = int(rows.ColumnIds.size()) - 1;
    // The shortest report has 4 columns, so 3 are shown at 1/3 each; the detailed one with
    // contributions has 18, so 17 are shown at 1/17 each.
    SelectResultGrid& grid = SelectResultFrame->Grid();
    grid.ColumnProportions.assign(std::size_t(shown), 1.0 / shown);
    grid.FillColumnDecimals(2, shown);
    result.LoadFromLists(rows);
}

void TEwAnnualBookReportWnd::SelectMonth(int month)
{
    constexpr std::uint32_t kMonthColumn = 1323;
    // Months are matched as text. The year's row holds "**", so month 0 finds nothing and the
    // selection stays as it was.
    if (const TSelectRecord* row = Query->Result().FindRecord(kMonthColumn, QString::number(month)))
        SelectResultFrame->Grid().SelectRecord(row);
}

void TEwAnnualBookReportWnd::UpdateCaption()
{
    if (Book)
        setWindowTitle(EwAnnualReportCaption(*Book, PartnerId));
}

void TEwAnnualBookReportWnd::BSaveClick()
{
    ShowButtonMenu(BSave, SaveMenu);
}
