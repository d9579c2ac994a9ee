/*
 * Lists the stored templates in a grid fed by a fixed query and starts the editor for new ones.
 * Adding and cloning share one path: FNewTemplate is filled first, then AddExternal is called, and
 * CreateExternalObject gives out the pointer. The constructor sets up the grid, the menu and,
 * outside the advanced view, a customer filter whose binding the destructor has to detach. Changes
 * of the grid's rows come back through OnRowsChanged to refresh the caption.
 */
#include "EwBookItemTemplatesListWnd.h"

#include "EwBookItemTemplateLogic.h"
#include "EwBookItemTemplateWnd.h"

#include "AppTexts.h"
#include "EwBookItemTemplate.h"
#include "GridFilterBinding.h"
#include "LedgerClassIds.h"
#include "ListFilterWnd.h"
#include "ObjListSidePanelFrame.h"
#include "SelectQuery.h"
#include "SelectResultFrame.h"
#include "SelectResultGrid.h"
#include "XDI.h"

#include <QAction>
#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using namespace Lgdataspace;

namespace {

// Columns are addressed by these ids, not by position. The key column's value is what
// ACloneExecute uses as the template's id.
constexpr int kIdColumn = 1381;
constexpr int kAmountColumn = 1288;
constexpr int kCustomerColumn = 1278;
constexpr std::uint32_t kTemplatesQuery = 55;

} // namespace

// Members are initialised in the order the header declares them, so FiltersPanel has to stay
// declared before CustomerFilter, which is created inside it.
TEwBookItemTemplatesListWnd::TEwBookItemTemplatesListWnd(UiServices& ui, PrintingServices& printing,
                                                         TEwBookItemTemplateWnd& editWnd,
                                                         QWidget* parent)
    : TObjectListBaseWndEx(ui, printing, parent), SearchPanel(new QWidget(this)),
      FiltersPanel(new QWidget(this)), CustomerFilter(new TListFilterFrame(FiltersPanel)),
      BAdd(new QPushButton(u"Dodaj..."_s, this)), BMenu(new QPushButton(u"Menu..."_s, this)),
      BClose(new QPushButton(u"Zamknij"_s, this)), PopupMenu(new QMenu(this)),
      AClone(new QAction(u"Klonuj..."_s, this))
{
    setObjectName(u"EwBookItemTemplatesListWnd"_s);
    setWindowTitle(u"Szablony wpisów do ewidencji ryczałtu"_s);
    SearchPanel->setObjectName(u"SearchPanel"_s);
    FiltersPanel->setObjectName(u"FiltersPanel"_s);
    CustomerFilter->setObjectName(u"CustomerFilter"_s);
    BAdd->setObjectName(u"BAdd"_s);
    BMenu->setObjectName(u"BMenu"_s);
    BClose->setObjectName(u"BClose"_s);
    PopupMenu->setObjectName(u"PopupMenu"_s);
    AClone->setObjectName(u"AClone"_s);
    // AOpen, ASelectAll and ADelete are inherited actions; AClone is the one added by this window.
    PopupMenu->addActions({AOpen, AClone});
    PopupMenu->addSeparator();
    PopupMenu->addActions({ASelectAll, ADelete});

    EditWnd = &editWnd;
    ObjectClassId = kEwBookItemTemplateClass;
    Query = std::make_unique<TSelectQuery>();
    Query->SetQueryId(kTemplatesQuery);
    SelectResultGrid& grid = SelectResultFrame->Grid();
    // The grid gets a plain pointer; the window keeps ownership of the query.
    grid.Query = Query.get();
    grid.KeyColumnId = kIdColumn;
    grid.ShowKeyColumn = false;
    // Shares of the width for six columns: five of 0.18 and one of 0.1 add up to 1. The hidden key
    // column is not counted among them.
    grid.ColumnProportions = {0.18, 0.18, 0.18, 0.1, 0.18, 0.18};
    QPalette palette = SelectResultFrame->List->palette();
    palette.setColor(QPalette::Text, QColor(0, 0, 128));
    SelectResultFrame->List->setPalette(palette);
    SelectResultFrame->List->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(
        SelectResultFrame->List, &QWidget::customContextMenuRequested, this,
        [this](const QPoint& at) { PopupMenu->popup(SelectResultFrame->List->mapToGlobal(at)); });
    grid.OnRowsChanged = [this] { UpdateCaption(); };
    // The advanced view does without the amount column and the filter. FCustomerBinding then stays
    // null, which is how the destructor knows that there is no filter to remove.
    if (XDI()->Mode == TXDI::kAdvancedView) {
        grid.HiddenColumns.Include(kAmountColumn);
        FiltersPanel->hide();
    } else {
        // The binding must exist before AddFilter, which takes a reference to it.
        FCustomerBinding = std::make_unique<GridFilterBinding>(*CustomerFilter->GetFilterWnd());
        grid.AddFilter(kCustomerColumn, 0, *FCustomerBinding, 0);
        static_cast<TListFilterWnd*>(CustomerFilter->GetFilterWnd())->SetEditable(true);
        // This class has a FiltersPanel of its own that hides the inherited one, so the base's
        // pointer needs the qualified name. It is set only when the filter is in use.
        TObjectListBaseWnd::FiltersPanel = FiltersPanel;
    }

    auto* filterColumn = new QVBoxLayout(FiltersPanel);
    filterColumn->setContentsMargins(0, 0, 0, 0);
    filterColumn->addWidget(CustomerFilter);
    filterColumn->addStretch();
    auto* sidePanel = new TObjListSidePanelFrame(this);
    sidePanel->setObjectName(u"SidePanelFrame"_s);
    sidePanel->SearchPanel = SearchPanel;
    sidePanel->FilterPanel = FiltersPanel;
    sidePanel->ResultPanel = SelectResultFrame;
    SidePanel = sidePanel;
    auto* side = new QVBoxLayout;
    side->addWidget(SearchPanel);
    side->addWidget(FiltersPanel, 1);
    auto* body = new QHBoxLayout;
    body->addWidget(sidePanel);
    body->addLayout(side);
    body->addWidget(SelectResultFrame, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(BAdd);
    buttons->addWidget(BMenu);
    buttons->addStretch();
    buttons->addWidget(BClose);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(body, 1);
    layout->addLayout(buttons);
    resize(900, 480);

    connect(BAdd, &QPushButton::clicked, this, &TEwBookItemTemplatesListWnd::BAddClick);
    connect(AClone, &QAction::triggered, this, &TEwBookItemTemplatesListWnd::ACloneExecute);
    connect(BMenu, &QPushButton::clicked, this, &TEwBookItemTemplatesListWnd::BMenuClick);
    connect(BClose, &QPushButton::clicked, this, &TEwBookItemTemplatesListWnd::BCloseClick);
    // Sets the first states, with AClone disabled until exactly one row is selected.
    UpdateActionStates();
}

TEwBookItemTemplatesListWnd::~TEwBookItemTemplatesListWnd()
{
    // The grid's filter entry points at the binding: drop it first.
    if (FCustomerBinding)
        SelectResultFrame->Grid().RemoveFilter(kCustomerColumn);
}

// The pointer stays owned by this window and is valid until the next add or clone replaces
// FNewTemplate; it is null before the first.
TBasicDataObject* TEwBookItemTemplatesListWnd::CreateExternalObject()
{
    return FNewTemplate.get();
}

void TEwBookItemTemplatesListWnd::BAddClick()
{
    // Must come before AddExternal, so that CreateExternalObject has the new template to give out.
    FNewTemplate = std::make_unique<TEwBookItemTemplate>();
    AddExternal();
}

void TEwBookItemTemplatesListWnd::ACloneExecute()
{
    const SelectResultGrid& grid = SelectResultFrame->Grid();
    // Checked here too, although the action is disabled for other counts, because SelectedKey(0)
    // needs a selected row.
    if (grid.SelectedCount() != 1)
        return;
    // The source is loaded by its id into a local object, which only serves as the model. The
    // editor gets the separate object from CopyAsNew, so the stored template is not the one being
    // edited.
    TEwBookItemTemplate source;
    source.SetId(std::uint32_t(grid.SelectedKey(0)));
    source.Retrieve(0);
    FNewTemplate = EwBookItemTemplateLogic::CopyAsNew(source);
    AddExternal();
}

// The base class sets its own actions first. Cloning then needs one selected row: with 0 or 2 it
// is off, with 1 it is on.
void TEwBookItemTemplatesListWnd::UpdateActionStates()
{
    TObjectListBaseWndEx::UpdateActionStates();
    if (AClone)
        AClone->setEnabled(SelectResultFrame->Grid().SelectedCount() == 1);
}

void TEwBookItemTemplatesListWnd::UpdateCaption()
{
    // The order counts: first the records in the query's result, then the rows in the grid, so 12
    // and 3 go in as "12", "3". Without a query the first is 0.
    const QStringList counts = {QString::number(Query ? Query->Result().GetRecordCount() : 0),
                                QString::number(SelectResultFrame->Grid().RowCount())};
    SetWindowCaption(LanguageText(u"EWBOOKITEMTEMPLATESLISTWND", u"Caption", counts));
}

void TEwBookItemTemplatesListWnd::BMenuClick()
{
    // Opens the same menu as a right click on the list.
    ShowButtonMenu(BMenu, PopupMenu);
}
