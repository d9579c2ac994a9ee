/*
 * Lets the user pick one contractor from a grid, by mouse or by keyboard alone. The function made
 * by CustomerPicker sets FPickColumn, runs the query, reloads the rows, shows the window modally
 * and reads PickedId. FPickColumn steers both RunQuery, which shows the matching search field, and
 * FormShow, which puts the focus there. From that field eventFilter passes the keyboard on to the
 * list or straight to APick.
 */
#include "CustomersPickWnd.h"

#include "ContractorRows.h"
#include "Customer.h"
#include "GridFilterBinding.h"
#include "ListAutoSearchFilterWnd.h"
#include "SelectQuery.h"
#include "SelectResultFrame.h"
#include "SelectResultGrid.h"
#include "StoppableSlot.h"
#include "UiServices.h"

#include <QAction>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int kIdColumn = 201;
constexpr int kNameColumn = 202;
constexpr int kVatIdColumn = 204;
constexpr std::uint32_t kCustomersQuery = 25;

} // namespace

TCustomersPickWnd::TCustomersPickWnd(UiServices& ui, PrintingServices& printing, QWidget* parent)
    : TObjectListBaseWndEx(ui, printing, parent), NameFilter(new TListAutoSearchFilterFrame(this)),
      NIPFilter(new TListAutoSearchFilterFrame(this)), BPick(new QPushButton(u"Wybierz"_s, this)),
      BCancel(new QPushButton(u"Anuluj"_s, this))
{
    setObjectName(u"CustomersPickWnd"_s);
    setWindowTitle(u"Kontrahenci"_s);
    // A pick window: Enter and a double click on a row pick it.
    setWindowFlag(Qt::Tool);
    NameFilter->setObjectName(u"NameFilter"_s);
    NIPFilter->setObjectName(u"NIPFilter"_s);
    BPick->setObjectName(u"BPick"_s);
    BCancel->setObjectName(u"BCancel"_s);
    // The button goes through APick, the same action that Enter in a search field triggers.
    connect(BPick, &QPushButton::clicked, APick, &QAction::trigger);
    connect(BCancel, &QPushButton::clicked, this, &TCustomersPickWnd::BCancelClick);

    ObjectClassId = Lgdataspace::kCustomerClass;
    Query = std::make_unique<TSelectQuery>();
    Query->SetQueryId(kCustomersQuery);
    SelectResultGrid& grid = SelectResultFrame->Grid();
    grid.Query = Query.get();
    grid.KeyColumnId = kIdColumn;
    grid.ShowKeyColumn = false;
    grid.LocalSort = true;
    grid.ColumnProportions = {0.35, 0.4, 0.25};
    QPalette palette = SelectResultFrame->List->palette();
    palette.setColor(QPalette::Text, QColor(0, 0, 128));
    SelectResultFrame->List->setPalette(palette);
    FNameBinding = std::make_unique<GridFilterBinding>(
        *static_cast<ListFilterWidget*>(NameFilter->GetFilterWnd()));
    FNipBinding = std::make_unique<GridFilterBinding>(
        *static_cast<ListFilterWidget*>(NIPFilter->GetFilterWnd()));
    grid.AddFilter(kNameColumn, 0, *FNameBinding, 0);
    grid.AddFilter(kVatIdColumn, 0, *FNipBinding, 0);

    // The focus proxy is the widget that really receives the keys, so the event filter has to sit
    // there and not on the widget around it. The pointer is used unchecked: a search field without
    // a proxy would crash here.
    for (TListAutoSearchFilterFrame* filter : {NameFilter, NIPFilter})
        filter->GetFilterWnd()->focusProxy()->installEventFilter(this);
    // The list is watched for one event only, its taking of the focus.
    SelectResultFrame->List->installEventFilter(this);

    auto* top = new QHBoxLayout;
    top->addWidget(NameFilter);
    top->addWidget(NIPFilter);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BPick);
    buttons->addWidget(BCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(SelectResultFrame, 1);
    layout->addLayout(buttons);
    resize(560, 420);
}

// The two bindings are members and are destroyed right after this body, before the base class and
// the child widgets.
TCustomersPickWnd::~TCustomersPickWnd()
{
    // The grid's entries point at the bindings: drop them first.
    SelectResultGrid& grid = SelectResultFrame->Grid();
    grid.RemoveFilter(kNameColumn);
    grid.RemoveFilter(kVatIdColumn);
}

void TCustomersPickWnd::RunQuery()
{
    SelectResultGrid& grid = SelectResultFrame->Grid();
    // One window serves pick after pick, so both filters are first switched off and hidden;
    // otherwise the one from a former pick by the other column would stay. A column other than 202
    // and 204 leaves it at that and the list comes up without a search field.
    grid.SetColumnFilter(kNameColumn, false, {});
    grid.SetColumnFilter(kVatIdColumn, false, {});
    NameFilter->setVisible(false);
    NIPFilter->setVisible(false);
    if (FPickColumn == kNameColumn) {
        NameFilter->setVisible(true);
        grid.SetColumnFilter(kNameColumn, true, {});
        FNameBinding->SetActive(true);
    } else if (FPickColumn == kVatIdColumn) {
        NIPFilter->setVisible(true);
        grid.SetColumnFilter(kVatIdColumn, true, {});
        FNipBinding->SetActive(true);
    }
    // The base runs the query last, when the filters are settled.
    TObjectListBaseWndEx::RunQuery();
}

void TCustomersPickWnd::showEvent(QShowEvent* event)
{
    TObjectListBaseWndEx::showEvent(event);
    FormShow();
}

void TCustomersPickWnd::FormShow()
{
    // With neither column chosen the focus stays where the base's show handling left it.
    if (FPickColumn == kNameColumn)
        NameFilter->GetFilterWnd()->setFocus();
    else if (FPickColumn == kVatIdColumn)
        NIPFilter->GetFilterWnd()->setFocus();
}

void TCustomersPickWnd::BCancelClick()
{
    reject();
}

bool TCustomersPickWnd::eventFilter(QObject* watched, QEvent* event)
{
    QTableView& list = *SelectResultFrame->List;
    // The event is only observed: it still goes on to the base below, so the list takes the focus
    // as usual.
    if (&list == watched && event->type() == QEvent::FocusIn)
        HighlightFirstRow();
    if (&list == watched || event->type() != QEvent::KeyPress)
        return TObjectListBaseWndEx::eventFilter(watched, event);
    // The search field hands the keyboard to the rows it found.
    const auto& key = static_cast<const QKeyEvent&>(*event);
    // Enter on the number pad carries KeypadModifier and must still pick, so that modifier is
    // ignored. A key with another one, such as Ctrl+Enter, goes to the base.
    if (key.modifiers() & ~Qt::KeypadModifier)
        return TObjectListBaseWndEx::eventFilter(watched, event);
    switch (key.key()) {
    case Qt::Key_Down:
    case Qt::Key_Tab:
        // The focus change comes back to this filter as the list's FocusIn, which highlights the
        // first row; that is why no row is selected here.
        list.setFocus(Qt::TabFocusReason);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // The list has not had the focus on this path, so the row is highlighted directly; without
        // it APick could find nothing selected.
        HighlightFirstRow();
        RunHeld(nullptr, [this] { APick->trigger(); });
        // True ends the key's way here; the search field does not get it as well.
        return true;
    default:
        return TObjectListBaseWndEx::eventFilter(watched, event);
    }
}

void TCustomersPickWnd::HighlightFirstRow()
{
    SelectResultGrid& grid = SelectResultFrame->Grid();
    // A selection already made is kept, and an empty list stays without one, in which case
    // PickedId gives 0.
    if (grid.SelectedCount() == 0 && grid.RowCount() > 0)
        SelectResultFrame->List->selectRow(0);
}

std::uint32_t TCustomersPickWnd::PickedId() const
{
    const SelectResultGrid& grid = SelectResultFrame->Grid();
    return grid.SelectedCount() > 0 ? std::uint32_t(grid.SelectedKey(0)) : 0;
}

TCustomerFrame::TPicker CustomerPicker(TCustomersPickWnd& window, UiServices& ui)
{
    // The function keeps references, so ui has to outlive it as well as the window.
    return [&window, &ui](std::uint32_t column, QWidget*) -> std::uint32_t {
        // Has to come before RunQuery and the showing of the window, as both read it: 204 brings
        // up the tax id field and focuses it.
        window.FPickColumn = column;
        window.RunQuery();
        window.ReloadResults();
        window.SelectResultFrame->SetMultiSelect(false);
        // The result decides before PickedId is asked: a row may be highlighted merely because the
        // list took the focus, and a cancelled pick must not return it.
        if (ui.RunModal(window) != kIdOk)
            return 0;
        return window.PickedId();
    };
}

bool TCustomersPickWnd::ShowsChanges(const TChangeNotice& notice) const
{
    return ChangesContractorRows(notice);
}
