/*
 * Lets the user choose which found payments go on to booking. The caller fills Registers and calls
 * ShowPayments, which hands the list to the frame and builds the rows. BNextClick checks the
 * ticks, stores them in the payments and accepts the window; BCancelClick rejects it.
 */
#include "CashRegisterMatchedPaymentsWnd.h"

#include "CashRegisterMatchedPaymentsFrame.h"
#include "MessageBoxes.h"
#include "SmartListView.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TCashRegisterMatchedPaymentsWnd::TCashRegisterMatchedPaymentsWnd(UiServices& ui, QWidget* parent)
    : TBaseForm(ui, parent), FUi(ui)
{
    setObjectName(u"CashRegisterMatchedPaymentsWnd"_s);
    setWindowTitle(u"Dokonane płatności z ewidencji kasowej PIT"_s);
    PaymentsFrame = new TCashRegisterMatchedPaymentsFrame(ui, this);
    BNext = new QPushButton(u"Dalej >>"_s, this);
    BNext->setObjectName(u"BNext"_s);
    BNext->setDefault(true);
    BCancel = new QPushButton(u"Anuluj"_s, this);
    BCancel->setObjectName(u"BCancel"_s);
    auto* panel = new QWidget(this);
    panel->setObjectName(u"Panel1"_s);
    auto* buttons = new QHBoxLayout(panel);
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->addStretch();
    buttons->addWidget(BNext);
    buttons->addWidget(BCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(PaymentsFrame, 1);
    layout->addWidget(panel);
    resize(900, 420);
    connect(BNext, &QPushButton::clicked, this, &TCashRegisterMatchedPaymentsWnd::BNextClick);
    connect(BCancel, &QPushButton::clicked, this, &TCashRegisterMatchedPaymentsWnd::BCancelClick);
}

void TCashRegisterMatchedPaymentsWnd::ShowPayments()
{
    // The frame copies the vector of pointers, so a later change to Registers shows only after
    // another ShowPayments. The registers themselves must stay alive while the rows refer to them.
    PaymentsFrame->SetRegisters(Registers);
    PaymentsFrame->RefreshList();
}

void TCashRegisterMatchedPaymentsWnd::BNextClick()
{
    // With nothing ticked the window stays open, and neither the question below nor StoreAll is
    // reached.
    if (PaymentsFrame->GetCheckedCount() == 0) {
        ErrorMsg(FUi, u"Należy wybrać co najmniej jedną płatność do zaksięgowania."_s);
        return;
    }
    // Asked only when a ticked payment is already marked as booked; a refusal returns to the list
    // with the ticks as they were.
    if (PaymentsFrame->AnyCheckedBooked() &&
        !ConfirmDoubtfulMsg(FUi,
                            u"Wśród wybranych do zaksięgowania płatności znajdują się takie, które "
                            u"są już oznaczone jako zaksięgowane. W normalnych okolicznościach "
                            u"powtórne księgowanie płatności nie powinno mieć miejsca. Czy mimo to "
                            u"kontynuować?"_s))
        return;
    // The ticks must be in the payments before accept closes the window, since the selected states
    // are what carries the choice out of the list.
    PaymentsFrame->StoreAll(true);
    accept();
}

void TCashRegisterMatchedPaymentsWnd::showEvent(QShowEvent* event)
{
    TBaseForm::showEvent(event);
    PaymentsFrame->ListView->setFocus();
}
