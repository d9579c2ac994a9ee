/*
 * Shows a list of templates in a grid with filters, a menu and buttons, and lets the user add or
 * clone one. What differs between sorts of template, such as columns, leading filters, caption and
 * side panel, comes in through the Kind given to the constructor. Adding and cloning both place a
 * fresh template in FNewTemplate before calling AddExternal, and CreateExternalObject returns it
 * from there. Filters are bound to the grid except in the advanced view, and the destructor
 * detaches them again.
 */
#include "TemplatesListWnd.h"

#include "AppTexts.h"
#include "GridFilterBinding.h"
#include "ListFilterWnd.h"
#include "ObjListSidePanelFrame.h"
#include "ObjectBaseWnd.h"
#include "SelectQuery.h"
#include "SelectResultFrame.h"
#include "SelectResultGrid.h"
#include "StoppableSlot.h"
#include "XDI.h"

#include <QAction>
#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

// Members are initialised in declaration order, so FiltersPanel must be declared ahead of
// FFilters, whose initialiser passes it to LeadingFilters. A Kind without that function starts
// with an empty list. The edit window belongs to the caller; just its address is kept.
TemplatesListWnd::TemplatesListWnd(UiServices& ui, PrintingServices& printing,
                                   TObjectBaseWnd& editWnd, const Kind& kind, QWidget* parent)
    : TObjectListBaseWndEx(ui, printing, parent), SearchPanel(new QWidget(this)),
      FiltersPanel(new QWidget(this)),
      FFilters(kind.LeadingFilters ? kind.LeadingFilters(FiltersPanel) : std::vector<Filter>{}),
      FCaptionSection(kind.CaptionSection)
{
    CustomerFilter = new TListFilterFrame(FiltersPanel);
    // Appended after the leading filters, so it is also the last one in the panel's column.
    FFilters.push_back({kind.CustomerColumn, CustomerFilter, true});
    BAdd = new QPushButton(u"Dodaj..."_s, this);
    BMenu = new QPushButton(u"Menu..."_s, this);
    BClose = new QPushButton(u"Zamknij"_s, this);
    PopupMenu = new QMenu(this);
    AClone = new QAction(u"Klonuj..."_s, this);
    ListTemplates(*this, kind.Templates);
    SearchPanel->setObjectName(u"SearchPanel"_s);
    FiltersPanel->setObjectName(u"FiltersPanel"_s);
    CustomerFilter->setObjectName(u"CustomerFilter"_s);
    BAdd->setObjectName(u"BAdd"_s);
    BMenu->setObjectName(u"BMenu"_s);
    BClose->setObjectName(u"BClose"_s);
    PopupMenu->setObjectName(u"PopupMenu"_s);
    AClone->setObjectName(u"AClone"_s);
    PopupMenu->addActions({AOpen, AClone});
    PopupMenu->addSeparator();
    PopupMenu->addActions({ASelectAll, ADelete});

    EditWnd = &editWnd;
    SelectResultGrid& grid = SelectResultFrame->Grid();
    grid.ColumnProportions = {0.18, 0.18, 0.18, 0.1, 0.18, 0.18};
    SelectResultFrame->List->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(
        SelectResultFrame->List, &QWidget::customContextMenuRequested, this,
        [this](const QPoint& at) { PopupMenu->popup(SelectResultFrame->List->mapToGlobal(at)); });
    grid.OnRowsChanged = [this] { UpdateCaption(); };
    // The advanced view hides the filter panel and binds nothing, so FBindings stays empty. There
    // the amount column is either summed or hidden, depending on the Kind.
    if (XDI()->Mode == TXDI::kAdvancedView) {
        if (kind.SumAmounts) {
            grid.SumsVisible = true;
            // Emptied first so that the amount column is the only one summed.
            grid.SumColumns = {};
            grid.SumColumns.Include(kind.Templates.AmountColumn);
        } else {
            grid.HiddenColumns.Include(kind.Templates.AmountColumn);
        }
        FiltersPanel->hide();
    } else {
        for (const Filter& filter : FFilters) {
            // The grid keeps pointing at the binding, so each one is allocated on its own: its
            // address stays the same when the vector grows.
            FBindings.push_back(std::make_unique<GridFilterBinding>(*filter.Frame->GetFilterWnd()));
            grid.AddFilter(filter.Column, 0, *FBindings.back(), 0);
        }
        // The cast is unchecked, so a filter may be marked Editable only if its frame's window
        // really is a TListFilterWnd.
        for (const Filter& filter : FFilters)
            if (filter.Editable)
                static_cast<TListFilterWnd*>(filter.Frame->GetFilterWnd())->SetEditable(true);
        // This class has a member of the same name that hides the inherited one, hence the
        // qualified name. It is set only where the filters are in use.
        TObjectListBaseWnd::FiltersPanel = FiltersPanel;
    }

    auto* filterColumn = new QVBoxLayout(FiltersPanel);
    filterColumn->setContentsMargins(0, 0, 0, 0);
    for (const Filter& filter : FFilters)
        filterColumn->addWidget(filter.Frame);
    filterColumn->addStretch();
    auto* side = new QVBoxLayout;
    side->addWidget(SearchPanel);
    side->addWidget(FiltersPanel, 1);
    auto* body = new QHBoxLayout;
    if (kind.SidePanel) {
        auto* sidePanel = new TObjListSidePanelFrame(this);
        sidePanel->setObjectName(u"SidePanelFrame"_s);
        sidePanel->SearchPanel = SearchPanel;
        sidePanel->FilterPanel = FiltersPanel;
        sidePanel->ResultPanel = SelectResultFrame;
        SidePanel = sidePanel;
        body->addWidget(sidePanel);
    }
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

    connect(BAdd, &QPushButton::clicked, this, &TemplatesListWnd::BAddClick);
    // Connected after the action is created, and UpdateActionStates follows so that the clone
    // action starts out matching the selection.
    connect(AClone, &QAction::triggered, this,
            Stoppable(AClone, this, &TemplatesListWnd::ACloneExecute));
    connect(BMenu, &QPushButton::clicked, this, &TemplatesListWnd::BMenuClick);
    connect(BClose, &QPushButton::clicked, this, &TemplatesListWnd::BCloseClick);
    UpdateActionStates();
}

TemplatesListWnd::~TemplatesListWnd()
{
    // The grid's entries point at the bindings: drop them first.
    if (!FBindings.empty()) {
        SelectResultGrid& grid = SelectResultFrame->Grid();
        for (const Filter& filter : FFilters)
            grid.RemoveFilter(filter.Column);
    }
}

// Returns a plain pointer while FNewTemplate goes on holding the template, until the next add or
// clone replaces it.
TBasicDataObject* TemplatesListWnd::CreateExternalObject()
{
    return FNewTemplate.get();
}

// The template must be in FNewTemplate before AddExternal, as that is where CreateExternalObject
// takes it from.
void TemplatesListWnd::BAddClick()
{
    FNewTemplate = NewTemplate();
    AddExternal();
}

void TemplatesListWnd::ACloneExecute()
{
    const SelectResultGrid& grid = SelectResultFrame->Grid();
    // Checked here as well as in UpdateActionStates, since key 0 exists only with a selection and
    // a clone needs exactly one source.
    if (grid.SelectedCount() != 1)
        return;
    FNewTemplate = CopyAsNew(std::uint32_t(grid.SelectedKey(0)));
    AddExternal();
}

void TemplatesListWnd::UpdateActionStates()
{
    TObjectListBaseWndEx::UpdateActionStates();
    if (AClone)
        AClone->setEnabled(SelectResultFrame->Grid().SelectedCount() == 1);
}

// Passes two numbers to the caption text: the records in the query's result, or 0 without a query,
// and the rows in the grid. With 40 records of which the grid has 12, they are 40 and 12.
void TemplatesListWnd::UpdateCaption()
{
    SetWindowCaption(LanguageText(FCaptionSection, u"Caption",
                                  {QString::number(Query ? Query->Result().GetRecordCount() : 0),
                                   QString::number(SelectResultFrame->Grid().RowCount())}));
}

// The button opens the same menu as a right click on the list.
void TemplatesListWnd::BMenuClick()
{
    ShowButtonMenu(BMenu, PopupMenu);
}
