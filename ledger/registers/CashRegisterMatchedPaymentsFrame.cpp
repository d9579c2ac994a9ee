/*
 * Flattens registers into payment rows and writes the row ticks back into the payments.
 * SetRegisters stores the register pointers and RefreshList walks register, item and payment
 * through CreateItemsFor, then has FillItem write the cells. Each row carries its payment as data,
 * and the invoice cells are read through the payment's owning item. StoreAll copies the ticks into
 * the payments' selected states, which also decide which rows the next RefreshList makes.
 */
#include "CashRegisterMatchedPaymentsFrame.h"

#include "CashRegister.h"
#include "CashRegisterRules.h"
#include "Customer.h"
#include "SmartListModel.h"
#include "SmartListView.h"

#include <QPushButton>
#include <QToolButton>

using namespace Qt::StringLiterals;
using namespace Lgdataspace;

namespace {

// Null when the row has no object or holds something other than a payment, so FillItem and
// StoreItem test the result before using it.
TCashRegisterPayment* PaymentOf(const TSmartListItem& row)
{
    return dynamic_cast<TCashRegisterPayment*>(TObjectsFrame::ObjectOf(row));
}

} // namespace

TCashRegisterMatchedPaymentsFrame::TCashRegisterMatchedPaymentsFrame(UiServices& ui,
                                                                     QWidget* parent)
    : TObjectsCheckFrame(ui, parent)
{
    setObjectName(u"PaymentsFrame"_s);
    // The rows are derived from the registers, so the inherited controls for adding, picking,
    // moving and deleting have nothing to act on here.
    for (QWidget* button : std::initializer_list<QWidget*>{BAdd, SBPick, BUp, BDown, BDelete})
        button->setVisible(false);
    FillMode = 2;
    // Called from a constructor, a virtual call runs this class's own version, so the base
    // constructor could not have made these columns.
    SetupColumns();
}

void TCashRegisterMatchedPaymentsFrame::resizeEvent(QResizeEvent* event)
{
    TObjectsCheckFrame::resizeEvent(event);
    // The list takes the whole frame after the base has done its own layout; set earlier, this
    // geometry could be overwritten. The column widths come last because they are fractions of the
    // list's width.
    ListView->setGeometry(rect());
    ApplyColumnWidths();
}

void TCashRegisterMatchedPaymentsFrame::SetupColumns()
{
    SmartListModel& columns = ListView->Columns();
    // RefreshList calls this again on each run; without the check every refresh would append
    // another nine columns.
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
        {u"Wpłata netto", dtCurr, Qt::AlignRight | Qt::AlignVCenter},
        {u"Data wpłaty", dtDate, Qt::AlignCenter},
        {u"Zaksięgowano", dtBool, Qt::AlignCenter},
    };
    for (const ColumnLayout& layout : layouts) {
        TSmartListColumn& column = columns.AddColumn();
        ListView->SetDataType(column, layout.Type);
        column.SetCaption(QString::fromUtf16(layout.Caption));
        column.SetAlignment(layout.Align);
        column.SetDigits(2);
        if (layout.Type != dtCheck)
            column.SetEditable(false);
    }
    // FillItem puts the bare type number in column 5 and this dictionary supplies its text. The
    // index must follow the order of the layouts above.
    for (std::uint32_t type : {1u, 2u})
        columns.Columns(5).Dictionary().Add(int(type), CashRegisterRules::ItemTypeText(type));
    // One fraction for each of the nine columns, in the same order, adding up to 1.
    ColumnWidths = {0.07, 0.1, 0.1, 0.28, 0.1, 0.08, 0.1, 0.1, 0.07};
}

void TCashRegisterMatchedPaymentsFrame::SetRegisters(const std::vector<TCashRegister*>& registers)
{
    FRegisters = registers;
}

void TCashRegisterMatchedPaymentsFrame::RefreshList()
{
    ListView->Clear();
    SetupColumns();
    const FlagScope updating(Updating);
    for (TCashRegister* record : FRegisters) {
        if (!record)
            continue;
        // A fresh vector for each register, so that FillItem runs once for each new row and not
        // again for the rows of earlier registers.
        std::vector<TSmartListItem*> rows;
        CreateItemsFor(*record, rows);
        for (TSmartListItem* row : rows)
            FillItem(*row);
    }
    UpdateButtons();
}

bool TCashRegisterMatchedPaymentsFrame::CreateItemsFor(TDataObject& object,
                                                       std::vector<TSmartListItem*>& items)
{
    const auto* record = dynamic_cast<const TCashRegister*>(&object);
    if (!record || !record->Items)
        return false;
    for (int i = 0; i < record->Items->GetCount(); ++i) {
        const TCashRegisterItem* item = record->Items->GetItem(i);
        if (!item->Payments)
            continue;
        for (int j = 0; j < item->Payments->GetCount(); ++j) {
            TCashRegisterPayment* payment = item->Payments->GetItem(j);
            // A payment unticked and stored by StoreItem is left out here, so it disappears at the
            // next refresh.
            if (!payment->Selected())
                continue;
            TSmartListItem& row = ListView->Items().Add();
            row.SetData(payment);
            items.push_back(&row);
        }
    }
    return !items.empty();
}

void TCashRegisterMatchedPaymentsFrame::FillItem(TSmartListItem& row)
{
    const TCashRegisterPayment* payment = PaymentOf(row);
    const TCashRegisterItem* item = payment ? payment->GetCashRegisterItem() : nullptr;
    // A row without a payment, or whose payment has no owning item, keeps its cells unfilled.
    if (!item)
        return;
    row.SetChecked(payment->Selected());
    row.SetValues(1, item->IssueDate.GetValue());
    row.SetValues(2, item->SeqNo.GetValue());
    row.SetValues(3, item->Customer ? item->Customer->Name.GetValue() : QString());
    row.SetValues(4, item->Customer
                         ? CashRegisterRules::DigitsAndLetters(item->Customer->VatId.GetValue())
                         : QString());
    row.SetValues(5, int(item->ItemType.GetValue()));
    row.SetValues(6, AmountCell(payment->Amount.GetValue()));
    row.SetValues(7, payment->PaymentDate.GetValue());
    row.SetValues(8, payment->Booked.GetValue());
}

bool TCashRegisterMatchedPaymentsFrame::StoreItem(TSmartListItem& row, bool)
{
    if (TCashRegisterPayment* payment = PaymentOf(row))
        payment->SetSelected(row.GetChecked());
    return true;
}

bool TCashRegisterMatchedPaymentsFrame::StoreAll(bool flag)
{
    // Goes by row and not by the object list. The flag is passed on, but StoreItem ignores it and
    // takes the state from the row's tick.
    for (int i = 0; i < GetCount(); ++i)
        StoreItem(ListView->Items().Items(i), flag);
    return true;
}

// Looks at the ticks in the list and not at the stored selected states, so it gives the right
// answer before StoreAll has run.
bool TCashRegisterMatchedPaymentsFrame::AnyCheckedBooked() const
{
    for (int i = 0; i < GetCheckedCount(); ++i)
        if (const auto* p = dynamic_cast<const TCashRegisterPayment*>(GetCheckedObject(i)))
            if (p->Booked.GetValue())
                return true;
    return false;
}
