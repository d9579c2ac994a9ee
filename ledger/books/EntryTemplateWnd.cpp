/*
 * Builds and runs the tabbed editor of an entry template, leaving the booking page empty for a
 * derived window to fill. EditNew points the window at the caller's template, calls
 * UpdateControls, runs the dialog modally and then lets go of the template. The derived window
 * passes its filling code to ShowTemplate, which raises FUpdating meanwhile, and its writing code
 * to StoreThrough, which first writes out the customer and VAT frames. A click on either check box
 * leads back to ShowStates, so the enabled controls follow the choices on screen.
 */
#include "EntryTemplateWnd.h"

#include "EntryTemplateChoices.h"
#include "NamedControls.h"
#include "VatItemsFrame.h"
#include "VatPickFrames.h"

#include "CustomerFrame.h"
#include "KeyboardEntry.h"
#include "UiServices.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace Lgdataspace;
using namespace Qt::StringLiterals;

EntryTemplateWnd::EntryTemplateWnd(UiServices& ui, PrintingServices& printing,
                                   SignaturePrompts& signature, const Look& look, QWidget* parent)
    : TObjectBaseWndEx(ui, printing, signature, parent)
{
    setObjectName(look.ObjectName);
    CaptionText = look.Caption;
    setWindowTitle(CaptionText);
    ObjectType = look.ObjectType;

    PageControl = NewNamed<QTabWidget>(u"PageControl"_s, this);
    // The pages are made without a parent; addTab below hands them to PageControl, which then owns
    // them.
    TSTemplate = NewNamed<QWidget>(u"TSTemplate"_s);
    FBookingPage = NewNamed<QWidget>(u"TSBooking"_s);
    auto* customer = NewNamed<QWidget>(u"TSCustomer"_s);
    auto* vat = NewNamed<QWidget>(u"TSVat"_s);

    ETemplateName = NamedEdit(TSTemplate, u"ETemplateName"_s, 255);
    auto* templateForm = new QFormLayout(TSTemplate);
    templateForm->addRow(NamedLabel(TSTemplate, u"LTemplateName"_s, u"Nazwa / opis szablonu:"_s),
                         ETemplateName);

    CustomerFrame = NewNamed<TCustomerFrame>(u"CustomerFrame"_s, customer);
    CBUndefinedCustomer =
        NewNamed<QCheckBox>(u"CBUndefinedCustomer"_s, u"Nieokreślony"_s, customer);
    auto* customerLayout = new QVBoxLayout(customer);
    customerLayout->addWidget(CustomerFrame);
    customerLayout->addWidget(CBUndefinedCustomer);
    customerLayout->addStretch();

    LVatQualification = NamedLabel(vat, u"LVatQualification"_s, u"Rodzaj:"_s);
    VatQualificationFrame = NewNamed<TVatQualificationFrame>(u"VatQualificationFrame"_s, vat);
    LVatSalesType = NamedLabel(vat, u"LVatSalesType"_s, u"Sprzedaż powiązana:"_s);
    VatSalesTypeFrame = NewNamed<TVatSalesTypeFrame>(u"VatSalesTypeFrame"_s, vat);
    CBSkipVatAccounting =
        NewNamed<QCheckBox>(u"CBSkipVatAccounting"_s, u"Nie rozliczaj VAT-u dla tego wpisu"_s, vat);
    BSpecialVatQualifications =
        NewNamed<QPushButton>(u"BSpecialVatQualifications"_s, u"Więcej..."_s, vat);
    VatItemsFrame = NewNamed<TVatItemsFrame>(u"VatItemsFrame"_s, ui, vat);
    VatItemsFrame->setMinimumHeight(140);
    auto* vatLayout = new QGridLayout(vat);
    vatLayout->addWidget(LVatQualification, 0, 0);
    vatLayout->addWidget(VatQualificationFrame, 0, 1);
    vatLayout->addWidget(BSpecialVatQualifications, 0, 2);
    vatLayout->addWidget(LVatSalesType, 1, 0);
    vatLayout->addWidget(VatSalesTypeFrame, 1, 1);
    vatLayout->addWidget(CBSkipVatAccounting, 2, 0, 1, 3);
    vatLayout->addWidget(VatItemsFrame, 3, 0, 1, 3);
    vatLayout->setColumnStretch(1, 1);
    vatLayout->setRowStretch(3, 1);

    // The tabs are added before currentChanged is connected, because adding the first tab to an
    // empty QTabWidget already emits that signal.
    PageControl->addTab(TSTemplate, u"Szablon"_s);
    PageControl->addTab(FBookingPage, u"Księgowanie"_s);
    PageControl->addTab(customer, u"Kontrahent"_s);
    PageControl->addTab(vat, u"VAT"_s);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BSave);
    buttons->addWidget(BCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(PageControl, 1);
    layout->addLayout(buttons);
    resize(look.Size);

    VatItemsFrame->FShowAsInBook = true;
    VatItemsFrame->UpdateAsInBookButton();
    // A frame on a page not yet shown has no width to spread its columns over.
    connect(PageControl, &QTabWidget::currentChanged, this,
            [this] { ApplyFramesColumnWidths(PageControl->currentWidget()); });
    // Unlike toggled, clicked is not emitted by setChecked, so filling the boxes from code does
    // not come through these connections.
    connect(CBUndefinedCustomer, &QCheckBox::clicked, this,
            &EntryTemplateWnd::CBUndefinedCustomerClick);
    connect(CBSkipVatAccounting, &QCheckBox::clicked, this,
            &EntryTemplateWnd::CBSkipVatAccountingClick);
    connect(BSpecialVatQualifications, &QPushButton::clicked, this,
            &EntryTemplateWnd::BSpecialVatQualificationsClick);
}

EntryTemplateWnd::~EntryTemplateWnd() = default;

// The four tabs share the width with a little to spare: a PageControl 840 pixels wide gets tabs of
// 840 / 4.2 = 200 pixels, 800 together. Their height follows the size hint of BSave.
void EntryTemplateWnd::resizeEvent(QResizeEvent* event)
{
    TObjectBaseWndEx::resizeEvent(event);
    // On the tab bar alone: a style sheet over the pages would paint their fields in its own
    // colours, a refused text black.
    PageControl->tabBar()->setStyleSheet(
        u"QTabBar::tab { width: %1px; height: %2px; }"_s.arg(qRound(PageControl->width() / 4.2))
            .arg(BSave->sizeHint().height()));
}

void EntryTemplateWnd::showEvent(QShowEvent* event)
{
    TObjectBaseWndEx::showEvent(event);
    FormShow();
}

// Clears each pointer into the template that this class handed out or holds: the VAT list, the
// customer and both object pointers. The list is refreshed after SetList so that the frame does
// not go on showing lines of a template its owner may free.
void EntryTemplateWnd::ReleaseObject()
{
    VatItemsFrame->SetList(nullptr);
    VatItemsFrame->RefreshList();
    CustomerFrame->FCustomer = nullptr;
    Object = nullptr;
    ExternalObject = nullptr;
}

void EntryTemplateWnd::EditNew(TBasicDataObject& newTemplate, QWidget* parent)
{
    // The editor outlives the template: it must forget it however the dialog ends.
    struct Release
    {
        EntryTemplateWnd& Wnd;
        ~Release() { Wnd.ReleaseObject(); }
    } release{*this};
    ExternalObject = &newTemplate;
    ObjectId = 0;
    // Declared after release and so destroyed before it: the popup scope has ended by the time
    // ReleaseObject runs, also when an exception leaves this function.
    const TDynamicPopupScope popup(*this, parent);
    UpdateControls(TObjectBaseWnd::kStoredOnOK);
    Ui().RunModal(*this);
}

// Called on showing, so a window used again opens on the name page and not on the tab left open
// last time. A disabled name field is not given the focus.
void EntryTemplateWnd::FormShow()
{
    PageControl->setCurrentWidget(TSTemplate);
    if (ETemplateName->isEnabled())
        ETemplateName->setFocus();
}

// FUpdating gets its former value back at the end of the inner block, before ShowStates runs. The
// snapshot comes last and is renewed for each template, while the KeyboardEntry is made once;
// taken before fill, it would hold the values of the previous template.
void EntryTemplateWnd::ShowTemplate(const std::function<void()>& fill)
{
    {
        const QScopedValueRollback<bool> updating(FUpdating, true);
        fill();
    }
    ShowStates();
    if (!FKeyboard)
        FKeyboard = std::make_unique<KeyboardEntry>(
            *this,
            [this] {
                if (BSave->isEnabled())
                    BSave->click();
            },
            u"Wprowadzone zmiany nie zostały zapisane. Na pewno zamknąć szablon bez zapisywania?"_s);
    FKeyboard->TakeSnapshot();
}

// FKeyboard is null until the first ShowTemplate, and until then keys go straight to the base
// class. A key that KeyPress reports as handled stops here.
void EntryTemplateWnd::keyPressEvent(QKeyEvent* event)
{
    if (FKeyboard && FKeyboard->KeyPress(*event))
        return;
    TObjectBaseWndEx::keyPressEvent(event);
}

// A null record gives the VAT frame a null list, while the two VAT choices are still set from
// choices. Meant to run inside the fill passed to ShowTemplate.
void EntryTemplateWnd::ShowChoices(const EntryTemplateChoices& choices, TCustomer* customer,
                                   TVatRecord* record)
{
    CustomerFrame->FCustomer = customer;
    CustomerFrame->LoadFromObject();
    CBUndefinedCustomer->setChecked(choices.UndefinedCustomer);
    CBSkipVatAccounting->setChecked(choices.SkipVatAccounting);
    VatItemsFrame->SetList(record ? record->Items : nullptr);
    VatItemsFrame->RefreshList();
    VatQualificationFrame->SetValue(choices.VatQualification);
    VatSalesTypeFrame->SetValue(choices.VatSalesType);
}

// Reads the four plain choices only. The customer and the VAT lines are written by their own
// frames in StoreThrough.
void EntryTemplateWnd::ReadChoices(EntryTemplateChoices& choices) const
{
    choices.UndefinedCustomer = CBUndefinedCustomer->isChecked();
    choices.SkipVatAccounting = CBSkipVatAccounting->isChecked();
    choices.VatQualification = VatQualificationFrame->GetValue();
    choices.VatSalesType = VatSalesTypeFrame->GetValue();
}

// Leaves both check boxes alone, so a choice that disables other controls can still be taken back
// by the user.
void EntryTemplateWnd::ShowChoiceStates(const EntryTemplateChoiceStates& states)
{
    CustomerFrame->SetEnabled(states.Customer);
    VatSalesTypeFrame->SetEnabled(states.VatSalesType);
    LVatSalesType->setEnabled(states.VatSalesType);
    LVatQualification->setEnabled(states.Vat);
    BSpecialVatQualifications->setEnabled(states.Vat);
    VatQualificationFrame->SetEnabled(states.Vat);
    VatItemsFrame->SetFrameEnabled(states.Vat);
}

// The frames write first, so store already finds the customer and the VAT lines in place; a
// refusal by store does not undo them. With an undefined customer the frame is not written, and
// the customer object keeps what it held.
bool EntryTemplateWnd::StoreThrough(bool undefinedCustomer, const std::function<bool()>& store)
{
    if (!undefinedCustomer)
        CustomerFrame->SaveToObject();
    VatItemsFrame->StoreAll(true);
    if (store())
        return true;
    PageControl->setCurrentWidget(TSTemplate);
    return false;
}

void EntryTemplateWnd::CBUndefinedCustomerClick()
{
    if (!FUpdating)
        ShowStates();
}

void EntryTemplateWnd::CBSkipVatAccountingClick()
{
    if (!FUpdating)
        ShowStates();
}

// Does nothing when the template has no VAT record or when no EditSpecialMarkings callback was
// set.
void EntryTemplateWnd::BSpecialVatQualificationsClick()
{
    TVatRecord* record = TemplateVatRecord();
    if (record && EditSpecialMarkings)
        EditSpecialMarkings(*record, this);
}
