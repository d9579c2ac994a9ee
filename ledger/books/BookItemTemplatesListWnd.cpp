#include "BookItemTemplatesListWnd.h"

#include "BookItemTemplateLogic.h"
#include "BookItemTemplateWnd.h"

#include "AppTexts.h"
#include "BookItemTemplate.h"
#include "GridFilterBinding.h"
#include "LedgerClassIds.h"
#include "ListFilterWnd.h"
#include "ListMultifilterWnd.h"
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

constexpr int kIdColumn = 741;
constexpr int kEventColumn = 235;
constexpr int kAccountColumn = 238;
constexpr int kAmountColumn = 237;
constexpr int kCustomerColumn = 242;
constexpr std::uint32_t kTemplatesQuery = 33;

} // namespace

TBookItemTemplatesListWnd::TBookItemTemplatesListWnd(UiServices& ui, PrintingServices& printing,
                                                     TBookItemTemplateWnd& editWnd,
                                                     TListMultifilterPickerWnd& valuesPicker,
                                                     QWidget* parent)
    : TObjectListBaseWndEx(ui, printing, parent), SearchPanel(new QWidget(this)),
      FiltersPanel(new QWidget(this)), EventFilter(new TListFilterFrame(FiltersPanel)),
      AccountFilter(new TListMultifilterFrame(valuesPicker, ui, FiltersPanel)),
      CustomerFilter(new TListFilterFrame(FiltersPanel)), BAdd(new QPushButton(u"Dodaj..."_s, this)),
      BMenu(new QPushButton(u"Menu..."_s, this)), BClose(new QPushButton(u"Zamknij"_s, this)),
      PopupMenu(new QMenu(this)), AClone(new QAction(u"Klonuj..."_s, this))
{
    setObjectName(u"BookItemTemplatesListWnd"_s);
    setWindowTitle(u"Szablony wpisów do księgi przychodów i rozchodów"_s);
    SearchPanel->setObjectName(u"SearchPanel"_s);
    FiltersPanel->setObjectName(u"FiltersPanel"_s);
    EventFilter->setObjectName(u"EventFilter"_s);
    AccountFilter->setObjectName(u"AccountFilter"_s);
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
    ObjectClassId = kBookItemTemplateClass;
    Query = std::make_unique<TSelectQuery>();
    Query->SetQueryId(kTemplatesQuery);
    SelectResultGrid& grid = SelectResultFrame->Grid();
    grid.Query = Query.get();
    grid.KeyColumnId = kIdColumn;
    grid.ShowKeyColumn = false;
    grid.ColumnProportions = {0.18, 0.18, 0.18, 0.1, 0.18, 0.18};
    QPalette palette = SelectResultFrame->List->palette();
    palette.setColor(QPalette::Text, QColor(0, 0, 128));
    SelectResultFrame->List->setPalette(palette);
    SelectResultFrame->List->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(SelectResultFrame->List, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { PopupMenu->popup(SelectResultFrame->List->mapToGlobal(at)); });
    grid.OnRowsChanged = [this] { UpdateCaption(); };
    if (XDI()->Mode == TXDI::kAdvancedView) {
        grid.SumsVisible = true;
        grid.SumColumns = {};
        grid.SumColumns.Include(kAmountColumn);
        FiltersPanel->hide();
    } else {
        const std::pair<int, ListFilterHostFrame*> filters[] = {{kEventColumn, EventFilter},
                                                                 {kAccountColumn, AccountFilter},
                                                                 {kCustomerColumn, CustomerFilter}};
        for (const auto& [column, frame] : filters) {
            FBindings.push_back(std::make_unique<GridFilterBinding>(*frame->GetFilterWnd()));
            grid.AddFilter(column, 0, *FBindings.back(), 0);
        }
        static_cast<TListFilterWnd*>(EventFilter->GetFilterWnd())->SetEditable(true);
        static_cast<TListFilterWnd*>(CustomerFilter->GetFilterWnd())->SetEditable(true);
        TObjectListBaseWnd::FiltersPanel = FiltersPanel;
    }

    auto* filterColumn = new QVBoxLayout(FiltersPanel);
    filterColumn->setContentsMargins(0, 0, 0, 0);
    filterColumn->addWidget(EventFilter);
    filterColumn->addWidget(AccountFilter);
    filterColumn->addWidget(CustomerFilter);
    filterColumn->addStretch();
    auto* side = new QVBoxLayout;
    side->addWidget(SearchPanel);
    side->addWidget(FiltersPanel, 1);
    auto* body = new QHBoxLayout;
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

    connect(BAdd, &QPushButton::clicked, this, &TBookItemTemplatesListWnd::BAddClick);
    connect(AClone, &QAction::triggered, this, &TBookItemTemplatesListWnd::ACloneExecute);
    connect(BMenu, &QPushButton::clicked, this, &TBookItemTemplatesListWnd::BMenuClick);
    connect(BClose, &QPushButton::clicked, this, &TBookItemTemplatesListWnd::BCloseClick);
    UpdateActionStates();
}

TBookItemTemplatesListWnd::~TBookItemTemplatesListWnd()
{
    // The grid's entries point at the bindings: drop them first.
    if (!FBindings.empty()) {
        SelectResultGrid& grid = SelectResultFrame->Grid();
        for (const int column : {kEventColumn, kAccountColumn, kCustomerColumn})
            grid.RemoveFilter(column);
    }
}

TBasicDataObject* TBookItemTemplatesListWnd::CreateExternalObject()
{
    return FNewTemplate.get();
}

void TBookItemTemplatesListWnd::BAddClick()
{
    FNewTemplate = std::make_unique<TBookItemTemplate>();
    AddExternal();
}

void TBookItemTemplatesListWnd::ACloneExecute()
{
    const SelectResultGrid& grid = SelectResultFrame->Grid();
    if (grid.SelectedCount() != 1)
        return;
    TBookItemTemplate source;
    source.SetId(std::uint32_t(grid.SelectedKey(0)));
    source.Retrieve(0);
    FNewTemplate = BookItemTemplateLogic::CopyAsNew(source);
    AddExternal();
}

void TBookItemTemplatesListWnd::UpdateActionStates()
{
    TObjectListBaseWndEx::UpdateActionStates();
    if (AClone)
        AClone->setEnabled(SelectResultFrame->Grid().SelectedCount() == 1);
}

void TBookItemTemplatesListWnd::UpdateCaption()
{
    const QStringList counts = {
        QString::number(Query ? Query->Result().GetRecordCount() : 0),
        QString::number(SelectResultFrame->Grid().RowCount())};
    SetWindowCaption(LanguageText(u"BOOKITEMTEMPLATESLISTWND", u"Caption", counts));
}

void TBookItemTemplatesListWnd::BMenuClick()
{
    ShowButtonMenu(BMenu, PopupMenu);
}
