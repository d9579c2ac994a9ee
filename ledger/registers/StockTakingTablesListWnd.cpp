/*
 * Shows the stock-takings of one book in a grid, without a database behind the query. Loading
 * fills the window's own query from StockTakingRows and then sorts by date, while the base class
 * supplies the rest of the list's behaviour. The caller has to set Book before the first loading.
 */
#include "StockTakingTablesListWnd.h"

#include "Book.h"
#include "NamedControls.h"
#include "ReportListSetUp.h"
#include "SelectResultFrame.h"
#include "SelectResultGrid.h"
#include "StockTakingTables.h"

#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The id under which StockTakingRows publishes the date column; the two must change together.
constexpr int kDateColumn = 1105;

} // namespace

TStockTakingTablesListWnd::TStockTakingTablesListWnd(UiServices& ui, PrintingServices& printing,
                                                     QWidget* parent)
    : TObjectListBaseWndEx(ui, printing, parent)
{
    setObjectName(u"StockTakingTablesListWnd"_s);
    setWindowTitle(u"Tabela spisów z natury (remanentów)"_s);
    setMinimumSize(640, 320);
    // Every table printout of the list names the taxpayer.
    Output = std::make_unique<TaxpayerTitledOutput>(SelectResultFrame->Grid(), ui, *this);

    Query = std::make_unique<TSelectQuery>();
    SetUpReportGrid(*SelectResultFrame, 1101);
    SelectResultGrid& grid = SelectResultFrame->Grid();
    // The grid gets a bare pointer, while the window keeps ownership of the query.
    grid.Query = Query.get();
    grid.LocalSort = true;
    // Shares of date, description, value and kind in that order; they add up to 1.
    grid.ColumnProportions = {0.15, 0.40, 0.15, 0.30};
    grid.FillColumnDecimals(2, 4);

    PopupMenu = AddReportPopupMenu(*this);
    PopupMenu->addSeparator();
    SaveMenu = AddReportSaveMenu(*this);

    BClose = NamedButton(this, u"BClose"_s, u"Zamknij"_s);
    BSave = ActionButton(this, u"BSave"_s, APdf);
    BPrint = ActionButton(this, u"BPrint"_s, APrint);
    Button2 = ActionButton(this, u"Button2"_s, APreview);
    Button3 = ActionButton(this, u"Button3"_s, APrintFormat);
    Button4 = ActionButton(this, u"Button4"_s, APrinter);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton* button : {Button4, Button3, Button2, BPrint, BSave, BClose})
        buttons->addWidget(button);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(SelectResultFrame, 1);
    layout->addLayout(buttons);
    resize(720, 420);
    connect(BClose, &QPushButton::clicked, this, &TStockTakingTablesListWnd::BCloseClick);
}

void TStockTakingTablesListWnd::RunQuery()
{
    // Without a book the result is left as it was, not emptied.
    if (Book)
        Query->Result().LoadFromLists(StockTakingRows(*Book));
}

void TStockTakingTablesListWnd::ReloadResults()
{
    TObjectListBaseWndEx::ReloadResults();
    SelectResultGrid& grid = SelectResultFrame->Grid();
    // The rows arrive in book order, so the sort has to follow the base class's loading.
    grid.SetSort(kDateColumn, true);
    grid.SortRows();
}

void TStockTakingTablesListWnd::BSaveClick()
{
    ShowButtonMenu(BSave, SaveMenu);
}
