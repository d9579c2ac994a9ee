#include "BookItemTemplateWnd.h"

#include "BookItemTemplateLogic.h"
#include "BookPickFrames.h"
#include "CustomerFrame.h"
#include "SpecialVatQualificationsWnd.h"
#include "VatItemsFrame.h"
#include "VatPickFrames.h"

#include "BookItemTemplate.h"
#include "LedgerClassIds.h"
#include "UiServices.h"
#include "VatRecord.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace Lgdataspace;
using namespace Qt::StringLiterals;

namespace {

template <typename T> T* Named(T* widget, const QString& name)
{
    widget->setObjectName(name);
    return widget;
}

QLineEdit* TextEdit(const QString& name, int maxLength, QWidget* parent)
{
    auto* edit = Named(new QLineEdit(parent), name);
    if (maxLength > 0)
        edit->setMaxLength(maxLength);
    return edit;
}

QLabel* Label(const QString& text, const QString& name, QWidget* parent)
{
    return Named(new QLabel(text, parent), name);
}

} // namespace

TBookItemTemplateWnd::TBookItemTemplateWnd(UiServices& ui, PrintingServices& printing,
                                           SignaturePrompts& signature,
                                           TSpecialVatQualifications_v17Wnd& markingsWnd,
                                           QWidget* parent)
    : TObjectBaseWndEx(ui, printing, signature, parent), FMarkingsWnd(markingsWnd)
{
    setObjectName(u"BookItemTemplateWnd"_s);
    CaptionText = u"Szablon wpisu do księgi przychodów i rozchodów"_s;
    setWindowTitle(CaptionText);
    ObjectType = kBookItemTemplateClass;

    PageControl = Named(new QTabWidget(this), u"PageControl"_s);
    TSTemplate = Named(new QWidget, u"TSTemplate"_s);
    auto* booking = Named(new QWidget, u"TSBooking"_s);
    auto* customer = Named(new QWidget, u"TSCustomer"_s);
    auto* vat = Named(new QWidget, u"TSVat"_s);

    ETemplateName = TextEdit(u"ETemplateName"_s, 255, TSTemplate);
    auto* templateForm = new QFormLayout(TSTemplate);
    templateForm->addRow(Label(u"Nazwa / opis szablonu:"_s, u"LTemplateName"_s, TSTemplate),
                         ETemplateName);

    EEventDescription = TextEdit(u"EEventDescription"_s, 255, booking);
    EAmount = TextEdit(u"EAmount"_s, 0, booking);
    EAmount->setAlignment(Qt::AlignRight);
    BookAccountFrame = Named(new TBookAccountFrame(booking), u"BookAccountFrame"_s);
    LResearchAndDevelopmentDescription =
        Label(u"Działalność badawczo rozwojowa - opis (kolumna 16):"_s,
              u"LResearchAndDevelopmentDescription"_s, booking);
    EResearchAndDevelopmentDescription =
        TextEdit(u"EResearchAndDevelopmentDescription"_s, 255, booking);
    ERemarks = TextEdit(u"ERemarks"_s, 255, booking);
    CBInvestment = Named(
        new QCheckBox(u"Zakup inwestycyjny lub z innych powodów niewidoczny w KPiR"_s, booking),
        u"CBInvestment"_s);
    CBSkipFromHealth = Named(
        new QCheckBox(u"Wyklucz z podstawy składki zdrowotnej"_s, booking), u"CBSkipFromHealth"_s);
    auto* bookingForm = new QFormLayout(booking);
    bookingForm->addRow(Label(u"Opis zdarzenia gosp.:"_s, u"LEventDescription"_s, booking),
                        EEventDescription);
    bookingForm->addRow(Label(u"Kwota:"_s, u"LAmount"_s, booking), EAmount);
    bookingForm->addRow(Label(u"Kolumna (konto):"_s, u"LBookAccount"_s, booking),
                        BookAccountFrame);
    bookingForm->addRow(LResearchAndDevelopmentDescription);
    bookingForm->addRow(EResearchAndDevelopmentDescription);
    bookingForm->addRow(Label(u"Uwagi (kolumna 17):"_s, u"LRemarks"_s, booking), ERemarks);
    bookingForm->addRow(CBInvestment);
    bookingForm->addRow(CBSkipFromHealth);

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
    PageControl->addTab(booking, u"Księgowanie"_s);
    PageControl->addTab(customer, u"Kontrahent"_s);
    PageControl->addTab(vat, u"VAT"_s);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BSave);
    buttons->addWidget(BCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(PageControl, 1);
    layout->addLayout(buttons);
    resize(640, 460);

    BookAccountFrame->OnChange = [this] { AccountChanged(); };
    VatQualificationFrame->OnChange = [this](VatChoiceFrame*) { QualificationChanged(); };
    VatItemsFrame->OnBeforeAdd = [this] { VatItemsStoreRequest(); };
    VatItemsFrame->FShowAsInBook = true;
    VatItemsFrame->UpdateAsInBookButton();
    // A frame on a page not yet shown has no width to spread its columns over.
    connect(PageControl, &QTabWidget::currentChanged, this,
            [this] { ApplyFramesColumnWidths(PageControl->currentWidget()); });
    connect(CBUndefinedCustomer, &QCheckBox::clicked, this,
            &TBookItemTemplateWnd::CBUndefinedCustomerClick);
    connect(CBSkipVatAccounting, &QCheckBox::clicked, this,
            &TBookItemTemplateWnd::CBSkipVatAccountingClick);
    connect(BSpecialVatQualifications, &QPushButton::clicked, this,
            &TBookItemTemplateWnd::BSpecialVatQualificationsClick);
}

TBookItemTemplateWnd::~TBookItemTemplateWnd() = default;

void TBookItemTemplateWnd::resizeEvent(QResizeEvent* event)
{
    TObjectBaseWndEx::resizeEvent(event);
    PageControl->setStyleSheet(u"QTabBar::tab { width: %1px; height: %2px; }"_s.arg(
        int(PageControl->width() / 4.2)).arg(BSave->sizeHint().height()));
}

void TBookItemTemplateWnd::showEvent(QShowEvent* event)
{
    TObjectBaseWndEx::showEvent(event);
    FormShow();
}

void TBookItemTemplateWnd::ReleaseObject()
{
    VatItemsFrame->SetList(nullptr);
    VatItemsFrame->RefreshList();
    CustomerFrame->FCustomer = nullptr;
    FTemplate = nullptr;
    Object = nullptr;
    ExternalObject = nullptr;
}

void TBookItemTemplateWnd::FormShow()
{
    PageControl->setCurrentWidget(TSTemplate);
    if (ETemplateName->isEnabled())
        ETemplateName->setFocus();
}

void TBookItemTemplateWnd::ShowObject(bool)
{
    FTemplate = dynamic_cast<TBookItemTemplate*>(Object);
    if (!FTemplate)
        return;
    FUpdating = true;
    const BookItemTemplateValues values = BookItemTemplateLogic::Read(*FTemplate);
    ETemplateName->setText(values.Name);
    EEventDescription->setText(values.EventDescription);
    EAmount->setText(values.Amount);
    BookAccountFrame->SetAccount(values.Account);
    EResearchAndDevelopmentDescription->setText(values.ResearchAndDevelopmentDescription);
    ERemarks->setText(values.Remarks);
    CBInvestment->setChecked(values.Investment);
    CBSkipFromHealth->setChecked(values.SkipFromHealth);
    CustomerFrame->FCustomer = FTemplate->BookItem->CustomerObject;
    CustomerFrame->LoadFromObject();
    CBUndefinedCustomer->setChecked(values.UndefinedCustomer);
    CBSkipVatAccounting->setChecked(values.SkipVatAccounting);
    TVatRecord* record = FTemplate->BookItem->VatRecordObject;
    VatItemsFrame->SetList(record ? record->Items : nullptr);
    VatItemsFrame->RefreshList();
    VatQualificationFrame->SetValue(values.VatQualification);
    VatSalesTypeFrame->SetValue(values.VatSalesType);
    FUpdating = false;
    UpdateControls();
}

BookItemTemplateValues TBookItemTemplateWnd::ReadControls() const
{
    BookItemTemplateValues values;
    values.Name = ETemplateName->text();
    values.EventDescription = EEventDescription->text();
    values.Amount = EAmount->text();
    values.Account = BookAccountFrame->GetAccount();
    values.ResearchAndDevelopmentDescription = EResearchAndDevelopmentDescription->text();
    values.Remarks = ERemarks->text();
    values.Investment = CBInvestment->isChecked();
    values.SkipFromHealth = CBSkipFromHealth->isChecked();
    values.UndefinedCustomer = CBUndefinedCustomer->isChecked();
    values.SkipVatAccounting = CBSkipVatAccounting->isChecked();
    values.VatQualification = VatQualificationFrame->GetValue();
    values.VatSalesType = VatSalesTypeFrame->GetValue();
    return values;
}

bool TBookItemTemplateWnd::ApplyControls(bool forSave)
{
    if (!FTemplate)
        return false;
    const BookItemTemplateValues values = ReadControls();
    if (!values.UndefinedCustomer)
        CustomerFrame->SaveToObject();
    VatItemsFrame->StoreAll(true);
    if (BookItemTemplateLogic::Store(values, *FTemplate, forSave, Ui()))
        return true;
    PageControl->setCurrentWidget(TSTemplate);
    return false;
}

void TBookItemTemplateWnd::UpdateControls()
{
    const BookItemTemplateStates states = BookItemTemplateLogic::States(ReadControls());
    CustomerFrame->SetEnabled(states.Customer);
    LResearchAndDevelopmentDescription->setEnabled(states.ResearchAndDevelopment);
    EResearchAndDevelopmentDescription->setEnabled(states.ResearchAndDevelopment);
    VatSalesTypeFrame->SetEnabled(states.VatSalesType);
    LVatSalesType->setEnabled(states.VatSalesType);
    LVatQualification->setEnabled(states.Vat);
    BSpecialVatQualifications->setEnabled(states.Vat);
    VatQualificationFrame->SetEnabled(states.Vat);
    VatItemsFrame->SetFrameEnabled(states.Vat);
}

void TBookItemTemplateWnd::QualificationChanged()
{
    UpdateControls();
}

void TBookItemTemplateWnd::AccountChanged()
{
    UpdateControls();
}

void TBookItemTemplateWnd::VatItemsStoreRequest()
{
    ApplyControls(false);
}

void TBookItemTemplateWnd::CBUndefinedCustomerClick()
{
    if (!FUpdating)
        UpdateControls();
}

void TBookItemTemplateWnd::CBSkipVatAccountingClick()
{
    if (!FUpdating)
        UpdateControls();
}

void TBookItemTemplateWnd::BSpecialVatQualificationsClick()
{
    TVatRecord* record = FTemplate ? FTemplate->BookItem->VatRecordObject : nullptr;
    if (!record)
        return;
    FMarkingsWnd.SetValue(record->SpecialVatQualifications.GetValue());
    const TDynamicPopupScope popup(FMarkingsWnd, this);
    if (Ui().RunModal(FMarkingsWnd) == 1)
        record->SpecialVatQualifications.SetValue(FMarkingsWnd.GetValue());
}

bool TBookItemTemplateWnd::SaveObject(bool closing)
{
    if (!TObjectBaseWndEx::SaveObject(closing))
        return false;
    if (SaveDatabase)
        SaveDatabase();
    return true;
}
