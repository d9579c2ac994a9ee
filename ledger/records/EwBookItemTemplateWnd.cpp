/*
 * Shows one template on four tab pages and writes the input back to it. ShowObject reads the
 * template through EwBookItemTemplateLogic and fills the controls. ReadControls collects them
 * again into a single values struct, which ApplyControls stores and UpdateControlStates uses to
 * decide what is enabled. The customer and VAT item frames work on the entry's own objects, so
 * FTemplate and the pointers given to the frames must be dropped through ReleaseObject before
 * those objects go.
 */
#include "EwBookItemTemplateWnd.h"

#include "CustomerFrame.h"
#include "EwBookItemTemplateLogic.h"
#include "LumpSumAmountEdits.h"

#include "EwBookItemTemplate.h"
#include "LedgerClassIds.h"
#include "UiServices.h"
#include "VatItemsFrame.h"
#include "VatPickFrames.h"
#include "VatRecord.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace Lgdataspace;
using namespace Qt::StringLiterals;

namespace {

// Returns the widget in its own type, so that creating, naming and assigning it fit in one
// expression.
template <typename T> T* Named(T* widget, const QString& name)
{
    widget->setObjectName(name);
    return widget;
}

// A maxLength of 0 leaves QLineEdit's default limit in place, as for ERemarksAmount; 255 caps the
// name and the remarks.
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

TEwBookItemTemplateWnd::TEwBookItemTemplateWnd(UiServices& ui, PrintingServices& printing,
                                               SignaturePrompts& signature, QWidget* parent)
    : TObjectBaseWndEx(ui, printing, signature, parent)
{
    setObjectName(u"EwBookItemTemplateWnd"_s);
    CaptionText = u"Szablon wpisu do ewidencji ryczałtu"_s;
    setWindowTitle(CaptionText);
    ObjectType = kEwBookItemTemplateClass;

    PageControl = Named(new QTabWidget(this), u"PageControl"_s);
    // The pages start without a parent; addTab below passes each one to PageControl, which then
    // owns it.
    TSTemplate = Named(new QWidget, u"TSTemplate"_s);
    auto* booking = Named(new QWidget, u"TSBooking"_s);
    auto* customer = Named(new QWidget, u"TSCustomer"_s);
    auto* vat = Named(new QWidget, u"TSVat"_s);

    ETemplateName = TextEdit(u"ETemplateName"_s, 255, TSTemplate);
    auto* templateForm = new QFormLayout(TSTemplate);
    templateForm->addRow(Label(u"Nazwa / opis szablonu:"_s, u"LTemplateName"_s, TSTemplate),
                         ETemplateName);

    auto* bookingGrid = new QGridLayout(booking);
    AmountEdits = std::make_unique<LumpSumAmountEdits>(booking, *bookingGrid, 0, 0);
    // The amount edits fill the grid from row 0, so the next free row is kRows. If kRows were 5,
    // the remarks amount would land in row 5, the remarks in 6, the check boxes in 7 and 8, and
    // the stretch in 9.
    int row = LumpSumAmountEdits::kRows;
    ERemarksAmount = TextEdit(u"ERemarksAmount"_s, 0, booking);
    ERemarksAmount->setAlignment(Qt::AlignRight);
    ERemarks = TextEdit(u"ERemarks"_s, 255, booking);
    CBSkipFromBook =
        Named(new QCheckBox(u"Wpis niewidoczny w ewidencji"_s, booking), u"CBSkipFromBook"_s);
    CBSkipFromHealth = Named(new QCheckBox(u"Wyklucz z podstawy składki zdrowotnej"_s, booking),
                             u"CBSkipFromHealth"_s);
    bookingGrid->addWidget(Label(u"Kwota-uwagi:"_s, u"LRemarksAmount"_s, booking), row, 0);
    bookingGrid->addWidget(ERemarksAmount, row++, 1);
    bookingGrid->addWidget(Label(u"Uwagi (tekst):"_s, u"LRemarks"_s, booking), row, 0);
    bookingGrid->addWidget(ERemarks, row++, 1, 1, 2);
    bookingGrid->addWidget(CBSkipFromBook, row++, 0, 1, 3);
    bookingGrid->addWidget(CBSkipFromHealth, row++, 0, 1, 3);
    bookingGrid->setColumnStretch(2, 1);
    // After the last row++ the counter is one past the check boxes; the stretch there takes the
    // spare height and keeps the rows together at the top.
    bookingGrid->setRowStretch(row, 1);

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
    // BSave and BCancel are inherited and exist already; only their position is chosen here.
    buttons->addWidget(BSave);
    buttons->addWidget(BCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(PageControl, 1);
    layout->addLayout(buttons);
    resize(640, 520);

    // The callbacks are set once all the controls exist, because UpdateControlStates reads and
    // changes controls on several pages.
    VatQualificationFrame->OnChange = [this](VatChoiceFrame*) { VatQualificationChanged(); };
    // Stores the controls in the template before an item is added, with forSave false because this
    // is not yet the user's save.
    VatItemsFrame->OnBeforeAdd = [this] { VatItemsChanged(); };
    VatItemsFrame->FShowAsInBook = true;
    VatItemsFrame->UpdateAsInBookButton();
    // A frame on a page not yet shown has no width to spread its columns over.
    connect(PageControl, &QTabWidget::currentChanged, this,
            [this] { ApplyFramesColumnWidths(PageControl->currentWidget()); });
    connect(CBUndefinedCustomer, &QCheckBox::clicked, this,
            &TEwBookItemTemplateWnd::CBUndefinedCustomerClick);
    connect(CBSkipVatAccounting, &QCheckBox::clicked, this,
            &TEwBookItemTemplateWnd::CBSkipVatAccountingClick);
    connect(BSpecialVatQualifications, &QPushButton::clicked, this,
            &TEwBookItemTemplateWnd::BSpecialVatQualificationsClick);
}

// Defined here because the header only forward-declares LumpSumAmountEdits, and unique_ptr needs
// the complete type to delete it.
TEwBookItemTemplateWnd::~TEwBookItemTemplateWnd() = default;

void TEwBookItemTemplateWnd::resizeEvent(QResizeEvent* event)
{
    TObjectBaseWndEx::resizeEvent(event);
    // Dividing by 4.2 instead of 4 leaves some slack beside the four tabs: at a width of 640 each
    // gets 152 pixels, 608 together. The width is fixed in the style sheet, so it has to be set
    // again on each resize.
    PageControl->setStyleSheet(
        u"QTabBar::tab { width: %1px; height: %2px; }"_s.arg(qRound(PageControl->width() / 4.2))
            .arg(BSave->sizeHint().height()));
}

void TEwBookItemTemplateWnd::showEvent(QShowEvent* event)
{
    TObjectBaseWndEx::showEvent(event);
    FormShow();
}

// The list is set to null before the refresh, so that the refresh no longer works on the old
// items. Until ShowObject finds a template again, ApplyControls returns false and the special
// markings button does nothing.
void TEwBookItemTemplateWnd::ReleaseObject()
{
    VatItemsFrame->SetList(nullptr);
    VatItemsFrame->RefreshList();
    CustomerFrame->FCustomer = nullptr;
    FTemplate = nullptr;
    Object = nullptr;
    ExternalObject = nullptr;
}

void TEwBookItemTemplateWnd::FormShow()
{
    // Runs on each show, so a reused window opens on the name page and not on the page last
    // visited.
    PageControl->setCurrentWidget(TSTemplate);
    if (ETemplateName->isEnabled())
        ETemplateName->setFocus();
}

void TEwBookItemTemplateWnd::ShowObject(bool)
{
    // The cast gives null for no object or one of another class. The controls then keep their
    // earlier content, but ApplyControls refuses to store it because FTemplate is null.
    FTemplate = dynamic_cast<TEwBookItemTemplate*>(Object);
    if (!FTemplate || !FTemplate->Item)
        return;
    // Held until the last control is set, so that the check box handlers leave the states alone
    // while the form is half filled.
    FLoading = true;
    const EwBookItemTemplateValues values = EwBookItemTemplateLogic::Read(*FTemplate);
    ETemplateName->setText(values.Name);
    AmountEdits->Show(values.Amounts);
    ERemarksAmount->setText(values.RemarksAmount);
    ERemarks->setText(values.Remarks);
    CBSkipFromBook->setChecked(values.SkipFromBook);
    CBSkipFromHealth->setChecked(values.SkipFromHealth);
    // The frame gets the entry's own customer object, not a copy; it must be set before
    // LoadFromObject reads it.
    CustomerFrame->FCustomer = FTemplate->Item->CustomerObject;
    CustomerFrame->LoadFromObject();
    CBUndefinedCustomer->setChecked(values.UndefinedCustomer);
    CBSkipVatAccounting->setChecked(values.SkipVatAccounting);
    TVatRecord* record = FTemplate->Item->VatRecordObject;
    // An entry without a VAT record gives the frame a null list, which also replaces the list of
    // the template shown before.
    VatItemsFrame->SetList(record ? record->Items : nullptr);
    VatItemsFrame->RefreshList();
    VatQualificationFrame->SetValue(values.VatQualification);
    VatSalesTypeFrame->SetValue(values.VatSalesType);
    FLoading = false;
    // The states are computed from the controls and not from the template, so this has to follow
    // the last setter.
    UpdateControlStates();
}

// Amounts are taken as typed, without parsing, so this can be called at any moment of editing and
// not just before a save.
EwBookItemTemplateValues TEwBookItemTemplateWnd::ReadControls() const
{
    EwBookItemTemplateValues values;
    values.Name = ETemplateName->text();
    values.Amounts = AmountEdits->Texts();
    values.RemarksAmount = ERemarksAmount->text();
    values.Remarks = ERemarks->text();
    values.SkipFromBook = CBSkipFromBook->isChecked();
    values.SkipFromHealth = CBSkipFromHealth->isChecked();
    values.UndefinedCustomer = CBUndefinedCustomer->isChecked();
    values.SkipVatAccounting = CBSkipVatAccounting->isChecked();
    values.VatQualification = VatQualificationFrame->GetValue();
    values.VatSalesType = VatSalesTypeFrame->GetValue();
    return values;
}

// Writes the customer and the VAT items through their frames, then passes the remaining values to
// Store. Returns false without a template or entry, or when Store refuses; in the latter case the
// template page is brought forward.
bool TEwBookItemTemplateWnd::ApplyControls(bool forSave)
{
    if (!FTemplate || !FTemplate->Item)
        return false;
    const EwBookItemTemplateValues values = ReadControls();
    // With the customer marked undefined, whatever is still in the frame is not written to the
    // customer object.
    if (!values.UndefinedCustomer)
        CustomerFrame->SaveToObject();
    VatItemsFrame->StoreAll(true);
    if (EwBookItemTemplateLogic::Store(values, *FTemplate, forSave, Ui()))
        return true;
    PageControl->setCurrentWidget(TSTemplate);
    return false;
}

// Works on the live controls, so a tick takes effect before anything is stored. The two check
// boxes that drive the states are not disabled here, so the user can still untick them. The linked
// sales type has a flag of its own, apart from the other VAT controls.
void TEwBookItemTemplateWnd::UpdateControlStates()
{
    const EwBookItemTemplateStates states = EwBookItemTemplateLogic::States(ReadControls());
    CustomerFrame->SetEnabled(states.Customer);
    VatSalesTypeFrame->SetEnabled(states.VatSalesType);
    LVatSalesType->setEnabled(states.VatSalesType);
    LVatQualification->setEnabled(states.Vat);
    BSpecialVatQualifications->setEnabled(states.Vat);
    VatQualificationFrame->SetEnabled(states.Vat);
    VatItemsFrame->SetFrameEnabled(states.Vat);
}

void TEwBookItemTemplateWnd::VatQualificationChanged()
{
    UpdateControlStates();
}

void TEwBookItemTemplateWnd::VatItemsChanged()
{
    ApplyControls(false);
}

void TEwBookItemTemplateWnd::CBUndefinedCustomerClick()
{
    if (!FLoading)
        UpdateControlStates();
}

void TEwBookItemTemplateWnd::CBSkipVatAccountingClick()
{
    if (!FLoading)
        UpdateControlStates();
}

void TEwBookItemTemplateWnd::BSpecialVatQualificationsClick()
{
    // Without a template, an entry or a VAT record there is nothing to mark. The callback is
    // tested as well, since calling an empty std::function throws.
    TVatRecord* record = FTemplate && FTemplate->Item ? FTemplate->Item->VatRecordObject : nullptr;
    if (record && EditSpecialMarkings)
        EditSpecialMarkings(*record, this);
}

// The data file is written only after the base class has saved the object; a refused save returns
// false and leaves the file alone.
bool TEwBookItemTemplateWnd::SaveObject(bool closing)
{
    if (!TObjectBaseWndEx::SaveObject(closing))
        return false;
    if (SaveDatabase)
        SaveDatabase();
    return true;
}
