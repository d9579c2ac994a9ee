/*
 * Lists the contractors of query 25 in a grid and narrows them by name, address and tax id. The
 * constructor does the wiring: each filter frame's widget gets a GridFilterBinding, which the grid
 * is given for one column, and every change of the rows comes back through OnRowsChanged to
 * refresh the caption. Buttons and menu mostly trigger the base window's actions, so one action
 * serves both. The destructor takes the filters out of the grid again before the bindings are
 * destroyed.
 */
#include "CustomersListWnd.h"

#include "AppTexts.h"
#include "ContractorRows.h"
#include "Customer.h"
#include "CustomerWnd.h"
#include "GridFilterBinding.h"
#include "ListFilterWnd.h"
#include "ListMultifilterWnd.h"
#include "SelectQuery.h"
#include "SelectResultFrame.h"
#include "SelectResultGrid.h"

#include <QAction>
#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The same column numbers serve to add the filters in the constructor and to remove them in the
// destructor; a filter added for a new column has to be named in both places.
constexpr int kIdColumn = 201;
constexpr int kNameColumn = 202;
constexpr int kAddressColumn = 203;
constexpr int kVatIdColumn = 204;
constexpr std::uint32_t kCustomersQuery = 25;

} // namespace

TCustomersListWnd::TCustomersListWnd(UiServices& ui, PrintingServices& printing,
                                     TCustomerWnd& editWnd, TListMultifilterPickerWnd& valuesPicker,
                                     QWidget* parent)
    : TObjectListBaseWndEx(ui, printing, parent), FiltersPanel(new QWidget(this)),
      NameFilter(new TListMultifilterFrame(valuesPicker, ui, FiltersPanel)),
      AddressFilter(new TListFilterFrame(FiltersPanel)),
      NipFilter(new TListMultifilterFrame(valuesPicker, ui, FiltersPanel)),
      BAdd(new QPushButton(this)), BMenu(new QPushButton(u"Menu..."_s, this)),
      BClose(new QPushButton(u"Zamknij"_s, this)), PopupMenu(new QMenu(this))
{
    setObjectName(u"CustomersListWnd"_s);
    setWindowTitle(u"Kontrahenci"_s);
    FiltersPanel->setObjectName(u"FiltersPanel"_s);
    NameFilter->setObjectName(u"NameFilter"_s);
    AddressFilter->setObjectName(u"AddressFilter"_s);
    NipFilter->setObjectName(u"NipFilter"_s);
    BAdd->setObjectName(u"BAdd"_s);
    // The text is copied from the action once; a later change of the action's text would not reach
    // the button.
    BAdd->setText(AAdd->text());
    BMenu->setObjectName(u"BMenu"_s);
    BClose->setObjectName(u"BClose"_s);
    PopupMenu->setObjectName(u"PopupMenu"_s);
    ASelectAll->setShortcut(QKeySequence::SelectAll);
    for (QAction* action : {AOpen, AAdd, ADelete, ASelectAll})
        PopupMenu->addAction(action);
    PopupMenu->addSeparator();
    PopupMenu->addAction(APrint);
    QMenu* saveAs = PopupMenu->addMenu(u"Zapisz jako"_s);
    saveAs->setObjectName(u"popSaveReportAs"_s);
    for (QAction* action : {APdf, AHtml, AXls, ACsv})
        saveAs->addAction(action);

    EditWnd = &editWnd;
    ObjectClassId = Lgdataspace::kCustomerClass;
    Query = std::make_unique<TSelectQuery>();
    Query->SetQueryId(kCustomersQuery);
    Query->SetOrderByColumn(kIdColumn); // in the order they were entered
    SelectResultGrid& grid = SelectResultFrame->Grid();
    grid.Query = Query.get();
    grid.KeyColumnId = kIdColumn;
    grid.ShowKeyColumn = false;
    grid.LocalSort = true;
    grid.AlignByType = true;
    // Shares of the visible columns: name, address and tax id, with the id hidden. They add up to
    // 0.95.
    grid.ColumnProportions = {0.35, 0.4, 0.2};
    QPalette palette = SelectResultFrame->List->palette();
    palette.setColor(QPalette::Text, QColor(0, 0, 128));
    SelectResultFrame->List->setPalette(palette);
    // The caption counts the rows on show, so it has to follow each change of them, not just a
    // reload.
    grid.OnRowsChanged = [this] { UpdateCaption(); };
    // The cast is unchecked: it relies on a TListFilterFrame hosting a TListFilterWnd.
    static_cast<TListFilterWnd*>(AddressFilter->GetFilterWnd())->SetEditable(true);
    // The common base pointer lets one loop bind two kinds of filter frame.
    const std::pair<int, ListFilterHostFrame*> filters[] = {
        {kNameColumn, NameFilter}, {kAddressColumn, AddressFilter}, {kVatIdColumn, NipFilter}};
    for (const auto& [column, frame] : filters) {
        // The vector holds pointers rather than the bindings themselves, so a binding keeps its
        // address when the vector grows and the grid's reference to it stays valid.
        FBindings.push_back(std::make_unique<GridFilterBinding>(*frame->GetFilterWnd()));
        grid.AddFilter(column, 0, *FBindings.back(), 0);
    }
    // This class has its own FiltersPanel, which hides the base's member of the same name. The
    // qualified name reaches the base's; without it the line would assign the member to itself and
    // the base would not learn of the panel.
    TObjectListBaseWnd::FiltersPanel = FiltersPanel;

    auto* filterRow = new QHBoxLayout(FiltersPanel);
    filterRow->setContentsMargins(0, 0, 0, 0);
    // Each filter as wide as its column's share of the grid: an address is typed in whole.
    for (const auto& [frame, share] : {std::pair{static_cast<QWidget*>(NameFilter), 35},
                                       {static_cast<QWidget*>(AddressFilter), 40},
                                       {static_cast<QWidget*>(NipFilter), 20}})
        filterRow->addWidget(frame, share);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(BAdd);
    buttons->addWidget(BMenu);
    buttons->addStretch();
    buttons->addWidget(BClose);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(FiltersPanel);
    // Stretch 1 gives the grid the spare height; the filters and the buttons keep theirs.
    layout->addWidget(SelectResultFrame, 1);
    layout->addLayout(buttons);
    resize(720, 480);

    connect(BAdd, &QPushButton::clicked, AAdd, &QAction::trigger);
    connect(BMenu, &QPushButton::clicked, this, &TCustomersListWnd::BMenuClick);
    connect(BClose, &QPushButton::clicked, this, &TCustomersListWnd::BCloseClick);
}

// FBindings is destroyed right after this body, while the base class and the child widgets go
// later. Without the removal the grid would for a while hold entries for bindings that no longer
// exist.
TCustomersListWnd::~TCustomersListWnd()
{
    // The grid's entries point at the bindings: drop them first.
    SelectResultGrid& grid = SelectResultFrame->Grid();
    for (const int column : {kNameColumn, kAddressColumn, kVatIdColumn})
        grid.RemoveFilter(column);
}

// The total counts the query's records and the second number the grid's rows, which filters can
// reduce: with 120 records and 7 matches the text gets "120" and "7". Without a query the total is
// 0.
void TCustomersListWnd::UpdateCaption()
{
    const int total = Query ? Query->Result().GetRecordCount() : 0;
    const int shown = SelectResultFrame->Grid().RowCount();
    SetWindowCaption(LanguageText(u"CUSTOMERSLISTWND", u"Caption",
                                  {QString::number(total), QString::number(shown)}));
}

void TCustomersListWnd::UpdateActionStates()
{
    TObjectListBaseWndEx::UpdateActionStates();
    // Set after the base's update so that this rule stands: one selected row enables opening, none
    // or several disable it.
    AOpen->setEnabled(SelectResultFrame->Grid().SelectedCount() == 1);
}

void TCustomersListWnd::BCloseClick()
{
    close();
}

void TCustomersListWnd::BMenuClick()
{
    ShowButtonMenu(BMenu, PopupMenu);
}

bool TCustomersListWnd::ShowsChanges(const TChangeNotice& notice) const
{
    // The pick window asks the same function, so both lists of contractors react to the same
    // notices.
    return ChangesContractorRows(notice);
}
