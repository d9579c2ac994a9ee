/*
 * Builds a report window around a query whose result fills a grid, with buttons and menus for
 * printing, previewing and saving it. Constructing the window only wires things up: just before
 * the query executes, a hook supplies its parameters and the grid's column layout, and once the
 * data is loaded another hook refreshes the caption. The printed title depends on FPartnerId,
 * which is read when the title check is called, not when the window is built.
 */
#include "AnnualBookReportWnd.h"

#include "NamedControls.h"
#include "ReportListSetUp.h"
#include "SelectQuery.h"
#include "SelectResultFrame.h"
#include "SelectResultGrid.h"

#include <QAction>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr std::uint32_t kBookSummaryQuery = 27;
// Used both to set up the grid and to hide the column, so the key is available to the grid without
// being shown.
constexpr int kKeyColumn = 281;

} // namespace

TAnnualBookReportWnd::TAnnualBookReportWnd(UiServices& ui, PrintingServices& printing,
                                           QWidget* parent)
    : TObjectListBaseWndEx(ui, printing, parent)
{
    setObjectName(u"AnnualBookReportWnd"_s);
    setWindowTitle(u"Roczna struktura przychodu"_s);
    setMinimumSize(640, 360);
    // The report of the whole business names the taxpayer in its printed title; a partner's
    // report keeps the list's own title.
    Output = std::make_unique<TaxpayerTitledOutput>(SelectResultFrame->Grid(), ui, *this,
                                                    [this] { return FPartnerId == 0; });
    PrintReportDirectly(*this);

    Query->SetQueryId(kBookSummaryQuery);
    // Parameters are fetched at execution time, so values changed after construction still reach
    // the query.
    Query->OnBeforeExecute = [this](TSelectQuery& query) { SetQueryParams(query); };
    SetUpReportGrid(*SelectResultFrame, kKeyColumn);
    SelectResultGrid& grid = SelectResultFrame->Grid();
    grid.HiddenColumns.Include(kKeyColumn);
    grid.OnDataLoaded = [this] { UpdateCaption(); };
    // With clickable sections off, clicking a column header does nothing, so it cannot be used to
    // sort the rows.
    SelectResultFrame->Header().setSectionsClickable(false);

    PopupMenu = AddReportPopupMenu(*this);
    SaveMenu = AddReportSaveMenu(*this);
    // Qt emits customContextMenuRequested only under this policy; the position arrives in widget
    // coordinates and has to be mapped to the screen for popup.
    SelectResultFrame->List->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(
        SelectResultFrame->List, &QWidget::customContextMenuRequested, this,
        [this](const QPoint& at) { PopupMenu->popup(SelectResultFrame->List->mapToGlobal(at)); });

    BClose = NamedButton(this, u"BClose"_s, u"Zamknij"_s);
    BSave = NewNamed<QToolButton>(u"BSave"_s, this);
    BSave->setDefaultAction(APdf);
    BSave->setMenu(SaveMenu);
    // The main part of the button triggers APdf, while its arrow opens SaveMenu.
    BSave->setPopupMode(QToolButton::MenuButtonPopup);
    BSave->setText(APdf->text()); // a tool button would drop the action's ellipsis
    BPrint = ActionButton(this, u"BPrint"_s, APrint);
    Button2 = ActionButton(this, u"Button2"_s, APreview);
    Button3 = ActionButton(this, u"Button3"_s, APrintFormat);
    Button4 = ActionButton(this, u"Button4"_s, APrinter);
    auto* buttons = new QHBoxLayout;
    for (QWidget* button :
         std::initializer_list<QWidget*>{Button4, Button3, Button2, BPrint, BSave})
        buttons->addWidget(button);
    // The stretch takes up the spare width, keeping BClose at the far end from the report buttons.
    buttons->addStretch();
    buttons->addWidget(BClose);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(SelectResultFrame, 1);
    layout->addLayout(buttons);
    resize(1180, 460);
    // The dialog ends with result 2, which a caller can tell apart from QDialog::Rejected (0) and
    // QDialog::Accepted (1).
    connect(BClose, &QPushButton::clicked, this, [this] { done(2); });
}

void TAnnualBookReportWnd::SetQueryParams(TSelectQuery& query)
{
    const QStringList params = QueryParams();
    query.SetParams(&params);
    SelectResultGrid& grid = SelectResultFrame->Grid();
    // The proportions have to be set first, because their count sizes the other column settings:
    // with 14 widths, 14 alignments are assigned and 14 is passed as the second argument for the
    // decimals.
    grid.ColumnProportions = PrintWidths();
    grid.ColumnAlignments.assign(grid.ColumnProportions.size(), 1); // right
    grid.FillColumnDecimals(2, int(grid.ColumnProportions.size()));
}

void TAnnualBookReportWnd::UpdateCaption()
{
    SetWindowCaption(Caption());
}
