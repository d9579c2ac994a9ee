/*
 * Shows a contractor's name, address and tax id in three controls and hands the edited texts to
 * FEditor. ShowObject fills the controls from Object, ReadControls gathers them into one
 * CustomerFields value, and both WriteControls and SaveObject start from that value. Either of the
 * two gives false when Object is no TCustomer.
 */
#include "CustomerWnd.h"

#include "Customer.h"
#include "IdentifierEdit.h"
#include "NamedControls.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using namespace Lgdataspace;

TCustomerWnd::TCustomerWnd(UiServices& ui, PrintingServices& printing, SignaturePrompts& signature,
                           QWidget* parent)
    : TObjectBaseWndEx(ui, printing, signature, parent), EName(NamedEdit(this, u"EName"_s)),
      MAddress(NamedMemo(this, u"MAddress"_s)), ENIP(NamedEdit(this, u"ENIP"_s)), FEditor(ui)
{
    setObjectName(u"CustomerWnd"_s);
    ObjectType = kCustomerClass;
    CaptionText = u"Kontrahent"_s;
    MAddress->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    MAddress->setFixedHeight(80);
    WarnOfMistypedIdentifier(ui, *ENIP, TIdentifierKind::Nip);
    auto* form = new QFormLayout;
    const auto label = [this](const QString& text, const QString& name) {
        auto* l = new QLabel(text, this);
        l->setObjectName(name);
        return l;
    };
    form->addRow(label(u"Nazwa (imię i nazwisko):"_s, u"LName"_s), EName);
    form->addRow(label(u"Adres:"_s, u"LAddress"_s), MAddress);
    form->addRow(label(u"NIP:"_s, u"LNIP"_s), ENIP);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BSave);
    buttons->addWidget(BCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);
    resize(420, sizeHint().height());
}

void TCustomerWnd::showEvent(QShowEvent* event)
{
    // The base handles the event first, so the focus set by FormShow has the last word.
    TObjectBaseWndEx::showEvent(event);
    FormShow();
}

void TCustomerWnd::FormShow()
{
    if (EName->isEnabled())
        EName->setFocus();
}

void TCustomerWnd::ShowObject(bool)
{
    // A null Object, or one of another class, fails the cast and the controls keep their former
    // texts.
    const auto* customer = dynamic_cast<const TCustomer*>(Object);
    if (!customer)
        return;
    const CustomerFields fields = CustomerEditor::Load(*customer);
    EName->setText(fields.Name);
    MAddress->setPlainText(fields.Address);
    ENIP->setText(fields.VatId);
}

CustomerFields TCustomerWnd::ReadControls() const
{
    // The texts go in by position, so this order has to match the fields of CustomerFields: name,
    // address, tax id.
    return {EName->text(), MAddress->toPlainText(), ENIP->text()};
}

bool TCustomerWnd::WriteControls(bool)
{
    auto* customer = dynamic_cast<TCustomer*>(Object);
    // The null test comes first because the next operand dereferences the pointer.
    return customer && FEditor.Store(ReadControls(), *customer);
}

bool TCustomerWnd::SaveObject(bool)
{
    auto* customer = dynamic_cast<TCustomer*>(Object);
    // Unlike Store in WriteControls, Accept also takes Mode and ObjectId.
    return customer && FEditor.Accept(ReadControls(), *customer, Mode, ObjectId);
}
