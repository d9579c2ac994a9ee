/*
 * Shows one family's receipts in a grid, either as a list to work in or as a picker, according to
 * the kind and flag fixed at construction. A period or type change ends in Refresh, which runs the
 * query and then reloads the rows. Just before execution BuildQuery turns the filters into a query
 * id and parameters; just after it QueryExecuted rewrites the booked texts of pickers, and
 * DrawBooked paints that column from them. New and cloned receipts are first prepared in FPending,
 * which CreateExternalObject hands out, so FPending must be filled before AddExternal is called.
 */
#include "ReceiptsListWnd.h"

#include "AppSettings.h"
#include "AppTexts.h"
#include "Book.h"
#include "CostUpdateReceipt.h"
#include "EwBook.h"
#include "GridFilterBinding.h"
#include "LedgerRequests.h"
#include "NumberUtils.h"
#include "PanelPeriodFilterWnd.h"
#include "ProgressBox.h"
#include "ReceiptCreation.h"
#include "ReceiptFilters.h"
#include "ReceiptTypeFrame.h"
#include "ReportPeriodChoice.h"
#include "SelectQuery.h"
#include "SelectResultFrame.h"
#include "SelectResultGrid.h"
#include "StoppableSlot.h"
#include "UiServices.h"
#include "XDI.h"

#include <QAction>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QSplitter>
#include <QStyleOptionViewItem>
#include <QVBoxLayout>

#include <span>

using namespace Qt::StringLiterals;
using namespace Lgdataspace;

namespace {

// These are column ids of the query result, not positions; FindColumn and ColumnIdAt translate
// between the two.
constexpr int kBookedColumn = 668;
constexpr int kIssueDateColumn = 664;
constexpr int kTitleColumn = 703;

// Query of a type filter value; 0 for a value the family does not list.
std::uint32_t QueryOf(ReceiptFamily family, std::uint32_t type)
{
    struct Row
    {
        ReceiptFamily Family;
        std::uint32_t Type;
        std::uint32_t Query;
    };
    // Type 0 is the choice of all types. Types 3 and 5 share query 47, so either value lists the
    // same rows, while an internal list with type 2 gets query 34.
    constexpr Row kQueries[] = {
        {ReceiptFamily::Internal, 0, 31},   {ReceiptFamily::Internal, 1, 35},
        {ReceiptFamily::Internal, 2, 34},   {ReceiptFamily::CostUpdate, 0, 45},
        {ReceiptFamily::CostUpdate, 3, 47}, {ReceiptFamily::CostUpdate, 5, 47},
        {ReceiptFamily::CostUpdate, 4, 46},
    };
    for (const Row& r : kQueries)
        if (r.Family == family && r.Type == type)
            return r.Query;
    // BuildQuery takes 0 as "leave the query id alone", so an unlisted type runs the query that
    // was set before.
    return 0;
}

// Caption key of a type filter value; empty for a value outside the table.
QString CaptionKeyOf(ReceiptFamily family, std::uint32_t type)
{
    struct Row
    {
        ReceiptFamily Family;
        std::uint32_t Type;
        const char16_t* Key;
    };
    // The pairs match those of kQueries. A new type needs a row in both tables, otherwise the rows
    // and the caption no longer describe the same filter.
    constexpr Row kKeys[] = {
        {ReceiptFamily::Internal, 0, u"AllCaption"},
        {ReceiptFamily::Internal, 1, u"PurchaseCaption"},
        {ReceiptFamily::Internal, 2, u"SalesCaption"},
        {ReceiptFamily::CostUpdate, 0, u"AllCaption"},
        {ReceiptFamily::CostUpdate, 3, u"CostDecreaseCaption"},
        {ReceiptFamily::CostUpdate, 5, u"CostDecreaseCaption"},
        {ReceiptFamily::CostUpdate, 4, u"CostIncreaseCaption"},
    };
    for (const Row& r : kKeys)
        if (r.Family == family && r.Type == type)
            return QString::fromUtf16(r.Key);
    // UpdateCaption leaves the window's caption as it was when it gets an empty key.
    return {};
}

// The first day of the month the period dialogs open on: the list opens on it too.
TDateTime MonthAtHand(const UiServices& ui)
{
    const ReportMonth month = ReportMonthAtHand(Settings(), ui.Now().date());
    return EncodeDate(month.Year, month.Month, 1);
}

// The concrete class must follow the family, because NewReceipt and ACloneExecute cast the result
// statically on the same family test.
std::unique_ptr<TBasicDocument> NewDocument(ReceiptFamily family)
{
    if (family == ReceiptFamily::Internal)
        return std::make_unique<TInternalReceipt>();
    return std::make_unique<TCostUpdateReceipt>();
}

// The types a list makes with its "new" actions.
struct NewAction
{
    ReceiptFamily Family;
    std::uint32_t Type;
    const char16_t* Name;
    const char16_t* Caption;
};
// The constructor adds the rows of its own family to the "new" menu in this order. A row here only
// offers a type; filtering by it also needs the two tables above.
constexpr NewAction kNewActions[] = {
    {ReceiptFamily::Internal, 1, u"ANewPurchaseReceipt", u"Dowód zakupu..."},
    {ReceiptFamily::Internal, 2, u"ANewSalesReceipt", u"Dowód sprzedaży..."},
    {ReceiptFamily::CostUpdate, 5, u"ANewCostDecrease22p",
     u"dowód zmniejszenia kosztów (art. 22p updof)..."},
};

} // namespace

// PeriodFilterPanel is declared before PeriodFilter, so it exists when it becomes the filter's
// parent; keep that order in the class. The opening month is worked out once and captured by
// value, so the window keeps it even if the date moves on while it is open.
TReceiptsListWnd::TReceiptsListWnd(const ReceiptKind& kind, bool picker, UiServices& ui,
                                   PrintingServices& printing, TObjectBaseWnd* editWnd,
                                   QWidget* parent)
    : TObjectListBaseWndEx(ui, printing, parent), PeriodFilterPanel(new QWidget(this)),
      PeriodFilter(new TListPeriodFilterExFrame(PeriodFilterPanel,
                                                [month = MonthAtHand(ui)] { return month; })),
      FKind(kind), FPicker(picker)
{
    const bool internal = kind.Family == ReceiptFamily::Internal;
    setObjectName(QString::fromLatin1(internal ? "InternalReceipts" : "CostUpdateReceipts") +
                  (picker ? u"PickWnd"_s : u"ListWnd"_s));
    if (picker) {
        setWindowTitle(internal ? u"Dowody wewnętrzne"_s : u"Dowody aktualizacji kosztów"_s);
        // A pick window: Enter and a double click on a row pick it.
        setWindowFlag(Qt::Tool);
    }
    EditWnd = picker ? nullptr : editWnd;
    ObjectClassId = kind.ClassId;
    ShownClasses = {Lgdataspace::kBasicDocumentDataClass, kind.DataClassId};
    Query = std::make_unique<TSelectQuery>();
    Query->SetQueryId(kind.ListQueryId);
    // The hooks tie the filters to the execution itself, so the query id and parameters are set
    // anew for each run, whichever code starts it.
    Query->OnBeforeExecute = [this](TSelectQuery&) { BuildQuery(); };
    Query->OnAfterExecute = [this](TSelectQuery&) { QueryExecuted(); };

    SelectResultGrid& grid = SelectResultFrame->Grid();
    // The grid gets a plain pointer; the window keeps ownership of the query.
    grid.Query = Query.get();
    grid.KeyColumnId = int(kind.KeyColumn);
    // The key is hidden but still needed: ACloneExecute reads it through SelectedKey as the id of
    // the receipt to copy.
    grid.ShowKeyColumn = false;
    grid.FillColumnDecimals(2, 6);
    grid.LocalSort = true;
    grid.AlignByType = true;
    grid.SumsVisible = !picker;
    QPalette palette = SelectResultFrame->List->palette();
    palette.setColor(QPalette::Text, QColor(0, 0, 128));
    SelectResultFrame->List->setPalette(palette);
    SelectResultFrame->Delegate().OnDrawCell =
        [this](QPainter& painter, const QStyleOptionViewItem& option, const QModelIndex& index) {
            return DrawBooked(painter, option, index);
        };
    // A list's caption carries the row count, so it has to follow every change of rows. A picker
    // keeps the fixed title set above.
    if (!picker)
        grid.OnRowsChanged = [this] { UpdateCaption(); };

    // The period is always in force and bounds the query itself.
    auto* period = static_cast<TListPeriodFilterExWnd*>(PeriodFilter->GetFilterWnd());
    period->ValuesFromColumn = false;
    period->SetWithCurrentMonth(true);
    period->SetWithAll(true);
    period->ResetItems();
    period->SelectCurrentPeriod();
    // The handlers are set only after the items are built and a period is selected. Set earlier,
    // they could start a query while TypeFilter, which BuildQuery reads, does not exist yet.
    period->OnChange = [this](TListFilterBaseFrame*) { PeriodChanged(); };
    period->OnPeriodTypeChange = [this](TListPeriodFilterWnd*) { PeriodChanged(); };

    if (internal) {
        TitleFilter = new TProductsFilterFrame(this);
        TitleFilter->setObjectName(u"TitleFilter"_s);
        static_cast<TListFilterWnd*>(TitleFilter->GetFilterWnd())->SetEditable(true);
        // FBindings owns the binding that the grid's filter entry refers to. The title works on
        // the grid's column only; BuildQuery passes no title to the query.
        FBindings.push_back(std::make_unique<GridFilterBinding>(*TitleFilter->GetFilterWnd()));
        grid.AddFilter(kTitleColumn, lfkText, *FBindings.back(), 0);
        TypeFilter = new TInternalReceiptTypeFilterFrame(this);
    } else {
        TypeFilter = new TCostUpdateReceiptTypeFilterFrame(this);
    }
    if (picker)
        TypeFilter->setObjectName(internal ? u"InternalReceiptTypeFilterFrame"_s : u"TypeFrame"_s);
    TypeFilter->OnTypeChange = [this](TReceiptTypeFrame*) { TypeFilterChanged(); };

    PeriodFilterPanel->setObjectName(u"PeriodFilterPanel"_s);
    PeriodFilter->setObjectName(u"PeriodFilter"_s);
    auto* periodLayout = new QHBoxLayout(PeriodFilterPanel);
    periodLayout->setContentsMargins(0, 0, 0, 0);
    periodLayout->addWidget(PeriodFilter);
    auto* filters = new QHBoxLayout;
    filters->addWidget(PeriodFilterPanel);
    if (TitleFilter)
        filters->addWidget(TitleFilter, 1);
    auto* typeLabel = new QLabel(u"Rodzaj:"_s, this);
    typeLabel->setObjectName(u"LType"_s);
    filters->addWidget(typeLabel);
    filters->addWidget(TypeFilter);
    auto* buttons = new QHBoxLayout;
    if (picker) {
        BPick = new QPushButton(APick->text(), this);
        BPick->setObjectName(u"BPick"_s);
        BCancel = new QPushButton(u"Anuluj"_s, this);
        BCancel->setObjectName(u"BCancel"_s);
        buttons->addStretch();
        buttons->addWidget(BPick);
        buttons->addWidget(BCancel);
        // The button goes through the action, so a click and any other trigger of APick take the
        // same path.
        connect(BPick, &QPushButton::clicked, APick, &QAction::trigger);
        connect(BCancel, &QPushButton::clicked, this, [this] { reject(); });
    } else {
        // AClone exists in lists only, which is why UpdateActionStates tests it for null.
        AClone = new QAction(u"Klonuj..."_s, this);
        AClone->setObjectName(u"AClone"_s);
        connect(AClone, &QAction::triggered, this,
                Stoppable(AClone, this, &TReceiptsListWnd::ACloneExecute));
        PopupNew = new QMenu(this);
        PopupNew->setObjectName(u"PopupNew"_s);
        for (const NewAction& a : kNewActions) {
            if (a.Family != kind.Family)
                continue;
            auto* action = PopupNew->addAction(QString::fromUtf16(a.Caption));
            action->setObjectName(QString::fromUtf16(a.Name));
            const std::uint32_t type = a.Type;
            connect(action, &QAction::triggered, this, [this, type] { NewReceipt(type); });
            NewActions.push_back(action);
        }
        PopupMenu = new QMenu(this);
        PopupMenu->setObjectName(u"PopupMenu"_s);
        PopupMenu->addAction(AOpen);
        PopupMenu->addAction(AClone);
        PopupMenu->addSeparator();
        PopupMenu->addAction(ASelectAll);
        PopupMenu->addAction(ADelete);
        PopupMenu->addSeparator();
        PopupMenu->addAction(APrint);
        QMenu* saveAs = PopupMenu->addMenu(u"Zapisz jako"_s);
        saveAs->setObjectName(u"popSaveReportAs"_s);
        for (QAction* action : {APdf, AHtml, AXls, ACsv})
            saveAs->addAction(action);
        BNew = new QPushButton(u"Nowy..."_s, this);
        BNew->setObjectName(u"BNew"_s);
        BMenu = new QPushButton(u"Menu..."_s, this);
        BMenu->setObjectName(u"BMenu"_s);
        BClose = new QPushButton(u"Zamknij"_s, this);
        BClose->setObjectName(u"BClose"_s);
        buttons->addWidget(BNew);
        buttons->addWidget(BMenu);
        buttons->addStretch();
        buttons->addWidget(BClose);
        connect(BNew, &QPushButton::clicked, this, [this] { ShowButtonMenu(BNew, PopupNew); });
        connect(BMenu, &QPushButton::clicked, this, &TReceiptsListWnd::BMenuClick);
        connect(BClose, &QPushButton::clicked, this, [this] { close(); });
    }
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(filters);
    if (picker) {
        layout->addWidget(SelectResultFrame, 1);
    } else {
        // The advanced view's period tree beside the grid.
        AdvancedFiltersPanel = new QWidget(this);
        AdvancedFiltersPanel->setObjectName(u"AdvancedFiltersPanel"_s);
        AdvancedPeriodFilter = new TPanelPeriodFilterFrame(AdvancedFiltersPanel);
        AdvancedPeriodFilter->setObjectName(u"AdvancedPeriodFilter"_s);
        auto* advanced = static_cast<TPanelPeriodFilterWnd*>(AdvancedPeriodFilter->GetFilterWnd());
        advanced->YearsFromData = false;
        (new QVBoxLayout(AdvancedFiltersPanel))->addWidget(AdvancedPeriodFilter);
        Splitter = new QSplitter(this);
        Splitter->setObjectName(u"Splitter"_s);
        Splitter->addWidget(AdvancedFiltersPanel);
        Splitter->addWidget(SelectResultFrame);
        // Index 1 is the grid: it takes the extra width when the window grows, and the period tree
        // keeps its own.
        Splitter->setStretchFactor(1, 1);
        // The panel starts hidden, and ApplyXDIMode shows it when the list is opened in an
        // advanced mode.
        AdvancedFiltersPanel->setVisible(false);
        layout->addWidget(Splitter, 1);
    }
    layout->addLayout(buttons);
    resize(760, 460);
}

// FBindings is destroyed with this class's members, before the base class and its child widgets
// go, so the grid would outlive the bindings it refers to if the entry were left in place.
TReceiptsListWnd::~TReceiptsListWnd()
{
    // The grid's entries point at the bindings: drop them first.
    if (TitleFilter)
        SelectResultFrame->Grid().RemoveFilter(kTitleColumn);
}

void TReceiptsListWnd::Refresh()
{
    // The query must run first; reloading before it would show the rows of the previous filters.
    RunQuery();
    ReloadResults();
}

void TReceiptsListWnd::PeriodChanged()
{
    // The wait cursor lasts as long as this object, so it covers both the query and the reload.
    const WaitCursor wait(Ui());
    Refresh();
}

void TReceiptsListWnd::TypeFilterChanged()
{
    if (FKind.Family == ReceiptFamily::CostUpdate && !FPicker) {
        const WaitCursor wait(Ui());
        Refresh();
    } else {
        Refresh();
    }
}

void TReceiptsListWnd::BuildQuery()
{
    const std::uint32_t query = QueryOf(FKind.Family, TypeFilter->GetReceiptType());
    if (query != 0)
        Query->SetQueryId(query);
    TListFilterBaseFrame* period = PeriodFilter->GetFilterWnd();
    TListFilterBaseFrame* bounds = IsAdvancedView() ? AdvancedPeriodFilter->GetFilterWnd() : period;
    // FParams is a member because the query receives its address and executes after this method
    // has returned; a local list would be gone by then.
    FParams = {bounds->GetValue(0), bounds->GetValue(1)};
    Query->SetParams(&FParams);
    // The shares of the six columns add up to 1 in both families, as in 0.18 + 0.12 + 0.12 + 0.34
    // + 0.12 + 0.12. A changed share has to be balanced by another.
    SelectResultFrame->Grid().ColumnProportions =
        FKind.Family == ReceiptFamily::Internal
            ? std::vector<double>{0.18, 0.12, 0.12, 0.34, 0.12, 0.12}
            : std::vector<double>{0.19, 0.13, 0.13, 0.29, 0.13, 0.13};
    // The date range is asked for without any filter, so it spans the family's receipts and not
    // just the chosen period.
    TDateTime first = 0;
    TDateTime last = 0;
    if (FKind.Family == ReceiptFamily::Internal)
        GetInternalReceiptsDateRange(first, last);
    else
        GetCostUpdateReceiptsDateRange(first, last);
    auto* window = static_cast<TListPeriodFilterExWnd*>(period);
    // The period choices are reloaded only when an end of the range has moved, for instance after
    // a receipt with an earlier date than all the others was added.
    if (window->RangeStart != first || window->RangeEnd != last) {
        window->RangeStart = first;
        window->RangeEnd = last;
        window->LoadValues(Query->Result(), kIssueDateColumn);
    }
    // Pickers have no period tree. In lists it gets the range on each run, even while hidden.
    if (AdvancedPeriodFilter) {
        auto* advanced = static_cast<TPanelPeriodFilterWnd*>(AdvancedPeriodFilter->GetFilterWnd());
        advanced->DateFrom = first;
        advanced->DateTo = last;
    }
}

bool TReceiptsListWnd::IsAdvancedView() const
{
    const TXDI* xdi = XDI();
    // The null test must stay before the mode test, which dereferences xdi. BuildQuery and
    // ApplyXDIMode both ask here, so the visible period control is also the one that bounds the
    // query.
    return !FPicker && OpenedByXDI() && xdi && TXDI::InModes(xdi->AdvancedViewModes, xdi->Mode);
}

void TReceiptsListWnd::ApplyXDIMode()
{
    TObjectListBaseWndEx::ApplyXDIMode();
    // The panel, splitter and tree used below are null in a picker.
    if (FPicker)
        return;
    const bool advanced = IsAdvancedView();
    AdvancedFiltersPanel->setVisible(advanced);
    // In Qt handle(1) is the divider between the first and second widgets, here the tree and the
    // grid; handle(0) is never visible.
    Splitter->handle(1)->setVisible(advanced);
    PeriodFilterPanel->setVisible(!advanced);
    SelectResultGrid& grid = SelectResultFrame->Grid();
    // Starting from an empty set gives the columns their header filters back when the advanced
    // view is left.
    grid.NoHeaderFilterColumns = TLargeSet();
    if (advanced) {
        // The columns the side filters and the title filter cover get no header filter.
        static constexpr unsigned kInternalColumns[] = {664, 703, 702};
        static constexpr unsigned kCostUpdateColumns[] = {664, 1074};
        // The span lets the three-column and the two-column array share one loop.
        const std::span<const unsigned> columns =
            FKind.Family == ReceiptFamily::Internal ? std::span<const unsigned>(kInternalColumns)
                                                    : std::span<const unsigned>(kCostUpdateColumns);
        for (const unsigned column : columns)
            grid.NoHeaderFilterColumns.Include(column);
        auto* tree = static_cast<TPanelPeriodFilterWnd*>(AdvancedPeriodFilter->GetFilterWnd());
        tree->ClearTree();
        tree->BuildTree();
        tree->SelectKind(3); // the current month
    }
    auto* tree = AdvancedPeriodFilter->GetFilterWnd();
    // On the first call the handler is set after SelectKind, so the initial selection does not
    // start a query of its own.
    tree->OnChange = [this](TListFilterBaseFrame*) { PeriodChanged(); };
}

void TReceiptsListWnd::QueryExecuted()
{
    // Lists keep the booked value as a number, and DrawBooked parses it there.
    if (!FPicker)
        return;
    TSelectResult& result = Query->Result();
    const int column = result.FindColumn(kBookedColumn);
    // A negative index means that the result has no booked column, so there is nothing to rewrite.
    if (column < 0)
        return;
    // The drawing reads the booked value from the key's row, so only the text changes.
    for (int i = 0; i < result.GetRecordCount(); ++i) {
        TSelectRecord& record = *result.GetRecord(i);
        // A stored 1 becomes the upper-case word for yes and a 0 the one for no. DrawBooked
        // compares with the same upper-case word, so the two must change together.
        const bool booked = TextToFloat(record.Value(column)) != 0;
        record.SetValue(column, (booked ? YesNoText(true) : YesNoText(false)).toUpper());
    }
}

bool TReceiptsListWnd::DrawBooked(QPainter& painter, const QStyleOptionViewItem& option,
                                  const QModelIndex& index)
{
    const SelectResultGrid& grid = SelectResultFrame->Grid();
    // Returning false leaves the cell to the ordinary drawing. The row test comes before
    // RowRecord, which is then asked only for rows the grid has.
    if (grid.ColumnIdAt(index.column()) != kBookedColumn || index.row() >= grid.RowCount())
        return false;
    const TSelectRecord* record = grid.RowRecord(index.row());
    const TSelectField field = record->FindField(kBookedColumn);
    const QString text = field ? field.Value() : QString();
    // Pickers carry the booked value as the words of "NUMBERS".
    const bool booked = FPicker ? text == YesNoText(true).toUpper() : TextToFloat(text) != 0;
    const QRect r = option.rect;
    // An unbooked receipt is passed as -1, not 0, so the bool cannot be passed directly. QRect's
    // right and bottom are inclusive: a cell with left 10 and width 20 has right 29.
    DrawProgressBoxCentered(painter, r.left(), r.top(), r.right(), r.bottom(), booked ? 1 : -1);
    return true;
}

void TReceiptsListWnd::UpdateCaption()
{
    const QString key = CaptionKeyOf(FKind.Family, TypeFilter->GetReceiptType());
    if (key.isEmpty())
        return;
    // The total ignores the filters, while RowCount counts the rows shown. With 40 receipts and 12
    // of them in the grid the text gets "40" and "12", in this order.
    const int total = FKind.Family == ReceiptFamily::Internal ? CountInternalReceipts()
                                                              : CountCostUpdateReceipts();
    const QString section = FKind.Family == ReceiptFamily::Internal
                                ? u"INTERNALRECEIPTSLISTWND"_s
                                : u"COSTUPDATERECEIPTSLISTWND"_s;
    SetWindowCaption(LanguageText(
        section, key,
        {QString::number(total), QString::number(SelectResultFrame->Grid().RowCount())}));
}

void TReceiptsListWnd::UpdateActionStates()
{
    TObjectListBaseWndEx::UpdateActionStates();
    if (AClone)
        AClone->setEnabled(SelectResultFrame->Grid().SelectedCount() == 1);
}

TBasicDataObject* TReceiptsListWnd::CreateExternalObject()
{
    // Ownership stays with FPending: the pointer holds until the next new or cloned receipt
    // replaces it or the window is destroyed. It is null when none is pending.
    return FPending.get();
}

void TReceiptsListWnd::NewReceipt(std::uint32_t type)
{
    FPending = NewDocument(FKind.Family);
    FPending->DocumentData->DocumentType.SetValue(type);
    // Internal receipts need no period, and the short circuit also keeps them away from the cast
    // to TCostUpdateReceipt.
    const bool prepared =
        FKind.Family == ReceiptFamily::Internal ||
        SetCostUpdateReceiptPeriod(static_cast<TCostUpdateReceipt&>(*FPending), 0, 0);
    // Without a period the receipt is dropped, so CreateExternalObject cannot hand out a
    // half-prepared one and no edit window opens.
    if (!prepared) {
        FPending.reset();
        return;
    }
    AddExternal();
}

void TReceiptsListWnd::ACloneExecute()
{
    const SelectResultGrid& grid = SelectResultFrame->Grid();
    // The count is checked again here, so the method does not depend on the action's enabled state
    // when SelectedKey(0) is read.
    if (grid.SelectedCount() != 1)
        return;
    // The source is a separate document that ends with this method; the copy in FPending is the
    // one that gets edited.
    const std::unique_ptr<TBasicDocument> source = NewDocument(FKind.Family);
    // The id must be set before Retrieve, which has nothing else here to tell it which receipt to
    // load.
    source->SetId(std::uint32_t(grid.SelectedKey(0)));
    source->Retrieve(0);
    FPending = NewDocument(FKind.Family);
    if (FKind.Family == ReceiptFamily::Internal)
        CloneInternalReceipt(static_cast<TInternalReceipt&>(*FPending),
                             static_cast<const TInternalReceipt&>(*source));
    else
        CloneCostUpdateReceipt(static_cast<TCostUpdateReceipt&>(*FPending),
                               static_cast<const TCostUpdateReceipt&>(*source));
    AddExternal();
}

void TReceiptsListWnd::BMenuClick()
{
    ShowButtonMenu(BMenu, PopupMenu);
}
