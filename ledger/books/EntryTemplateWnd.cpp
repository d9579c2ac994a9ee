#include "EntryTemplateWnd.h"

#include "EntryTemplateChoices.h"
#include "NamedControls.h"
#include "VatItemsFrame.h"
#include "VatPickFrames.h"

#include "CustomerFrame.h"
#include "UiServices.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace Lgdataspace;
using namespace NamedControls;
using namespace Qt::StringLiterals;

EntryTemplateWnd::EntryTemplateWnd(UiServices& ui, PrintingServices& printing,
                                   SignaturePrompts& signature, const Look& look, QWidget* parent)
    : TObjectBaseWndEx(ui, printing, signature, parent)
{
    setObjectName(look.ObjectName);
    CaptionText = look.Caption;
    setWindowTitle(CaptionText);
    ObjectType = look.ObjectType;

    PageControl = Named(new QTabWidget(this), u"PageControl"_s);
    TSTemplate = Named(new QWidget, u"TSTemplate"_s);
    FBookingPage = Named(new QWidget, u"TSBooking"_s);
    auto* customer = Named(new QWidget, u"TSCustomer"_s);
    auto* vat = Named(new QWidget, u"TSVat"_s);

    ETemplateName = TextEdit(u"ETemplateName"_s, 255, TSTemplate);
    auto* templateForm = new QFormLayout(TSTemplate);
    templateForm->addRow(Label(u"Nazwa / opis szablonu:"_s, u"LTemplateName"_s, TSTemplate),
                         ETemplateName);

    CustomerFrame = Named(new TCustomerFrame(customer), u"CustomerFrame"_s);
    CBUndefinedCustomer =
        Named(new QCheckBox(u"Nieokreślony"_s, customer), u"CBUndefinedCustomer"_s);
    auto* customerLayout = new QVBoxLayout(customer);
    customerLayout->addWidget(CustomerFrame);
    customerLayout->addWidget(CBUndefinedCustomer);
    customerLayout->addStretch();

    LVatQualification = Label(u"Rodzaj:"_s, u"LVatQualification"_s, vat);
    VatQualificationFrame = Named(new TVatQualificationFrame(vat), u"VatQualificationFrame"_s);
    LVatSalesType = Label(u"Sprzedaż powiązana:"_s, u"LVatSalesType"_s, vat);
    VatSalesTypeFrame = Named(new TVatSalesTypeFrame(vat), u"VatSalesTypeFrame"_s);
    CBSkipVatAccounting = Named(new QCheckBox(u"Nie rozliczaj VAT-u dla tego wpisu"_s, vat),
                                u"CBSkipVatAccounting"_s);
    BSpecialVatQualifications =
        Named(new QPushButton(u"Więcej..."_s, vat), u"BSpecialVatQualifications"_s);
    VatItemsFrame = Named(new TVatItemsFrame(ui, vat), u"VatItemsFrame"_s);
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
    connect(CBUndefinedCustomer, &QCheckBox::clicked, this,
            &EntryTemplateWnd::CBUndefinedCustomerClick);
    connect(CBSkipVatAccounting, &QCheckBox::clicked, this,
            &EntryTemplateWnd::CBSkipVatAccountingClick);
}

EntryTemplateWnd::~EntryTemplateWnd() = default;

void EntryTemplateWnd::resizeEvent(QResizeEvent* event)
{
    TObjectBaseWndEx::resizeEvent(event);
    PageControl->setStyleSheet(
        u"QTabBar::tab { width: %1px; height: %2px; }"_s.arg(qRound(PageControl->width() / 4.2))
            .arg(BSave->sizeHint().height()));
}

void EntryTemplateWnd::showEvent(QShowEvent* event)
{
    TObjectBaseWndEx::showEvent(event);
    FormShow();
}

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
    const TDynamicPopupScope popup(*this, parent);
    UpdateControls(TObjectBaseWnd::kStoredOnOK);
    Ui().RunModal(*this);
}

void EntryTemplateWnd::FormShow()
{
    PageControl->setCurrentWidget(TSTemplate);
    if (ETemplateName->isEnabled())
        ETemplateName->setFocus();
}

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

void EntryTemplateWnd::ReadChoices(EntryTemplateChoices& choices) const
{
    choices.UndefinedCustomer = CBUndefinedCustomer->isChecked();
    choices.SkipVatAccounting = CBSkipVatAccounting->isChecked();
    choices.VatQualification = VatQualificationFrame->GetValue();
    choices.VatSalesType = VatSalesTypeFrame->GetValue();
}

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
    if (!FLoading)
        ShowStates();
}

void EntryTemplateWnd::CBSkipVatAccountingClick()
{
    if (!FLoading)
        ShowStates();
}

bool EntryTemplateWnd::SaveObject(bool closing)
{
    if (!TObjectBaseWndEx::SaveObject(closing))
        return false;
    if (SaveDatabase)
        SaveDatabase();
    return true;
}
