/*
 * Shows one register item in a form and writes the controls back into that same object. ShowObject
 * fills the controls and WriteControls goes the other way, while the payments frame works on the
 * item's own payments list. A save first settles the inputs and checks number and date at the end;
 * the unchecked mode, used before a payment is added, just takes the values over. Values reach the
 * item before the checks, so a refused save leaves it changed, and the code that opened the window
 * has to restore it after a cancel. ReleaseItem then cuts the links to the item.
 */
#include "CashRegisterItemWnd.h"

#include "CashRegister.h"
#include "CashRegisterItemTypeFrame.h"
#include "CashRegisterPaymentsFrame.h"
#include "CashRegisterRules.h"
#include "CustomerFrame.h"
#include "InputGuard.h"
#include "MessageBoxes.h"
#include "NamedControls.h"
#include "RecordLists.h"
#include "SmartListView.h"
#include "TDateFrame.h"

#include "NumberUtils.h"
#include "TextTrim.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using namespace Lgdataspace;

namespace {

QString Trimmed(const QLineEdit& edit)
{
    return TrimControls(edit.text()).toString();
}

} // namespace

TCashRegisterItemWnd::TCashRegisterItemWnd(UiServices& ui, PrintingServices& printing,
                                           SignaturePrompts& signature, TCalendarWnd& calendar,
                                           QWidget* parent)
    : TObjectBaseWndEx(ui, printing, signature, parent)
{
    setObjectName(u"CashRegisterItemWnd"_s);
    ObjectType = 64;
    CaptionText = u"Rozliczenie kasowe PIT"_s;

    auto* customerBox = Named(new QGroupBox(u"Kontrahent:"_s, this), u"GBCustomer"_s);
    CustomerFrame = Named(new TCustomerFrame(customerBox), u"CustomerFrame"_s);
    CBUndefinedCustomer =
        Named(new QCheckBox(u"Nieokreślony"_s, customerBox), u"CBUndefinedCustomer"_s);
    auto* customerLayout = new QVBoxLayout(customerBox);
    customerLayout->addWidget(CustomerFrame);
    customerLayout->addWidget(CBUndefinedCustomer);

    auto* documentBox = Named(new QGroupBox(u"Dowód księgowy (faktura):"_s, this), u"GBDocument"_s);
    auto* document = new QFormLayout(documentBox);
    // The label starts as a child of the window; addRow moves it under the group box that carries
    // the form layout.
    const auto row = [this](QFormLayout* form, const QString& label, const QString& name,
                            QWidget* field) {
        form->addRow(Named(new QLabel(label, this), name), field);
    };
    ESeqNo = NamedEdit(documentBox, u"ESeqNo"_s);
    row(document, u"Nr kolejny:"_s, u"LSeqNo"_s, ESeqNo);
    ItemTypeFrame = Named(new TCashRegisterItemTypeFrame(documentBox), u"ItemTypeFrame"_s);
    row(document, u"Rodzaj:"_s, u"LItemType"_s, ItemTypeFrame);
    IssueDateFrame = Named(new TTDateFrame(ui, calendar, documentBox), u"IssueDateFrame"_s);
    row(document, u"Data wystawienia:"_s, u"LIssueDate"_s, IssueDateFrame);
    DateOfSaleFrame = Named(new TTDateFrame(ui, calendar, documentBox), u"DateOfSaleFrame"_s);
    row(document, u"Data sprzedaży:"_s, u"LDateOfSale"_s, DateOfSaleFrame);
    ReceptionDateFrame = Named(new TTDateFrame(ui, calendar, documentBox), u"ReceptionDateFrame"_s);
    row(document, u"Data otrzymania:"_s, u"LReceptionDate"_s, ReceptionDateFrame);
    EEventDescription = NamedEdit(documentBox, u"EEventDescription"_s);
    row(document, u"Opis zdarzenia:"_s, u"LEventDescription"_s, EEventDescription);
    // Only the three document dates get a clear button here; PaymentMaturityFrame, created further
    // down, is made editable like them but without this call.
    for (TTDateFrame* frame : {IssueDateFrame, DateOfSaleFrame, ReceptionDateFrame})
        frame->SetClearVisible(true);
    // A date frame gets at least the height of a line edit, so rows with dates are no lower than
    // rows with text.
    for (TTDateFrame* frame : {IssueDateFrame, DateOfSaleFrame, ReceptionDateFrame})
        frame->setMinimumHeight(ESeqNo->sizeHint().height());

    auto* settlementBox = Named(new QGroupBox(u"Rozliczenie:"_s, this), u"GBSettlement"_s);
    auto* settlement = new QFormLayout(settlementBox);
    ETotalNetAmount = NamedAmountEdit(settlementBox, u"ETotalNetAmount"_s);
    row(settlement, u"Należność netto:"_s, u"LTotalNetAmount"_s, ETotalNetAmount);
    PaymentMaturityFrame =
        Named(new TTDateFrame(ui, calendar, settlementBox), u"PaymentMaturityFrame"_s);
    PaymentMaturityFrame->setMinimumHeight(ESeqNo->sizeHint().height());
    row(settlement, u"Termin płatności:"_s, u"LPaymentMaturity"_s, PaymentMaturityFrame);
    for (TTDateFrame* frame :
         {IssueDateFrame, DateOfSaleFrame, ReceptionDateFrame, PaymentMaturityFrame})
        frame->SetEditable(true);

    auto* paymentsBox =
        Named(new QGroupBox(u"Płatności (netto) i księgowania:"_s, this), u"GBPayments"_s);
    PaymentsFrame = new TCashRegisterPaymentsFrame(ui, paymentsBox);
    PaymentsFrame->setMinimumHeight(150);
    auto* paymentsLayout = new QVBoxLayout(paymentsBox);
    paymentsLayout->addWidget(PaymentsFrame);

    auto* right = new QVBoxLayout;
    right->addWidget(settlementBox);
    right->addWidget(paymentsBox, 1);
    auto* left = new QVBoxLayout;
    left->addWidget(customerBox);
    left->addWidget(documentBox);
    left->addStretch();
    auto* columns = new QHBoxLayout;
    columns->addLayout(left, 1);
    columns->addLayout(right, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    // BSave and BCancel come from the base window and must exist by now; this class only places
    // them.
    buttons->addWidget(BSave);
    buttons->addWidget(BCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns, 1);
    layout->addLayout(buttons);
    resize(860, 520);

    // Writes the typed values to the item before a payment is added, so code that reads the item
    // then sees what is on screen and not what was last loaded. The item changes even if the user
    // cancels the window later.
    PaymentsFrame->OnBeforeAddPayment = [this](TCashRegisterPaymentsFrame*) {
        StoreWithoutChecks();
    };
    connect(CBUndefinedCustomer, &QCheckBox::clicked, this,
            &TCashRegisterItemWnd::CBUndefinedCustomerClick);
}

TCashRegisterItem* TCashRegisterItemWnd::Item() const
{
    // Null when no object is set or it is of another type, which is why ShowObject and
    // WriteControls test the result before use.
    return dynamic_cast<TCashRegisterItem*>(Object);
}

void TCashRegisterItemWnd::ShowObject(bool)
{
    TCashRegisterItem* item = Item();
    if (!item)
        return;
    ESeqNo->setText(item->SeqNo.GetValue());
    ItemTypeFrame->SetValue(int(item->ItemType.GetValue()));
    IssueDateFrame->SetDate(item->IssueDate.GetValue());
    DateOfSaleFrame->SetDate(item->DateOfSale.GetValue());
    ReceptionDateFrame->SetDate(item->ReceptionDate.GetValue());
    EEventDescription->setText(item->EventDescription.GetValue());
    ETotalNetAmount->setText(CurrencyToText(item->TotalNetAmount.GetValue(), 2, true, false));
    PaymentMaturityFrame->SetDate(item->PaymentMaturity.GetValue());
    // FCustomer has to be set before LoadFromObject. It stays set until ReleaseItem, so
    // SaveToObject in WriteControls works on the same customer.
    CustomerFrame->FCustomer = item->Customer;
    CustomerFrame->LoadFromObject();
    CBUndefinedCustomer->setChecked(item->UndefinedCustomer.GetValue());
    // The linked book entries are loaded before the frame gets the list, so they are there when
    // RefreshList builds the rows.
    if (item->Payments)
        item->Payments->LoadBookItems();
    PaymentsFrame->SetList(item->Payments);
    PaymentsFrame->RefreshList();
    // Needed explicitly: setChecked does not emit clicked, so the handler of CBUndefinedCustomer
    // has not run for the loaded value.
    UpdateControlStates();
}

void TCashRegisterItemWnd::ReleaseItem()
{
    // Only drops pointers and rows; the item, its customer and its payments belong to the caller
    // and are not deleted. The window is used again for other items, so nothing may keep pointing
    // to this one.
    PaymentsFrame->SetList(nullptr);
    PaymentsFrame->ListView->Clear();
    CustomerFrame->FCustomer = nullptr;
    ExternalObject = nullptr;
    Object = nullptr;
}

void TCashRegisterItemWnd::UpdateControlStates()
{
    // This only switches the contractor's fields on or off. WriteControls calls SaveToObject in
    // either state and stores the flag beside it.
    CustomerFrame->SetEnabled(!CBUndefinedCustomer->isChecked());
}

bool TCashRegisterItemWnd::WriteControls(bool forSave)
{
    TCashRegisterItem* item = Item();
    // SettleInputs runs only for a save and before the first assignment, so stopping here leaves
    // the fields below unwritten. The unchecked mode skips it.
    if (!item || (forSave && !SettleInputs(*this, Ui(), TStoppedAction::Save)))
        return false;
    item->SeqNo = Trimmed(*ESeqNo);
    item->ItemType.SetValue(std::uint32_t(ItemTypeFrame->GetValue()));
    item->IssueDate.SetValue(IssueDateFrame->TakenDate());
    item->DateOfSale.SetValue(DateOfSaleFrame->TakenDate());
    item->EventDescription = Trimmed(*EEventDescription);
    item->ReceptionDate.SetValue(ReceptionDateFrame->TakenDate());
    CustomerFrame->SaveToObject();
    item->UndefinedCustomer.SetValue(CBUndefinedCustomer->isChecked());
    item->TotalNetAmount.SetValue(TakenAmount(GuardOf(*ETotalNetAmount)));
    item->PaymentMaturity.SetValue(PaymentMaturityFrame->TakenDate());
    // Payments are stored in both modes. A failure ends the method with the fields above already
    // written to the item.
    if (!PaymentsFrame->StoreAll(forSave))
        return false;
    if (!forSave)
        return true;
    // The issue date is judged against the year of the register holding the item; an item without
    // a register is checked with year 0.
    const TCashRegister* record = item->GetCashRegister();
    const QString refusal = CashRegisterRules::CheckItem(
        item->SeqNo.GetValue(), item->IssueDate.GetValue(), record ? record->Year.GetValue() : 0);
    if (refusal.isEmpty())
        return true;
    ErrorMsg(Ui(), refusal);
    // Focus moves to the number only when the number is missing. After another refusal, such as
    // one about the date, it stays where it was.
    if (item->SeqNo.GetValue().isEmpty() && ESeqNo->isEnabled())
        ESeqNo->setFocus();
    return false;
}

bool TCashRegisterItemWnd::StoreWithoutChecks()
{
    return ApplyControls(false);
}

void TCashRegisterItemWnd::showEvent(QShowEvent* event)
{
    TObjectBaseWndEx::showEvent(event);
    // Set after the base class has handled the event, so the payments list and not the first edit
    // field has the focus on opening.
    PaymentsFrame->ListView->setFocus();
}
