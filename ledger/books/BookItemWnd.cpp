/*
 * Builds the modal entry form and carries values between its controls and the entry, while FLogic
 * holds the rules. On loading, FLogic turns the entry into a BookItemEditorValues that ShowValues
 * puts on the controls; on storing, ReadControls gathers the same structure and WriteEntry passes
 * it back. UpdateControlStates has FLogic work out from the present values which controls are
 * enabled. FItem is the entry being edited, and while FUpdating is set the check box handlers
 * return at once.
 */
#include "BookItemWnd.h"

#include "BookAccounts.h"
#include "BookPickFrames.h"
#include "NamedControls.h"
#include "VatRecordFrame.h"

#include "AppSettings.h"
#include "Book.h"
#include "BookItem.h"
#include "CodeLists.h"
#include "CustomerFrame.h"
#include "InputGuard.h"
#include "PartnersListFrame.h"
#include "StockTakingTypeFrame.h"
#include "TDateFrame.h"
#include "VatRecord.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QVBoxLayout>

using namespace Lgdataspace;
using namespace Qt::StringLiterals;

// FLogic is a member, so it is constructed only after the EntryWnd constructor has finished: the
// base receives a reference it can keep but must not call through while it is being built.
TBookItemWnd::TBookItemWnd(BookWindowServices& services, UiServices& ui, TCalendarWnd& calendar,
                           QWidget* parent)
    : EntryWnd(FLogic, ui, parent), FLogic(services, ui)
{
    setObjectName(u"BookItemWnd"_s);
    setWindowTitle(u"Wpis do księgi przychodów i rozchodów"_s);
    auto* layout = new QVBoxLayout(this);

    auto* booking = NewNamed<QGroupBox>(u"GBBooking"_s, u"Dowód i księgowanie:"_s, this);
    auto* grid = new QGridLayout(booking);
    MakeItemPosEdit(booking);
    EventDateFrame = NewNamed<TTDateFrame>(u"EventDateFrame"_s, ui, calendar, booking);
    EventDateFrame->SetEditable(true);
    EDocumentSeqno = NamedEdit(booking, u"EDocumentSeqno"_s, 128);
    LKsefNo = NewNamed<QLabel>(u"LKsefNo"_s, u"Nr KSeF:"_s, booking);
    EKsefNo = NamedEdit(booking, u"EKsefNo"_s, 128);
    EEventDescription = NamedEdit(booking, u"EEventDescription"_s, 255);
    EAmount = NamedAmountEdit(booking, u"EAmount"_s);
    BookAccountFrame = new TBookAccountFrame(booking);
    CBCashAccounting = NewNamed<QCheckBox>(u"CBCashAccounting"_s, u"Metoda kasowa"_s, booking);
    BProportionalTaxSettlement = NewNamed<QPushButton>(
        u"BProportionalTaxSettlement"_s, u"Rozliczenie proporcjonalne (zakup)..."_s, booking);
    LResearchAndDevelopmentDescription =
        NewNamed<QLabel>(u"LResearchAndDevelopmentDescription"_s, QString(), booking);
    EResearchAndDevelopmentDescription =
        NamedEdit(booking, u"EResearchAndDevelopmentDescription"_s, 255);
    EFreeColumn = NamedAmountEdit(booking, u"EFreeColumn"_s);
    ERemarks = NamedEdit(booking, u"ERemarks"_s, 255);
    CBInvestment = NewNamed<QCheckBox>(
        u"CBInvestment"_s, u"Zakup inwestycyjny lub z innych powodów niewidoczny w PKPiR"_s,
        booking);
    CBSkipFromHealth = NewNamed<QCheckBox>(u"CBSkipFromHealth"_s,
                                           u"Wyklucz z podstawy składki zdrowotnej"_s, booking);
    CBStockTaking =
        NewNamed<QCheckBox>(u"CBStockTaking"_s, u"Spis z natury (remanent):"_s, booking);
    StockTakingTypeFrame = new TStockTakingTypeFrame(booking);
    CBSelectedPartnerOnly =
        NewNamed<QCheckBox>(u"CBSelectedPartnerOnly"_s, u"Dotyczy jednego wspólnika:"_s, booking);
    PartnersFrame = NewNamed<TPartnersListFrame>(u"PartnersFrame"_s, booking);

    // The last widget of each grid row moves the counter on with row++. A widget added to an
    // existing row has to go before that one, or it lands one row lower.
    int row = 0;
    const auto label = [&](const QString& text, int column) {
        grid->addWidget(new QLabel(text, booking), row, column);
    };
    label(u"L.p."_s, 0);
    grid->addWidget(EItemPos, row, 1);
    label(u"Data zdarzenia:"_s, 2);
    grid->addWidget(EventDateFrame, row++, 3);
    label(u"Nr dowodu księgowego:"_s, 0);
    grid->addWidget(EDocumentSeqno, row, 1);
    grid->addWidget(LKsefNo, row, 2);
    grid->addWidget(EKsefNo, row++, 3);
    label(u"Opis zdarzenia gosp.:"_s, 0);
    grid->addWidget(EEventDescription, row++, 1, 1, 3);
    label(u"Kwota:"_s, 0);
    grid->addWidget(EAmount, row, 1);
    label(u"Konto:"_s, 2);
    grid->addWidget(BookAccountFrame, row++, 3);
    grid->addWidget(CBCashAccounting, row, 1);
    grid->addWidget(BProportionalTaxSettlement, row++, 3);
    grid->addWidget(LResearchAndDevelopmentDescription, row++, 0, 1, 4);
    grid->addWidget(EResearchAndDevelopmentDescription, row++, 0, 1, 4);
    LFreeColumn = NewNamed<QLabel>(u"LFreeColumn"_s, QString(), booking);
    LRemarks = NewNamed<QLabel>(u"LRemarks"_s, QString(), booking);
    grid->addWidget(LFreeColumn, row, 0);
    grid->addWidget(EFreeColumn, row, 1);
    grid->addWidget(LRemarks, row, 2);
    grid->addWidget(ERemarks, row++, 3);
    // Gives the column labels a text before any entry is loaded; ShowValues repeats the call with
    // the year of the entry's book. It has to follow the creation of LFreeColumn, LRemarks and the
    // account frame, which it dereferences.
    ShowColumnNumbers(0);
    grid->addWidget(CBInvestment, row++, 0, 1, 4);
    grid->addWidget(CBSkipFromHealth, row++, 0, 1, 4);
    grid->addWidget(CBStockTaking, row, 0, 1, 2);
    grid->addWidget(StockTakingTypeFrame, row++, 2, 1, 2);
    grid->addWidget(CBSelectedPartnerOnly, row, 0, 1, 2);
    grid->addWidget(PartnersFrame, row++, 2, 1, 2);

    MakeCustomerBox();
    MakeVatBox(ui, calendar, QString());

    auto* actions = NewNamed<QGroupBox>(u"GBActions"_s, u"Akcje:"_s, this);
    auto* actionsLayout = new QHBoxLayout(actions);
    BSaveAsTemplate =
        NewNamed<QPushButton>(u"BSaveAsTemplate"_s, u"Zapisz jako szablon..."_s, actions);
    BAddToEquipment =
        NewNamed<QPushButton>(u"BAddToEquipment"_s, u"Dodaj do wyposażenia..."_s, actions);
    actionsLayout->addWidget(BSaveAsTemplate);
    actionsLayout->addWidget(BAddToEquipment);
    actionsLayout->addStretch(1);

    auto* columns = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    left->addWidget(booking);
    left->addWidget(actions);
    left->addStretch(1);
    auto* right = new QVBoxLayout;
    right->addWidget(GBCustomer);
    right->addWidget(GBVat, 1);
    columns->addLayout(left, 1);
    columns->addLayout(right, 1);
    layout->addLayout(columns, 1);

    AddCloseButtons(*layout);
    resize(1040, 640);

    // The handlers reach controls in several boxes, so they are connected last, when all of those
    // exist and filling the form can no longer set them off halfway.
    BookAccountFrame->OnChange = [this] { AccountChanged(); };
    EventDateFrame->OnChange = [this](TTDateFrame*) { EventDateChanged(); };
    VatRecordFrame->OnChange = [this](TVatRecordFrame*) { VatPartStoreRequest(); };
    ConnectShared();
    connect(CBSelectedPartnerOnly, &QCheckBox::clicked, this,
            &TBookItemWnd::CBSelectedPartnerOnlyClick);
    connect(CBStockTaking, &QCheckBox::clicked, this, &TBookItemWnd::CBStockTakingClick);
    connect(CBInvestment, &QCheckBox::clicked, this, &TBookItemWnd::CBInvestmentClick);
    // Shares the investment handler, because both boxes need nothing more than the control states
    // worked out again.
    connect(CBSkipFromHealth, &QCheckBox::clicked, this, &TBookItemWnd::CBInvestmentClick);
    connect(CBCashAccounting, &QCheckBox::clicked, this, &TBookItemWnd::CBCashAccountingClick);
    connect(BProportionalTaxSettlement, &QPushButton::clicked, this,
            &TBookItemWnd::BProportionalTaxSettlementClick);
    connect(BSaveAsTemplate, &QPushButton::clicked, this, &TBookItemWnd::BSaveAsTemplateClick);
    connect(BAddToEquipment, &QPushButton::clicked, this, &TBookItemWnd::BAddToEquipmentClick);
}

TBookItemWnd::~TBookItemWnd() = default;

// Loads with takeCopy true, so the copy for cancel and the values FLogic later compares with date
// from before any editing. Only the address of the item is kept, so the entry must live as long as
// the window works on it.
bool TBookItemWnd::Edit(TBookItem& item, QWidget* parent)
{
    FItem = &item;
    LoadFromItem(true);
    return RunModal(parent);
}

// Does nothing without an entry. With takeCopy true the present values become the new starting
// point for cancel and for the comparisons in FLogic; with false the entry is shown again and that
// starting point stays as it was.
void TBookItemWnd::LoadFromItem(bool takeCopy)
{
    if (FItem)
        ShowEntry([&] { ShowValues(FLogic.LoadFromItem(*FItem, takeCopy)); });
}

void TBookItemWnd::ShowColumnNumbers(int year)
{
    const EntryColumnCaptions captions = EntryColumnCaptionsOf(year);
    LResearchAndDevelopmentDescription->setText(captions.ResearchDescription);
    LFreeColumn->setText(captions.FreeColumn);
    LRemarks->setText(captions.Remarks);
    BookAccountFrame->SetYear(year);
}

void TBookItemWnd::ShowValues(const BookItemEditorValues& values)
{
    // FLogic already knows the entry here, since LoadFromItem ran before this call, so BookYear
    // gives the year of its book. The account frame thus receives its year before its account.
    ShowColumnNumbers(FLogic.BookYear());
    EventDateFrame->SetDate(values.EventDate);
    EEventDescription->setText(values.EventDescription);
    EAmount->setText(values.Amount);
    BookAccountFrame->SetAccount(values.Account);
    CBCashAccounting->setChecked(values.CashAccounting);
    EResearchAndDevelopmentDescription->setText(values.ResearchAndDevelopmentDescription);
    EFreeColumn->setText(values.FreeColumn);
    CBInvestment->setChecked(values.Investment);
    CBStockTaking->setChecked(values.StockTaking);
    StockTakingTypeFrame->SetValue(int(values.StockTakingType));
    ShowShared(values, FLogic.Company(), FItem->CustomerObject, FItem->VatRecordObject);
}

// Gathers what the form holds without checking or changing the entry, so it serves both storing
// and the state updates that run during typing.
BookItemEditorValues TBookItemWnd::ReadControls() const
{
    BookItemEditorValues values;
    ReadShared(values);
    values.EventDate = EventDateFrame->TakenDate();
    values.EventDescription = EEventDescription->text();
    // Amounts are read through the input guard rather than from the control's text, so a figure
    // the guard refuses yields the last one taken and not the unfinished typing.
    values.Amount = TakenText(GuardOf(*EAmount));
    values.Account = BookAccountFrame->GetAccount();
    values.CashAccounting = CBCashAccounting->isChecked();
    values.ResearchAndDevelopmentDescription = EResearchAndDevelopmentDescription->text();
    values.FreeColumn = TakenText(GuardOf(*EFreeColumn));
    values.Investment = CBInvestment->isChecked();
    values.StockTaking = CBStockTaking->isChecked();
    values.StockTakingType = std::uint32_t(StockTakingTypeFrame->GetValue());
    values.CustomerName = CustomerFrame->EName->text();
    values.CustomerAddress = CustomerFrame->MAddress->toPlainText();
    values.CustomerVatId = CustomerFrame->ENIP->text();
    return values;
}

// FLogic calls the lambda after writing the entry's own fields and before its checks, so the
// checks see the VAT record as the form shows it.
bool TBookItemWnd::WriteEntry(bool validate)
{
    return FLogic.StoreToItem(ReadControls(), validate,
                              [this](bool validating) { StoreVatPart(validating); });
}

void TBookItemWnd::FollowUpdateControlStates()
{
    // States shown follow the typing: a refused text leaves its last value.
    const BookItemEditorStates states = FLogic.States(ReadControls());
    ShowSharedStates(states, bool(SaveAsTemplate));
    LKsefNo->setEnabled(states.KsefNo);
    EKsefNo->setEnabled(states.KsefNo);
    LResearchAndDevelopmentDescription->setEnabled(states.ResearchAndDevelopmentDescription);
    EResearchAndDevelopmentDescription->setEnabled(states.ResearchAndDevelopmentDescription);
    StockTakingTypeFrame->setEnabled(states.StockTakingType);
    BProportionalTaxSettlement->setEnabled(states.ProportionalTaxSettlement);
    CBCashAccounting->setEnabled(states.CashAccounting);
    // The button stays off until a window has installed AddToEquipment, even when the entry itself
    // may be saved.
    BAddToEquipment->setEnabled(states.Save && bool(AddToEquipment));
}

void TBookItemWnd::EventDateChanged()
{
    // The VAT dates follow the event date, except when the entry is marked as an investment or the
    // VAT part has no record to change.
    if (!CBInvestment->isChecked() && VatRecordFrame->FRecord)
        VatRecordFrame->SetDates(EventDateFrame->TakenDate());
}

void TBookItemWnd::AccountChanged()
{
    UpdateControlStates();
}

void TBookItemWnd::VatPartStoreRequest()
{
    // A change in the VAT part writes the whole entry. False asks for no validation, because the
    // entry may still be incomplete at this point.
    StoreEntry(false);
}

// Stock taking and the one-partner mark exclude each other, and the box ticked last wins. Ticking
// this one while stock taking is ticked clears that box and sets its kind back to 0.
void TBookItemWnd::CBSelectedPartnerOnlyClick()
{
    if (FUpdating)
        return;
    if (CBStockTaking->isChecked() && CBSelectedPartnerOnly->isChecked()) {
        // The flag is raised for this block alone and put back on leaving it, so the state update
        // below runs with its earlier value.
        const QScopedValueRollback<bool> updating(FUpdating, true);
        CBStockTaking->setChecked(false);
        StockTakingTypeFrame->SetValue(0);
    }
    UpdateControlStates();
}

// The other half of the exclusion: ticking stock taking drops the partner mark and the chosen
// partner. Unticking leaves the partner controls alone and just refreshes the states.
void TBookItemWnd::CBStockTakingClick()
{
    if (FUpdating)
        return;
    if (CBStockTaking->isChecked()) {
        const QScopedValueRollback<bool> updating(FUpdating, true);
        PartnersFrame->SelectPartner(0);
        CBSelectedPartnerOnly->setChecked(false);
    }
    UpdateControlStates();
}

void TBookItemWnd::CBInvestmentClick()
{
    if (!FUpdating)
        UpdateControlStates();
}

// Ticking the box needs no consent, but unticking it may undo a payment link, so FLogic decides.
// The box is already clear when this runs, hence a refusal has to put the tick back. FUpdating is
// set before the call because FLogic may show a question, and it holds until the tick is restored.
void TBookItemWnd::CBCashAccountingClick()
{
    if (FUpdating || CBCashAccounting->isChecked())
        return;
    const QScopedValueRollback<bool> updating(FUpdating, true);
    if (!FLogic.CashAccountingUnchecked())
        CBCashAccounting->setChecked(true);
}

// Writes this single field, leaving the other typed values in the form; false tells the caller
// there was no entry to write to.
bool TBookItemWnd::WriteKsefNo(const QString& trimmed)
{
    if (!FItem)
        return false;
    FItem->KsefNo.SetAsString(trimmed);
    return true;
}

void TBookItemWnd::BProportionalTaxSettlementClick()
{
    // The settlement changes the entry itself, and the form is then refreshed piece by piece:
    // amount, VAT part and, if needed, account. A full reload would replace other values typed but
    // not yet stored.
    if (!FItem || !SettleProportionally || !SettleProportionally(*FItem, this))
        return;
    EAmount->setText(BookItemWndLogic::AmountText(FItem->Amount.GetValue()));
    VatRecordFrame->RefreshAfterSettlement();
    // An expense account already chosen is kept; any other one gives way to the purchase account
    // from the settings.
    if (!IsExpenseBookAccount(std::int32_t(BookAccountFrame->GetAccount())))
        BookAccountFrame->SetAccount(Settings().BookItemPurchaseAccount);
}

void TBookItemWnd::BSaveAsTemplateClick()
{
    if (ReadOnly() || !FItem || !SaveAsTemplate)
        return;
    // The template is made from the entry, not from the controls, so what was typed must be
    // written to the entry first.
    StoreEntry(false);
    SaveAsTemplate(*FItem, this);
}

void TBookItemWnd::BAddToEquipmentClick()
{
    if (ReadOnly() || !FItem || !AddToEquipment)
        return;
    // As with the template, the typed values must reach the entry before the handler reads it.
    StoreEntry(false);
    // The reload takes a new copy, so a later cancel returns to the state stored on the way and
    // not to the one from before it.
    if (AddToEquipment(*FItem, this))
        LoadFromItem(true);
}
