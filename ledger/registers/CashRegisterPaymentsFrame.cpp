/*
 * Edits the payments of one register item and guards those already booked. SetList connects the
 * payments, FillItem shows a payment in its row and StoreItem writes the row back, asking first
 * when a booking would be lost or its amount would differ from the book. AddPayment settles open
 * inputs, lets OnBeforeAddPayment run, creates the payment and puts the cursor in its date.
 * FPayments and the base's object list must refer to the same list, so both are set in SetList.
 */
#include "CashRegisterPaymentsFrame.h"

#include "BookItem.h"
#include "CashRegister.h"
#include "CashRegisterRules.h"
#include "ExactDecimal.h"
#include "InputGuard.h"
#include "InputRule.h"
#include "LedgerValues.h"
#include "MessageBoxes.h"
#include "SmartListDateFrame.h"
#include "SmartListModel.h"
#include "SmartListView.h"
#include "SmartListViewCommons.h"

#include "NumberUtils.h"

#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

using namespace Qt::StringLiterals;
using namespace Lgdataspace;

namespace {

// Cell indexes for FillItem and StoreItem; the order must be the one in which SetupColumns adds
// the columns.
enum Column
{
    CheckCol,
    DateCol,
    AmountCol,
    BookedCol,
    PositionCol
};

// The cell's amount: the payment's or the typed one its check took, as it is; a number put
// there by a caller, to the cent.
Currency AmountOf(const QVariant& value)
{
    if (value.metaType() == QMetaType::fromType<Currency>())
        return value.value<Currency>();
    // A caller's double counts as the decimal it stands for.
    return ExactDecimal::FromDouble(value.toDouble())
        .ToAmount(2, ExactDecimal::Rounding::HalfAwayFromZero);
}

} // namespace

TCashRegisterPaymentsFrame::TCashRegisterPaymentsFrame(UiServices& ui, QWidget* parent)
    : TObjectsCheckFrame(ui, parent)
{
    setObjectName(u"PaymentsFrame"_s);
    // BAdd is hidden but not removed: resizeEvent still reads its position to place the two
    // buttons that stand in for it.
    BAdd->setVisible(false);
    SBPick->setVisible(false);
    BAddNew = new QPushButton(u"Dodaj"_s, this);
    BAddNew->setObjectName(u"BAddNew"_s);
    BAddFull = new QPushButton(u"Dodaj pełną"_s, this);
    BAddFull->setObjectName(u"BAddFull"_s);
    connect(BAddNew, &QPushButton::clicked, this, &TCashRegisterPaymentsFrame::BAddNewClick);
    connect(BAddFull, &QPushButton::clicked, this, &TCashRegisterPaymentsFrame::BAddFullClick);
    SetupColumns();
}

void TCashRegisterPaymentsFrame::resizeEvent(QResizeEvent* event)
{
    TObjectsCheckFrame::resizeEvent(event);
    ApplyColumnWidths();
    // Read after the base has laid out its controls, so that the row and height are current.
    // BAddNew gets its width first because BAddFull starts 4 pixels to its right: at a width of 80
    // it starts at 84.
    const QRect place = BAdd->geometry();
    BAddNew->setGeometry(0, place.y(), BAddNew->sizeHint().width(), place.height());
    BAddFull->setGeometry(BAddNew->width() + 4, place.y(), BAddFull->sizeHint().width(),
                          place.height());
}

void TCashRegisterPaymentsFrame::SetupColumns()
{
    SmartListModel& columns = ListView->Columns();
    // Columns are added once; a repeated call would double them and break the indexes in Column.
    if (columns.ColumnCount() > 0)
        return;
    TSmartListColumn& check = columns.AddColumn();
    ListView->SetDataType(check, dtCheck);
    TSmartListColumn& date = columns.AddColumn();
    date.SetCaption(u"Data"_s);
    ListView->SetDataType(date, dtDate);
    date.SetEditMode(emDateTime);
    date.SetAlignment(Qt::AlignCenter);
    TSmartListColumn& amount = columns.AddColumn();
    amount.SetCaption(u"Kwota"_s);
    ListView->SetDataType(amount, dtCurr);
    amount.SetDigits(2);
    // A payment is money paid: a minus is refused.
    amount.SetInputCheck(AmountInputCheck(false));
    amount.SetAlignment(Qt::AlignRight | Qt::AlignVCenter);
    TSmartListColumn& booked = columns.AddColumn();
    booked.SetCaption(u"Zaksięgowano"_s);
    ListView->SetDataType(booked, dtBool);
    booked.SetEditMode(emCheckBox);
    booked.SetAlignment(Qt::AlignCenter);
    TSmartListColumn& position = columns.AddColumn();
    position.SetCaption(u"Lp. księgi"_s);
    // The position belongs to the book entry, and StoreItem never reads this cell back.
    position.SetEditable(false);
    position.SetAlignment(Qt::AlignCenter);
    ColumnWidths = {0.08, 0.17, 0.17, 0.14, 0.14};
    ColumnsFitTheirTexts = true;
    // The list learns its width only once it is shown.
    KeepColumnWidthsOnResize();
}

void TCashRegisterPaymentsFrame::SetList(TBasicObjectList* list)
{
    auto* payments = dynamic_cast<TCashRegisterPaymentsList*>(list);
    // A list of another type leaves the current payments in place, while null goes through and
    // empties the frame.
    if (list && !payments)
        return;
    SetObjects(payments);
    FPayments = payments;
}

void TCashRegisterPaymentsFrame::FillItem(TSmartListItem& item)
{
    const auto* payment = dynamic_cast<const TCashRegisterPayment*>(ObjectOf(item));
    if (!payment)
        return;
    item.SetValues(DateCol, payment->PaymentDate.GetValue());
    item.SetValues(AmountCol, QVariant::fromValue(payment->Amount.GetValue()));
    item.SetValues(BookedCol, payment->Booked.GetValue());
    // The position is shown only when the payment names a book entry and that entry is present
    // with an id of its own; otherwise the cell is cleared, so that no old number stays behind.
    const bool linked =
        payment->BookItemId.GetValue() != 0 && payment->BookItem && payment->BookItem->Id() != 0;
    item.SetValues(PositionCol,
                   linked ? QString::number(payment->BookItem->ItemPos.GetValue()) : QString());
}

bool TCashRegisterPaymentsFrame::AskAbout(TSmartListItem& item, const QString& question,
                                          bool destroys)
{
    // Leaves the row in question as the only ticked and selected one, so the user sees which
    // payment is meant. The earlier ticks are not put back, whatever the answer.
    UncheckAll();
    item.SetChecked(true);
    SelectItem(item);
    UpdateButtons();
    return destroys ? ConfirmDeleteMsg(Ui(), question) : ConfirmMsg(Ui(), question);
}

// Compares the row with the stored payment before writing anything. A refused question returns
// false with the payment untouched, while a row without a payment counts as stored.
bool TCashRegisterPaymentsFrame::StoreItem(TSmartListItem& item, bool)
{
    auto* payment = dynamic_cast<TCashRegisterPayment*>(ObjectOf(item));
    if (!payment)
        return true;
    const bool booked = item.GetValues(BookedCol).toBool();
    const Currency amount = AmountOf(item.GetValues(AmountCol));
    // Unbooking is tested first, so a row both unbooked and given a new amount raises only this
    // question. For a payment that was not booked, neither question is asked.
    if (payment->IsBooked() && !booked) {
        if (!AskAbout(item,
                      u"Jeśli płatność była oznaczona jako zaksięgowana i posiadała powiązanie z "
                      u"wpisem do księgi, wówczas odznaczenie w tym miejscu księgowania "
                      u"spowoduje utratę tych informacji i powiązań, jednak istniejące wpisy do "
                      u"księgi pozostaną niezmienione. Aby poprawnie odksięgować płatność i "
                      u"usunąć powiązania między nią a księgą, należy zrobić to z poziomu "
                      u"powiązanego wpisu do księgi. Czy mimo wszystko kontynuować "
                      u"odksięgowanie w tym miejscu?"_s,
                      true))
            return false;
    } else if (payment->IsBooked() && amount != payment->Amount.GetValue()) {
        if (!AskAbout(item,
                      u"Zmieniono kwotę dokonanej płatności, jednak posiada ona powiązanie z "
                      u"wpisem do księgi. Edycja kwoty płatności w tym miejscu nie spowoduje "
                      u"aktualizacji kwoty zapisanej w księdze, więc ewentualnego uzgodnienia "
                      u"tych wartości należy dokonać samodzielnie. Czy mimo to kontynuować "
                      u"zapisanie płatności ze zmienioną wartością?"_s))
            return false;
    }
    // The writes start only after the questions above, because those compare against the old
    // values still held in the payment.
    payment->PaymentDate.SetValue(item.GetValues(DateCol).toDouble());
    payment->Amount.SetValue(amount);
    payment->Booked.SetValue(booked);
    // A payment not marked as booked must not keep pointing to a book entry; FillItem would go on
    // showing its position. The second link below follows its own mark, Booked2, in the same way.
    if (!booked)
        payment->BookItemId.SetValue(0);
    if (!payment->Booked2.GetValue())
        payment->BookItemId2.SetValue(0);
    return true;
}

void TCashRegisterPaymentsFrame::AddPayment(bool full)
{
    // A new payment, and the rest a full one takes, follow the amounts typed so far.
    if (!SettleInputs(*this, Ui(), TStoppedAction::Act))
        return;
    if (OnBeforeAddPayment)
        OnBeforeAddPayment(this);
    // Tested after the callback, so a list that the callback sets through SetList is the one used.
    if (!FPayments)
        return;
    Currency amount;
    if (full) {
        const TCashRegisterItem* owner = FPayments->GetCashRegisterItem();
        if (!owner)
            return;
        // Worked out after SettleInputs, so amounts just typed reduce the rest. A refusal is shown
        // and ends the call before any payment is created.
        const CashRegisterRules::FullPayment rest = CashRegisterRules::FullPaymentOf(*owner);
        if (!rest.Refusal.isEmpty()) {
            ErrorMsg(Ui(), rest.Refusal);
            return;
        }
        amount = rest.Amount;
    }
    // Created only when nothing can refuse any more, and given its date and amount before
    // AddObject brings it into the list. A payment that is not full starts with an amount of 0.
    TCashRegisterPayment& payment = *FPayments->CreateItem();
    payment.PaymentDate.SetValue(Today());
    payment.Amount.SetValue(amount);
    AddObject(payment);
    FocusDateOfLastRow();
}

void TCashRegisterPaymentsFrame::FocusDateOfLastRow()
{
    // The date is a control of its own in its cell, which the grid's selection never reaches:
    // the new row's selection lands on the amount, and a date typed at once would go there.
    const int row = GetCount() - 1;
    // With no rows the index is -1, and in a hidden list there is nothing to focus.
    if (row < 0 || !ListView->isVisible())
        return;
    // Must come before indexWidget, which returns null for a cell that has no editor widget yet.
    ListView->OpenEditorsInView();
    auto* date = qobject_cast<TSmartListDateFrame*>(
        ListView->indexWidget(ListView->model()->index(row, DateCol)));
    if (!date || !date->EDate->isVisible())
        return;
    // Drops the selection that sits on the amount, so that the keyboard focus in the date is the
    // only place where typing goes.
    ListView->ClearSelection();
    date->EDate->setFocus(Qt::OtherFocusReason);
    date->EDate->selectAll();
}

bool TCashRegisterPaymentsFrame::ConfirmDeleteCheckedRows()
{
    // Nothing ticked means nothing to delete: false is returned without a question.
    if (GetCheckedCount() == 0)
        return false;
    // One booked payment among the ticked ones is enough for the longer warning, which then covers
    // the whole deletion.
    bool anyBooked = false;
    for (int i = 0; i < GetCheckedCount(); ++i)
        if (const auto* p = dynamic_cast<const TCashRegisterPayment*>(GetCheckedObject(i)))
            anyBooked = anyBooked || p->IsBooked();
    return ConfirmDeleteMsg(
        Ui(), anyBooked ? u"W przypadku usunięcia płatności, które są już oznaczone jako "
                          u"zaksięgowane i posiadają powiązania z wpisami do księgi, te "
                          u"informacje i powiązania zostaną utracone, jednak wpisy do "
                          u"księgi nie ulegną zmianie. Ewentualnego uzgodnienia "
                          u"księgowań należy wówczas dokonać samodzielnie. Czy mimo to "
                          u"usunąć zaznaczone płatności?"_s
                        : u"Na pewno usunąć wybrane płatności?"_s);
}
