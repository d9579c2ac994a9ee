/*
 * Holds the common part of the modal entry editors: it makes and connects the shared controls,
 * moves values between them and the entry, and decides when the window may close. A derived window
 * calls the makers, creates the remaining shared controls itself and then calls ConnectShared.
 * ShowEntry fills the window under FUpdating; saving goes through done and StoreEntry to the
 * derived WriteEntry, while CancelEdits has the EntryWndLogic restore the entry. The KSeF number
 * is the exception, written on each change of its text.
 */
#include "EntryWnd.h"

#include "EntryWndLogic.h"
#include "InputGuard.h"
#include "KeyboardEntry.h"
#include "NamedControls.h"
#include "VatRecordFrame.h"

#include "Company.h"
#include "CustomerFrame.h"
#include "IdentifierEdit.h"
#include "PartnersListFrame.h"
#include "TextTrim.h"
#include "UiServices.h"
#include "VatRecord.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QVBoxLayout>

using namespace Lgdataspace;
using namespace Qt::StringLiterals;

EntryWnd::EntryWnd(EntryWndLogic& logic, UiServices& ui, QWidget* parent)
    : TBaseForm(ui, parent), FEntryLogic(logic)
{}

EntryWnd::~EntryWnd() = default;

void EntryWnd::MakeItemPosEdit(QWidget* parent)
{
    EItemPos = NamedEdit(parent, u"EItemPos"_s);
    EItemPos->setReadOnly(true);
    // NoFocus keeps the field out of the tab order and stops a mouse click from focusing it.
    EItemPos->setAlignment(Qt::AlignCenter);
    EItemPos->setFocusPolicy(Qt::NoFocus);
}

void EntryWnd::MakeCustomerBox()
{
    GBCustomer = NewNamed<QGroupBox>(u"GBCustomer"_s, u"Kontrahent:"_s, this);
    auto* layout = new QVBoxLayout(GBCustomer);
    CustomerFrame = NewNamed<TCustomerFrame>(u"CustomerFrame"_s, GBCustomer);
    CBUndefinedCustomer =
        NewNamed<QCheckBox>(u"CBUndefinedCustomer"_s, u"Nieokreślony"_s, GBCustomer);
    layout->addWidget(CustomerFrame);
    layout->addWidget(CBUndefinedCustomer);
}

void EntryWnd::MakeVatBox(UiServices& ui, TCalendarWnd& calendar, const QString& frameName)
{
    GBVat = NewNamed<QGroupBox>(u"GBVat"_s, u"VAT:"_s, this);
    auto* layout = new QVBoxLayout(GBVat);
    VatRecordFrame = new TVatRecordFrame(ui, calendar, GBVat);
    if (!frameName.isEmpty())
        VatRecordFrame->setObjectName(frameName);
    layout->addWidget(VatRecordFrame);
}

void EntryWnd::AddCloseButtons(QBoxLayout& layout)
{
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    BCancel = NewNamed<QPushButton>(u"BCancel"_s, u"Anuluj"_s, this);
    BSave = NewNamed<QPushButton>(u"BSave"_s, u"Zapisz"_s, this);
    row->addWidget(BCancel);
    row->addWidget(BSave);
    layout.addLayout(row);
}

// Call it only after the makers have run and the derived window has created EKsefNo: the control
// pointers have no initial value, and this method dereferences several of them.
void EntryWnd::ConnectShared()
{
    connect(BSave, &QPushButton::clicked, this, &EntryWnd::BSaveClick);
    connect(BCancel, &QPushButton::clicked, this, &EntryWnd::BCancelClick);
    connect(CBUndefinedCustomer, &QCheckBox::clicked, this, &EntryWnd::CBUndefinedCustomerClick);
    connect(EKsefNo, &QLineEdit::textChanged, this, &EntryWnd::EKsefNoChange);
    // Gives the VAT frame the number as typed at the moment it asks, not the one last stored in
    // the customer object.
    VatRecordFrame->ContractorVatId = [this] { return CustomerFrame->ENIP->text(); };
    connect(CustomerFrame->ENIP, &QLineEdit::textChanged, this, [this] {
        if (!FUpdating)
            VatRecordFrame->ContractorVatIdChanged();
    });
    CustomerFrame->OnCustomerChange = [this](TCustomerFrame*) {
        if (!FUpdating)
            VatRecordFrame->ContractorChanged();
    };
    WarnOfMistypedIdentifier(FEntryLogic.Ui(), *CustomerFrame->ENIP, TIdentifierKind::Nip);
}

bool EntryWnd::ReadOnly() const
{
    return FEntryLogic.ReadOnly();
}

// Result 1 passes through done only after StoreEntry(true) has succeeded, so true here means that
// the values were written and accepted.
bool EntryWnd::RunModal(QWidget* parent)
{
    const TDynamicPopupScope popup(*this, parent);
    return FEntryLogic.Ui().RunModal(*this) == 1;
}

// FUpdating is back to its former value before ShowStates runs. The snapshot is taken last, so the
// values just filled in count as the unchanged state.
void EntryWnd::ShowEntry(const std::function<void()>& fill)
{
    {
        const QScopedValueRollback<bool> updating(FUpdating, true);
        fill();
    }
    ShowStates();
    setWindowTitle(FEntryLogic.Caption());
    if (!FKeyboard)
        FKeyboard = std::make_unique<KeyboardEntry>(
            *this,
            [this] {
                // BSaveClick calls done(1) directly, so the button's disabled state, as for a
                // read-only entry, has to be checked here.
                if (BSave->isEnabled())
                    BSaveClick();
            },
            u"Wprowadzone zmiany nie zostały zapisane. Na pewno zamknąć wpis bez zapisywania?"_s);
    FKeyboard->TakeSnapshot();
}

// Must run inside the fill given to ShowEntry: setText emits textChanged, and without FUpdating
// EKsefNoChange would write the number back into the entry. The partners list is filled before a
// partner is selected in it. A null record is still put into the VAT frame, which makes
// StoreVatPart skip it.
void EntryWnd::ShowShared(const EntryEditorValues& values, const TCompany* company,
                          TCustomer* customer, TVatRecord* record)
{
    EItemPos->setText(values.ItemPos);
    EDocumentSeqno->setText(values.DocumentSeqNo);
    EKsefNo->setText(values.KsefNo);
    ERemarks->setText(values.Remarks);
    CBSelectedPartnerOnly->setChecked(values.SelectedPartnerOnly);
    PartnersFrame->FPartners = company ? company->Partners : nullptr;
    PartnersFrame->Fill();
    PartnersFrame->SelectPartner(values.Partner);
    CBSkipFromHealth->setChecked(values.SkipFromHealth);
    CustomerFrame->FCustomer = customer;
    CustomerFrame->LoadFromObject();
    CBUndefinedCustomer->setChecked(values.UndefinedCustomer);
    VatRecordFrame->FRecord = record;
    if (record)
        VatRecordFrame->LoadFromRecord();
}

// ItemPos is not read back, as its field is for display only.
void EntryWnd::ReadShared(EntryEditorValues& values) const
{
    values.DocumentSeqNo = EDocumentSeqno->text();
    values.KsefNo = EKsefNo->text();
    values.Remarks = ERemarks->text();
    values.SelectedPartnerOnly = CBSelectedPartnerOnly->isChecked();
    values.Partner = PartnersFrame->GetSelectedPartnerId();
    values.SkipFromHealth = CBSkipFromHealth->isChecked();
    values.UndefinedCustomer = CBUndefinedCustomer->isChecked();
}

// Saving as a template needs both flags: with states.Save false the button stays disabled even
// when a template editor is installed.
void EntryWnd::ShowSharedStates(const EntryEditorStates& states, bool templateEditor)
{
    CBSelectedPartnerOnly->setVisible(states.SelectedPartnerOnlyVisible);
    PartnersFrame->setVisible(states.PartnersVisible);
    CustomerFrame->SetEnabled(states.Customer);
    CBSkipFromHealth->setEnabled(states.SkipFromHealth);
    GBVat->setVisible(states.VatVisible);
    BSave->setEnabled(states.Save);
    BSaveAsTemplate->setEnabled(states.Save && templateEditor);
}

// The && matters: WriteEntry is not reached when MayApplyFields refuses.
bool EntryWnd::StoreEntry(bool validate)
{
    return MayApplyFields(*this, validate) && WriteEntry(validate);
}

void EntryWnd::StoreVatPart(bool validate)
{
    if (VatRecordFrame->FRecord)
        VatRecordFrame->StoreToRecord(validate);
}

// For result 1 the fields are settled first and the entry is stored after that; if either step
// fails, the method returns without calling the base class and the window stays open. Other
// results go straight to TBaseForm::done.
void EntryWnd::done(int result)
{
    if (result == 1) {
        // Nothing is saved while a field holds a refused text; the user is told which.
        if (!SettleInputs(*this, FEntryLogic.Ui(), TStoppedAction::Save) || !StoreEntry(true))
            return;
    }
    TBaseForm::done(result);
}

void EntryWnd::CancelEdits()
{
    FEntryLogic.RestoreItem();
}

void EntryWnd::showEvent(QShowEvent* event)
{
    TBaseForm::showEvent(event);
    if (EDocumentSeqno->isEnabled())
        EDocumentSeqno->setFocus();
}

void EntryWnd::keyPressEvent(QKeyEvent* event)
{
    if (FKeyboard && FKeyboard->KeyPress(*event))
        return;
    TBaseForm::keyPressEvent(event);
}

void EntryWnd::CBUndefinedCustomerClick()
{
    if (!FUpdating)
        ShowStates();
}

// Runs on each change of the text, typed or set by code. The VAT frame is told only after
// WriteKsefNo has accepted the trimmed number, so it finds the new value already in the entry.
void EntryWnd::EKsefNoChange()
{
    if (FUpdating || !WriteKsefNo(TrimControls(EKsefNo->text()).toString()))
        return;
    VatRecordFrame->KsefNumberChanged();
}
