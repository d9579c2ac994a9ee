/*
 * Lists the items of one cash register that fall in the chosen period and lets the user add, edit,
 * delete and sort them in memory. AcceptObject decides which items are in view and FillItem builds
 * their rows. Adding and editing both go through ShowItem, which runs one shared window directly
 * on the item, so each caller has to undo its own work when the user cancels. Finished changes end
 * in Changed, which hands a description to OnChanged.
 */
#include "CashRegisterItemsFrame.h"

#include "CashRegister.h"
#include "CashRegisterItemWnd.h"
#include "CashRegisterRules.h"
#include "Customer.h"
#include "LedgerValues.h"
#include "MessageBoxes.h"
#include "RecordLists.h"
#include "SmartListModel.h"
#include "SmartListView.h"
#include "UiServices.h"
#include "WaitCursor.h"

#include <QPushButton>
#include <QStyle>
#include <QToolButton>

using namespace Qt::StringLiterals;
using namespace Lgdataspace;
using namespace CashRegisterRules;

namespace {

constexpr std::uint32_t kHoverColor = 0x66B4FF; // 0xRRGGBB of the colour value 6730751
// The values are column positions, from CheckCol 0 to BookedCol 10. The layouts table and
// ColumnWidths in SetupColumns have eleven entries in this same order, so a new column has to be
// added in all three places.
enum Column
{
    CheckCol,
    IssueCol,
    SeqNoCol,
    NameCol,
    NipCol,
    TypeCol,
    DueCol,
    MaturityCol,
    PaidDateCol,
    PaidCol,
    BookedCol
};

TCashRegisterItem* ItemOf(const TSmartListItem& row)
{
    return dynamic_cast<TCashRegisterItem*>(TObjectsFrame::ObjectOf(row));
}

// Pairs BeginUpdate with EndUpdate by scope, so the view is released even when an exception leaves
// the sort. Copying is barred because a copy would call EndUpdate a second time.
class UpdatesSuspended
{
public:
    explicit UpdatesSuspended(TSmartListView& view) : FView(view) { FView.BeginUpdate(); }
    ~UpdatesSuspended() { FView.EndUpdate(); }
    UpdatesSuspended(const UpdatesSuspended&) = delete;
    UpdatesSuspended& operator=(const UpdatesSuspended&) = delete;

private:
    TSmartListView& FView;
};

} // namespace

// The item window is kept by reference and used for every edit, so it must stay alive as long as
// this frame can open it. The period starts as the current month.
TCashRegisterItemsFrame::TCashRegisterItemsFrame(UiServices& ui, TCashRegisterItemWnd& itemWnd,
                                                 QWidget* parent)
    : TObjectsCheckFrame(ui, parent), Period(DecodeDate(Today()).Month), FItemWnd(itemWnd)
{
    setObjectName(u"ItemsFrame"_s);
    // Hidden but still in use: resizeEvent takes the position and height of the two new buttons
    // from BAdd.
    BAdd->setVisible(false);
    SBPick->setVisible(false);
    BAddNew = new QPushButton(u"Dodaj..."_s, this);
    BAddNew->setObjectName(u"BAddNew"_s);
    BSort = new QToolButton(this);
    BSort->setObjectName(u"BSort"_s);
    BSort->setIcon(style()->standardIcon(QStyle::SP_ArrowDown));
    BSort->setToolTip(u"Sortuj wg dat wystawienia"_s);
    // A click chooses a row; a double click or Enter opens it, as in every list.
    ListView->OnItemDoubleClick = [this](TSmartListView&, TSmartListItem& row) {
        ItemClicked(row);
    };
    OpenRowOnEnter(*ListView, [this](TSmartListItem& row) { EditItem(row); });
    ListView->OnStartItemHover = [this](TSmartListView&, TSmartListItem& row) {
        ItemHoverStarted(row);
    };
    ListView->OnEndItemHover = [this](TSmartListView&, TSmartListItem& row) {
        ItemHoverEnded(row);
    };
    ListView->SetItemCursor(Qt::PointingHandCursor);
    AddSearchField(1233, u"Nr dowodu"_s);
    AddSearchField(202, u"Kontrahent"_s);
    AddSearchField(204, u"NIP"_s);
    connect(BAddNew, &QPushButton::clicked, this, &TCashRegisterItemsFrame::BAddNewClick);
    connect(BSort, &QToolButton::clicked, this, &TCashRegisterItemsFrame::BSortClick);
    SetupColumns();
}

void TCashRegisterItemsFrame::resizeEvent(QResizeEvent* event)
{
    // The base class goes first because BAdd's geometry is read afterwards. BSort is a square
    // right of BAddNew: with BAddNew 80 wide and BAdd 24 high, it stands at x = 84 and measures 24
    // by 24.
    TObjectsCheckFrame::resizeEvent(event);
    ApplyColumnWidths();
    const QRect place = BAdd->geometry();
    BAddNew->setGeometry(0, place.y(), BAddNew->sizeHint().width(), place.height());
    BSort->setGeometry(BAddNew->width() + 4, place.y(), place.height(), place.height());
}

void TCashRegisterItemsFrame::SetupColumns()
{
    SmartListModel& columns = ListView->Columns();
    // The columns are built once; a further call finds them and leaves them alone.
    if (columns.ColumnCount() > 0)
        return;
    struct ColumnLayout
    {
        const char16_t* Caption;
        TDataType Type;
        Qt::Alignment Align;
    };
    static const ColumnLayout layouts[] = {
        {u"", dtCheck, Qt::AlignCenter},
        {u"Data wystawienia", dtDate, Qt::AlignCenter},
        {u"Nr dowodu", dtStr, Qt::AlignLeft | Qt::AlignVCenter},
        {u"Kontrahent", dtStr, Qt::AlignLeft | Qt::AlignVCenter},
        {u"NIP", dtStr, Qt::AlignCenter},
        {u"Rodzaj", dtInt, Qt::AlignCenter},
        {u"Należność netto", dtCurr, Qt::AlignRight | Qt::AlignVCenter},
        {u"Termin", dtDate, Qt::AlignCenter},
        {u"Data wpłaty", dtDate, Qt::AlignCenter},
        {u"Zapłacono", dtCurr, Qt::AlignRight | Qt::AlignVCenter},
        {u"Zaksięgowano", dtCurr, Qt::AlignRight | Qt::AlignVCenter},
    };
    for (const ColumnLayout& layout : layouts) {
        TSmartListColumn& column = columns.AddColumn();
        ListView->SetDataType(column, layout.Type);
        column.SetCaption(QString::fromUtf16(layout.Caption));
        column.SetAlignment(layout.Align);
        column.SetDigits(2);
        // Only the check column stays editable, which is why StoreItem has nothing to write back.
        if (layout.Type != dtCheck)
            column.SetEditable(false);
    }
    // FillItem puts the type number in this column, and the dictionary supplies the text for it.
    for (std::uint32_t type : {1u, 2u})
        columns.Columns(TypeCol).Dictionary().Add(int(type), ItemTypeText(type));
    // One share per column, adding up to 1.0; the contractor's name gets the largest, 0.2.
    ColumnWidths = {0.05, 0.08, 0.08, 0.2, 0.09, 0.07, 0.09, 0.08, 0.08, 0.09, 0.09};
    ColumnsFitTheirTexts = true;
    // The list learns its width only once it is shown.
    KeepColumnWidthsOnResize();
}

void TCashRegisterItemsFrame::SetList(TBasicObjectList* list)
{
    // A list of another type is ignored and the present one stays. Null is let through and
    // detaches the frame from its list.
    auto* items = dynamic_cast<TCashRegisterItemsList*>(list);
    if (list && !items)
        return;
    SetObjects(items);
    FItems = items;
}

int TCashRegisterItemsFrame::RegisterYear() const
{
    // Without a list or a register the year is 0, and that value goes on to the period test and to
    // the date of a new item.
    const TCashRegister* record = FItems ? FItems->GetCashRegister() : nullptr;
    return record ? record->Year.GetValue() : 0;
}

bool TCashRegisterItemsFrame::AcceptObject(TDataObject& object)
{
    // EditItem and BAddNewClick use this same test to decide whether a changed or new item has a
    // place in the current view.
    const auto* item = dynamic_cast<const TCashRegisterItem*>(&object);
    return item && ItemInPeriod(*item, PeriodKind, Period, RegisterYear());
}

void TCashRegisterItemsFrame::FillItem(TSmartListItem& row)
{
    const TCashRegisterItem* item = ItemOf(row);
    if (!item)
        return;
    // The last payment supplies only the payment date; the paid and booked columns are totals from
    // the payments list. With no payments the date is 0.0, and with no payments list both amounts
    // are a default Currency.
    const TCashRegisterPayment* last = item->Payments ? item->Payments->GetLastPayment() : nullptr;
    row.SetValues(IssueCol, item->IssueDate.GetValue());
    row.SetValues(SeqNoCol, item->SeqNo.GetValue());
    row.SetValues(NameCol, item->Customer ? item->Customer->Name.GetValue() : QString());
    row.SetValues(NipCol,
                  item->Customer ? DigitsAndLetters(item->Customer->VatId.GetValue()) : QString());
    row.SetValues(TypeCol, int(item->ItemType.GetValue()));
    row.SetValues(DueCol, AmountCell(item->TotalNetAmount.GetValue()));
    row.SetValues(MaturityCol, item->PaymentMaturity.GetValue());
    row.SetValues(PaidDateCol, last ? last->PaymentDate.GetValue() : 0.0);
    // A sum of payments past the reach shows as unreadable; the row and the list still show.
    row.SetValues(PaidCol, ReadAmountCell([&] {
                      return item->Payments ? item->Payments->GetTotalAmount() : Currency();
                  }));
    row.SetValues(BookedCol, ReadAmountCell([&] {
                      return item->Payments ? item->Payments->GetBookedAmount() : Currency();
                  }));
}

bool TCashRegisterItemsFrame::StoreItem(TSmartListItem&, bool)
{
    return true; // the grid edits nothing in place
}

void TCashRegisterItemsFrame::ItemClicked(TSmartListItem& row)
{
    EditItem(row);
}

void TCashRegisterItemsFrame::ItemHoverStarted(TSmartListItem& row)
{
    row.SetColor(kHoverColor);
}

void TCashRegisterItemsFrame::ItemHoverEnded(TSmartListItem& row)
{
    // The colour the row had before the hover is not stored, so ColourItem has to set it anew.
    ColourItem(row, -1);
}

// Returns true only when the window was accepted. ExternalObject must be set before UpdateControls
// loads it. ReleaseItem runs after either outcome and before the return, because the caller may
// then overwrite or delete the item and the shared window must not keep pointers into it.
bool TCashRegisterItemsFrame::ShowItem(TDataObject& item)
{
    FItemWnd.ExternalObject = &item;
    FItemWnd.UpdateControls(TObjectBaseWnd::kCallersObject);
    FItemWnd.InitializeDynamicPopup(GetParentForm());
    const bool accepted = Ui().RunModal(FItemWnd) == QDialog::Accepted;
    FItemWnd.UninitializeDynamicPopup();
    FItemWnd.ReleaseItem();
    return accepted;
}

void TCashRegisterItemsFrame::EditItem(TSmartListItem& row)
{
    TCashRegisterItem* item = ItemOf(row);
    if (!item)
        return;
    // The window writes into the item itself, even before it is accepted when a payment is added,
    // so a cancel is undone by assigning this earlier copy back.
    TCashRegisterItem copy;
    copy.Assign(*item);
    if (!ShowItem(*item)) {
        item->Assign(copy);
        return;
    }
    // An edit can move the item out of view: in a list of March issue dates, an item changed to
    // April must lose its row, so the list is rebuilt. Otherwise refilling the one row is enough.
    if (AcceptObject(*item)) {
        {
            // The inner block ends the Updating flag before UpdateButtons runs.
            const FlagScope updating(Updating);
            FillItem(row);
        }
        UpdateButtons();
    } else {
        RefreshList();
    }
    Changed(EditedObjectChange(item->SeqNo.GetValue()));
}

void TCashRegisterItemsFrame::BAddNewClick()
{
    if (!FItems)
        return;
    // CreateItem puts the item in the register's list before the user has confirmed anything, so
    // the cancel path must delete it again or an unwanted item would stay in the register.
    TCashRegisterItem& item = *FItems->CreateItem();
    const TDateTime date = NewItemDate(Today(), Period, RegisterYear());
    item.IssueDate.SetValue(date);
    item.PaymentMaturity.SetValue(date);
    item.ItemType.SetValue(TCashRegisterItem::Revenue);
    item.SetInserted(true);
    if (!ShowItem(item)) {
        FItems->DeleteItem(&item);
        return;
    }
    // Another period's item joins the register all the same, unseen here.
    if (AcceptObject(item)) {
        UncheckAll();
        AddObject(item);
    }
    Changed(NewObjectChange(item.SeqNo.GetValue()));
}

bool TCashRegisterItemsFrame::ConfirmDeleteCheckedRows()
{
    if (GetCheckedCount() == 0)
        return false;
    // One checked item with booked payments is enough for the longer warning, which says that the
    // links are lost while the book entries stay unchanged. With nothing checked the method has
    // already returned false without asking.
    bool anyBooked = false;
    for (int i = 0; i < GetCheckedCount(); ++i)
        if (const auto* item = dynamic_cast<const TCashRegisterItem*>(GetCheckedObject(i)))
            anyBooked = anyBooked || (item->Payments && item->Payments->HasBookedPayments());
    return ConfirmDeleteMsg(
        Ui(), anyBooked
                  ? u"Do zaznaczonych dowodów księgowych przypisane są płatności oznaczone jako "
                    u"zaksięgowane i posiadające powiązania z wpisami do księgi. W przypadku "
                    u"usunięcia zaznaczonych dowodów księgowych te informacje i powiązania "
                    u"zostaną utracone, jednak wpisy do księgi nie ulegną zmianie. Ewentualnego "
                    u"uzgodnienia księgowań należy wówczas dokonać samodzielnie. Czy mimo to "
                    u"usunąć zaznaczone dowody księgowe?"_s
                  : u"Na pewno usunąć wybrane dowody księgowe?"_s);
}

void TCashRegisterItemsFrame::UpdateButtons()
{
    TObjectsCheckFrame::UpdateButtons();
    // Runs after the base class and allows sorting only by issue date and from two rows up, since
    // a single row has nothing to change places with.
    BSort->setEnabled(GetCount() >= 2 && PeriodKind == IssueDate);
}

void TCashRegisterItemsFrame::BSortClick()
{
    // Repeats the button's condition, so a call that does not come from an enabled button cannot
    // reorder another kind of period.
    if (PeriodKind != IssueDate)
        return;
    if (!ConfirmMsg(Ui(), u"Wpisy do ewidencji zostaną posortowane w ramach wybranego okresu wg "
                          u"dat wystawienia dowodów księgowych. Kontynuować?"_s))
        return;
    // DoObjectsExchanged sets this again on the first real exchange, so a list already in order
    // reports no change.
    FMoved = false;
    {
        // While this is set, DoObjectsExchanged does not report single exchanges; the whole sort
        // is reported once at the end.
        const FlagScope sorting(FSorting);
        const WaitCursor wait(Ui());
        const UpdatesSuspended suspended(*ListView);
        SmartListModel& rows = ListView->Items();
        // After each pass row i holds the earliest date of those left. Days 5, 3, 4 become 3, 5, 4
        // in the first pass and 3, 4, 5 in the second. Both items are read again at every step
        // because an exchange changes what row i holds.
        for (int i = 0; i < rows.Count(); ++i)
            for (int j = i + 1; j < rows.Count(); ++j) {
                const TCashRegisterItem* a = ItemOf(rows.Items(i));
                const TCashRegisterItem* b = ItemOf(rows.Items(j));
                if (a && b && b->IssueDate.GetValue() < a->IssueDate.GetValue())
                    ExchangeItems(rows.Items(i), rows.Items(j));
            }
    }
    // Placed after the block, so the list is rebuilt when sorting has ended and the view accepts
    // updates again.
    RefreshList();
    if (FMoved)
        Changed(OrderChange());
}

void TCashRegisterItemsFrame::DoListChanged()
{
    TObjectsCheckFrame::DoListChanged();
    // Reported as a deletion; adding, editing and reordering send their own descriptions from
    // their own methods.
    Changed(DeletedObjectsChange());
}

void TCashRegisterItemsFrame::DoObjectsExchanged(TDataObject& a, TDataObject& b)
{
    TObjectsCheckFrame::DoObjectsExchanged(a, b);
    // Set for every exchange, but only BSortClick reads it. An exchange outside a sort is reported
    // at once.
    FMoved = true;
    if (!FSorting)
        Changed(OrderChange());
}

void TCashRegisterItemsFrame::Changed(const QString& change)
{
    // The callback is optional; without one the change still stands and is just not announced.
    if (OnChanged)
        OnChanged(change);
}
