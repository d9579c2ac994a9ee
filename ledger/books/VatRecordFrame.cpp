/*
 * Edits the VAT part of one entry: LoadFromRecord copies the record into the controls and
 * StoreToRecord copies them back. In between, UpdateControls enables the fields by the record
 * together with the check box and qualification on screen. Special markings take another way,
 * being changed in the record itself by ApplyImportOfServicesDefault or through the
 * EditSpecialMarkings callback. FRecord must be set before loading, storing or calling
 * RefreshAfterSettlement.
 */
#include "VatRecordFrame.h"

#include "VatItemsFrame.h"
#include "VatPickFrames.h"
#include "VatRecordRules.h"

#include "AppSettings.h"
#include "CodeLists.h"
#include "TDateFrame.h"
#include "VatRecord.h"
#include "VatVocabulary.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

using namespace Lgdataspace;
using namespace Qt::StringLiterals;

namespace {

QLabel* Label(const QString& name, const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    return label;
}

} // namespace

TVatRecordFrame::TVatRecordFrame(UiServices& ui, TCalendarWnd& calendar, QWidget* parent)
    : QFrame(parent)
{
    setObjectName(u"VatRecordFrame"_s);
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(4, 4, 4, 4);
    CBSkipVatAccounting = new QCheckBox(u"Nie rozliczaj VAT-u dla tego wpisu"_s, this);
    CBSkipVatAccounting->setObjectName(u"CBSkipVatAccounting"_s);
    LVatQualification = Label(u"LVatQualification"_s, u"Rodzaj:"_s, this);
    VatQualificationFrame = new TVatQualificationFrame(this);
    BSpecialVatQualifications = new QPushButton(u"Więcej..."_s, this);
    BSpecialVatQualifications->setObjectName(u"BSpecialVatQualifications"_s);
    LImportOfServices = Label(u"LImportOfServices"_s, QString(), this);
    LImportOfServices->setVisible(false);
    VatItemsFrame = new TVatItemsFrame(ui, this);
    VatItemsFrame->setMinimumHeight(140);
    const auto date = [&](const QString& name) {
        auto* frame = new TTDateFrame(ui, calendar, this);
        frame->setObjectName(name);
        frame->SetEditable(true);
        return frame;
    };
    LVatDate = Label(u"LVatDate"_s, u"Data rozliczenia:"_s, this);
    VatDateFrame = date(u"VatDateFrame"_s);
    LInvoiceDate = Label(u"LInvoiceDate"_s, u"Data wystawienia faktury:"_s, this);
    InvoiceDateFrame = date(u"InvoiceDateFrame"_s);
    LReceptionDate = Label(u"LReceptionDate"_s, u"Data otrzymania faktury:"_s, this);
    ReceptionDateFrame = date(u"ReceptionDateFrame"_s);
    LDateOfSale = Label(u"LDateOfSale"_s, u"Data sprzedaży:"_s, this);
    DateOfSaleFrame = date(u"DateOfSaleFrame"_s);
    DateOfSaleFrame->SetClearVisible(true);
    LVatSalesType = Label(u"LVatSalesType"_s, u"Sprzedaż powiązana:"_s, this);
    VatSalesTypeFrame = new TVatSalesTypeFrame(this);
    LVatDocumentType = Label(u"LVatDocumentType"_s, u"Dokument:"_s, this);
    VatDocumentTypeFrame = new TVatDocumentTypeFrame(this);

    grid->addWidget(CBSkipVatAccounting, 0, 0, 1, 4);
    grid->addWidget(LVatQualification, 1, 0);
    grid->addWidget(VatQualificationFrame, 1, 1, 1, 2);
    grid->addWidget(BSpecialVatQualifications, 1, 3);
    grid->addWidget(LImportOfServices, 2, 1, 1, 3);
    grid->addWidget(VatItemsFrame, 3, 0, 1, 4);
    grid->addWidget(LVatDate, 4, 0);
    grid->addWidget(VatDateFrame, 4, 1);
    grid->addWidget(LInvoiceDate, 4, 2);
    grid->addWidget(InvoiceDateFrame, 4, 3);
    grid->addWidget(LReceptionDate, 5, 0);
    grid->addWidget(ReceptionDateFrame, 5, 1);
    grid->addWidget(LDateOfSale, 5, 2);
    grid->addWidget(DateOfSaleFrame, 5, 3);
    grid->addWidget(LVatSalesType, 6, 0);
    grid->addWidget(VatSalesTypeFrame, 6, 1);
    grid->addWidget(LVatDocumentType, 6, 2);
    grid->addWidget(VatDocumentTypeFrame, 6, 3);
    grid->setRowStretch(3, 1);
    for (TTDateFrame* frame : {VatDateFrame, InvoiceDateFrame, ReceptionDateFrame, DateOfSaleFrame})
        frame->setMinimumSize(124, 24);

    VatItemsFrame->FShowAsInBook = true;
    VatItemsFrame->OnBeforeAdd = [this] { DoChange(); };
    VatQualificationFrame->OnChange = [this](VatChoiceFrame*) { QualificationChanged(); };
    // FSettingKind tells a kind set by the code from one the user picked, so that loading a stored
    // kind does not have it judged again.
    VatDocumentTypeFrame->OnChange = [this](TStaticDictionaryListFrame*) {
        if (!FSettingKind)
            DocumentTypeChanged();
    };
    // Qt sends toggled also when the code changes the box, so RefreshAfterSettlement updates the
    // controls this way, while LoadFromRecord has to block it.
    connect(CBSkipVatAccounting, &QCheckBox::toggled, this,
            &TVatRecordFrame::CBSkipVatAccountingClick);
    connect(BSpecialVatQualifications, &QPushButton::clicked, this,
            &TVatRecordFrame::BSpecialVatQualificationsClick);
}

void TVatRecordFrame::UpdateControls()
{
    if (!FRecord)
        return;
    // The box and the qualification are read from the screen, because the record gets them only
    // when the frame is stored.
    const VatPartStates states = VatPartControlStates(*FRecord, CBSkipVatAccounting->isChecked(),
                                                      VatQualificationFrame->GetValue());
    const std::initializer_list<QWidget*> settled = {LVatQualification, LVatDocumentType,
                                                     VatDocumentTypeFrame, LVatDate, LInvoiceDate};
    for (QWidget* control : settled)
        control->setEnabled(states.Settled);
    // The choice frame and the lines frame have their own enabling methods, which also reach the
    // controls inside them, so they stay out of the loop above.
    VatQualificationFrame->SetEnabled(states.Settled);
    VatDateFrame->SetEnabled(states.Settled);
    InvoiceDateFrame->SetEnabled(states.Settled);
    VatItemsFrame->SetFrameEnabled(states.Settled);
    BSpecialVatQualifications->setEnabled(states.SpecialMarkings);
    LReceptionDate->setEnabled(states.PurchaseFields);
    ReceptionDateFrame->SetEnabled(states.PurchaseFields);
    LVatSalesType->setEnabled(states.PurchaseFields);
    VatSalesTypeFrame->SetEnabled(states.PurchaseFields);
    LDateOfSale->setEnabled(states.DateOfSale);
    DateOfSaleFrame->SetEnabled(states.DateOfSale);
    ShowImportOfServicesCase();
}

// Combines the qualification on screen with the markings in the record, so it must be called after
// either changes. An empty caption hides the label.
void TVatRecordFrame::ShowImportOfServicesCase()
{
    const QString caption =
        FRecord ? ImportOfServicesCaption(VatQualificationFrame->GetValue(),
                                          FRecord->SpecialVatQualifications.GetValue())
                : QString();
    LImportOfServices->setText(caption);
    LImportOfServices->setVisible(!caption.isEmpty());
}

// Acts only while the qualification on screen is ImportUslug, and writes to the record at once,
// without waiting for StoreToRecord. The new markings are worked out from the present ones and the
// contractor's VAT id.
void TVatRecordFrame::ApplyImportOfServicesDefault()
{
    if (!FRecord || !ContractorVatId ||
        VatQualificationFrame->GetValue() != Stored(VatQualificationCode::ImportUslug))
        return;
    TVatRecord& record = *FRecord;
    record.SpecialVatQualifications.SetValue(
        ImportOfServicesSpecials(record.SpecialVatQualifications.GetValue(), ContractorVatId()));
}

QString TVatRecordFrame::ContractorState() const
{
    return ContractorVatId ? OtherMemberStateOf(ContractorVatId()) : QString();
}

// A newly chosen contractor has the default applied even if its state equals the previous one's,
// unlike an edit of the VAT id.
void TVatRecordFrame::ContractorChanged()
{
    FContractorState = ContractorState();
    ApplyImportOfServicesDefault();
    ShowImportOfServicesCase();
}

void TVatRecordFrame::ContractorVatIdChanged()
{
    // While the number is typed and the state stays the same, the default is not applied again, so
    // markings set by hand are kept. Once the state differs, it is remembered and the default is
    // applied anew.
    if (QString state = ContractorState(); state != FContractorState) {
        FContractorState = std::move(state);
        ApplyImportOfServicesDefault();
    }
    ShowImportOfServicesCase();
}

void TVatRecordFrame::DoChange()
{
    if (OnChange)
        OnChange(this);
}

void TVatRecordFrame::QualificationChanged()
{
    // The default comes first, because UpdateControls ends by showing the import case, which
    // depends on the markings just written.
    ApplyImportOfServicesDefault();
    UpdateControls();
}

// The user's pick is held against the entry's KSeF number at once and may be replaced by the kind
// DocumentKindForKsefNumber gives.
void TVatRecordFrame::DocumentTypeChanged()
{
    KsefNumberChanged();
}

QString TVatRecordFrame::GetKsefNumber() const
{
    return FRecord ? OwningEntryKsefNumber(*FRecord) : QString();
}

// The frame is touched only when a kind other than the one shown comes back. The flag keeps that
// SetValue from leading here again through DocumentTypeChanged.
void TVatRecordFrame::KsefNumberChanged()
{
    const std::uint32_t shown = std::uint32_t(VatDocumentTypeFrame->GetValue());
    const std::uint32_t kind = DocumentKindForKsefNumber(GetKsefNumber(), shown);
    if (kind == shown)
        return;
    FSettingKind = true;
    VatDocumentTypeFrame->SetValue(int(kind));
    FSettingKind = false;
}

void TVatRecordFrame::LoadFromRecord()
{
    TVatRecord& record = *FRecord;
    {
        // Unblocked, a toggle would run UpdateControls while the other controls still show what
        // they held before this load.
        const QSignalBlocker blocker(CBSkipVatAccounting);
        CBSkipVatAccounting->setChecked(record.SkipVatAccounting.GetValue());
    }
    VatItemsFrame->SetList(record.Items);
    VatItemsFrame->RefreshList();
    VatItemsFrame->Arrange();
    VatDateFrame->SetDate(record.VatDate.GetValue());
    InvoiceDateFrame->SetDate(record.InvoiceDate.GetValue());
    ReceptionDateFrame->SetDate(record.ReceptionDate.GetValue());
    DateOfSaleFrame->SetDate(record.DateOfSale.GetValue());
    // A choice frame's SetValue does not call OnChange, so loading does not apply the import
    // default over the stored markings.
    VatQualificationFrame->SetValue(record.VatQualification.GetValue());
    VatSalesTypeFrame->SetValue(record.VatSalesType.GetValue());
    FSettingKind = true;
    VatDocumentTypeFrame->SetValue(int(record.VatDocumentType.GetValue()));
    FSettingKind = false;
    // The state is noted without applying the default, so that a later edit of the VAT id is
    // compared with the contractor as loaded.
    FContractorState = ContractorState();
    UpdateControls();
}

// SpecialVatQualifications is not copied, as the record already holds its current value. The lines
// go back through StoreAll, which also closes a cell still being edited.
void TVatRecordFrame::StoreToRecord(bool quiet)
{
    TVatRecord& record = *FRecord;
    record.SkipVatAccounting.SetValue(CBSkipVatAccounting->isChecked());
    VatItemsFrame->StoreAll(quiet);
    record.VatQualification.SetValue(VatQualificationFrame->GetValue());
    record.VatDate.SetValue(VatDateFrame->TakenDate());
    record.InvoiceDate.SetValue(InvoiceDateFrame->TakenDate());
    record.ReceptionDate.SetValue(ReceptionDateFrame->TakenDate());
    record.DateOfSale.SetValue(DateOfSaleFrame->TakenDate());
    record.VatSalesType.SetValue(VatSalesTypeFrame->GetValue());
    record.VatDocumentType.SetValue(std::uint32_t(VatDocumentTypeFrame->GetValue()));
}

// Changes only the fields on screen; the record takes the dates in StoreToRecord.
void TVatRecordFrame::SetDates(double date)
{
    VatDateFrame->SetDate(date);
    InvoiceDateFrame->SetDate(date);
    DateOfSaleFrame->SetDate(date);
    ReceptionDateFrame->SetDate(date);
}

void TVatRecordFrame::RefreshAfterSettlement()
{
    CBSkipVatAccounting->setChecked(FRecord->SkipVatAccounting.GetValue());
    VatItemsFrame->RefreshList();
    // A purchase qualification already on screen is kept; any other gives way to the purchase one
    // from the settings.
    if (!IsPurchaseVatQualification(std::int32_t(VatQualificationFrame->GetValue())))
        VatQualificationFrame->SetValue(Settings().BookItemPurchaseVatQualification);
}

void TVatRecordFrame::CBSkipVatAccountingClick()
{
    UpdateControls();
}

void TVatRecordFrame::BSpecialVatQualificationsClick()
{
    if (!FRecord || !EditSpecialMarkings)
        return;
    // The markings window shows the choices of the qualification on screen.
    if (const std::uint32_t shown = VatQualificationFrame->GetValue())
        FRecord->VatQualification.SetValue(shown);
    // The callback works on the record itself, so the import case is read from it again
    // afterwards. With no qualification selected, the value is 0 and the record keeps the one it
    // has.
    EditSpecialMarkings(*FRecord, window());
    ShowImportOfServicesCase();
}
