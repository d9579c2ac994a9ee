/*
 * Edits one equipment item in place, with a backup for undoing. LoadControls copies the item to
 * the backup and to the fields, StoreControls writes the fields into the item, and CancelEdits
 * puts the backup back. An accepted close goes through done, which keeps the window open unless
 * the inputs settle and StoreControls agrees. FItem has to be set before LoadControls, as the
 * loading, storing and restoring all work on it directly.
 */
#include "EquipmentRecordItemForm.h"

#include "EquipmentRecord.h"
#include "InputGuard.h"
#include "InputRule.h"
#include "MessageBoxes.h"
#include "NamedControls.h"
#include "NumberUtils.h"
#include "TDateFrame.h"
#include "UiServices.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <cstdint>
#include <limits>

using namespace Lgdataspace;
using namespace Qt::StringLiterals;

TEquipmentRecordItemWnd::TEquipmentRecordItemWnd(UiServices& ui, TCalendarWnd& calendar,
                                                 QWidget* parent)
    : TBaseForm(ui, parent), FUi(ui)
{
    setObjectName(u"EquipmentRecordItemWnd"_s);
    setWindowTitle(u"Składnik wyposażenia"_s);
    KeepEnterForFields();
    AcquisitionDateFrame = new TTDateFrame(ui, calendar, this);
    AcquisitionDateFrame->setObjectName(u"AcquisitionDateFrame"_s);
    AcquisitionDateFrame->SetClearVisible(true);
    EDocumentSeqNo = NamedEdit(this, u"EDocumentSeqNo"_s);
    // Positions are counted in a signed 32-bit number where the book numbers its entries.
    EBookItemPos =
        NamedWholeEdit(this, u"EBookItemPos"_s, std::numeric_limits<std::int32_t>::max());
    EBookItemPos->setAlignment(Qt::AlignCenter);
    EName = NamedEdit(this, u"EName"_s);
    EPrice = NamedAmountEdit(this, u"EPrice"_s);
    GuardAmountWithoutMinus(*EPrice);
    CBLiquidated = new QCheckBox(u"Wyposażenie zostało zlikwidowane (zbyte)"_s, this);
    CBLiquidated->setObjectName(u"CBLiquidated"_s);
    LLiquidationDate = new QLabel(u"Data likwidacji:"_s, this);
    LLiquidationDate->setObjectName(u"LLiquidationDate"_s);
    LiquidationDateFrame = new TTDateFrame(ui, calendar, this);
    LiquidationDateFrame->setObjectName(u"LiquidationDateFrame"_s);
    LiquidationDateFrame->SetClearVisible(true);
    for (TTDateFrame* frame : {AcquisitionDateFrame, LiquidationDateFrame}) {
        frame->setMinimumSize(140, 24);
        frame->SetEditable(true);
    }
    // A liquidation before the purchase cannot be: refused beside the field as it is typed.
    const auto year = [&ui] { return ui.Now().date().year(); };
    // The year and the purchase date are passed as functions, so the check can read their current
    // values instead of those at construction. With a purchase on 10 May, a liquidation on 9 May
    // is refused.
    FLiquidationCheck = DateNotBeforeCheck(
        DateInputCheck(year), year, [this] { return AcquisitionDateFrame->ShownDate(); },
        u"data nabycia"_s);
    // The caption is copied before the new check is attached and then set on the resulting guard,
    // so the field keeps the name it had.
    const QString caption = TInputGuard::Of(*LiquidationDateFrame->EDate)->Caption;
    TInputGuard& liquidation = TInputGuard::Attach(*LiquidationDateFrame->EDate, FLiquidationCheck);
    liquidation.Holds = TInputHolds::Date;
    liquidation.Caption = caption;
    LLiquidationReason = new QLabel(u"Powód likwidacji:"_s, this);
    LLiquidationReason->setObjectName(u"LLiquidationReason"_s);
    ELiquidationReason = NamedEdit(this, u"ELiquidationReason"_s);
    BOK = new QPushButton(u"Zapisz"_s, this);
    BOK->setObjectName(u"BOK"_s);
    BCancel = new QPushButton(u"Anuluj"_s, this);
    BCancel->setObjectName(u"BCancel"_s);

    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(u"Data nabycia:"_s, this), 0, 0);
    grid->addWidget(AcquisitionDateFrame, 0, 1);
    grid->addWidget(new QLabel(u"Nr dowodu nabycia:"_s, this), 1, 0);
    grid->addWidget(EDocumentSeqNo, 1, 1);
    grid->addWidget(new QLabel(u"Poz. w PKPiR:"_s, this), 1, 2);
    grid->addWidget(EBookItemPos, 1, 3);
    grid->addWidget(new QLabel(u"Nazwa wyposażenia:"_s, this), 2, 0);
    grid->addWidget(EName, 2, 1, 1, 3);
    grid->addWidget(new QLabel(u"Koszt nabycia:"_s, this), 3, 0);
    grid->addWidget(EPrice, 3, 1);
    grid->addWidget(CBLiquidated, 4, 0, 1, 4);
    grid->addWidget(LLiquidationDate, 5, 0);
    grid->addWidget(LiquidationDateFrame, 5, 1);
    grid->addWidget(LLiquidationReason, 6, 0);
    grid->addWidget(ELiquidationReason, 6, 1, 1, 3);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BOK);
    buttons->addWidget(BCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addStretch();
    layout->addLayout(buttons);
    resize(455, 285);

    connect(BOK, &QPushButton::clicked, this, &TEquipmentRecordItemWnd::BOKClick);
    connect(BCancel, &QPushButton::clicked, this, &TEquipmentRecordItemWnd::BCancelClick);
    // Qt emits clicked for the user's action but not for setChecked, so LoadControls has to update
    // the enabled state itself.
    connect(CBLiquidated, &QCheckBox::clicked, this, &TEquipmentRecordItemWnd::CBLiquidatedClick);
}

// Defined here, where the item's full type is known, because destroying the backup needs it.
TEquipmentRecordItemWnd::~TEquipmentRecordItemWnd() = default;

void TEquipmentRecordItemWnd::LoadControls()
{
    // Each load makes a fresh backup, taken before any field can change the item, so cancelling
    // goes back to the state at the latest load.
    FBackup = std::make_unique<TEquipmentRecordItem>();
    FBackup->Assign(*FItem);
    AcquisitionDateFrame->SetDate(FItem->AcquisitionDate.GetValue());
    EDocumentSeqNo->setText(FItem->DocumentSeqNo.GetValue());
    EBookItemPos->setText(QString::number(FItem->BookItemPos.GetValue()));
    EName->setText(FItem->Name.GetValue());
    EPrice->setText(CurrencyToText(FItem->Price.GetValue(), 2, true, false));
    CBLiquidated->setChecked(FItem->Liquidated.GetValue());
    LiquidationDateFrame->SetDate(FItem->LiquidationDate.GetValue());
    ELiquidationReason->setText(FItem->LiquidationReason.GetValue());
    // Comes last, because it reads the check box that was set just above.
    UpdateEnabledState();
}

void TEquipmentRecordItemWnd::UpdateEnabledState()
{
    const bool liquidated = CBLiquidated->isChecked();
    LLiquidationDate->setEnabled(liquidated);
    LiquidationDateFrame->SetEnabled(liquidated);
    LLiquidationReason->setEnabled(liquidated);
    ELiquidationReason->setEnabled(liquidated);
    // The position can be typed only while the item is tied to no book entry, which is a
    // BookItemId of 0. The pointer is tested first, so the method can also run with no item set.
    EBookItemPos->setEnabled(FItem && FItem->BookItemId.GetValue() == 0);
}

bool TEquipmentRecordItemWnd::StoreControls()
{
    // The check is repeated on saving because the purchase date may have changed since the
    // liquidation date was typed: 9 May is fine for a purchase on 1 May, but not once the purchase
    // is moved to 10 May. An item that is not liquidated skips it, as its disabled date is not
    // stored. A refusal returns before the first write, so the item is still unchanged.
    if (CBLiquidated->isChecked()) {
        if (const QString refusal = FLiquidationCheck(LiquidationDateFrame->EDate->text());
            !refusal.isEmpty()) {
            ErrorMsg(FUi, u"Nie zapisano: pole „Data likwidacji” – "_s + refusal);
            LiquidationDateFrame->EDate->setFocus();
            return false;
        }
    }
    FItem->AcquisitionDate.SetValue(AcquisitionDateFrame->TakenDate());
    FItem->DocumentSeqNo.SetAsString(EDocumentSeqNo->text().trimmed());
    FItem->BookItemPos.SetValue(TakenWhole<std::uint32_t>(GuardOf(*EBookItemPos)));
    FItem->Name.SetAsString(EName->text().trimmed());
    FItem->Price.SetValue(TakenAmount(GuardOf(*EPrice)));
    FItem->Liquidated.SetValue(CBLiquidated->isChecked());
    // With the box cleared, the date and the reason already in the item stay there; the exports go
    // by the Liquidated mark and write n/d for both.
    if (FItem->Liquidated.GetValue()) {
        FItem->LiquidationDate.SetValue(LiquidationDateFrame->TakenDate());
        FItem->LiquidationReason.SetAsString(ELiquidationReason->text().trimmed());
    }
    // The questions read the values just stored, which are trimmed, so a field of spaces counts as
    // empty. They come one after another, and the first one declined keeps the window open. The
    // item then already holds the new values, which the next save overwrites and CancelEdits
    // undoes.
    if (FItem->DocumentSeqNo.GetValue().isEmpty() &&
        !ConfirmDoubtfulMsg(FUi, u"Nie podano numeru dowodu nabycia. Na pewno kontynuować z "
                                 u"niekompletnymi danymi?"_s))
        return false;
    if (FItem->Name.GetValue().isEmpty() &&
        !ConfirmDoubtfulMsg(FUi, u"Nie podano nazwy wyposażenia. Na pewno kontynuować z "
                                 u"niekompletnymi danymi?"_s))
        return false;
    // One question covers a missing date, a missing reason or both; 0.0 is the empty date.
    if (FItem->Liquidated.GetValue() &&
        (FItem->LiquidationDate.GetValue() == 0.0 ||
         FItem->LiquidationReason.GetValue().isEmpty()) &&
        !ConfirmDoubtfulMsg(FUi, u"Jeżeli wyposażenie uległo likwidacji (zbyciu) powinna zostać "
                                 u"podana data i przyczyna likwidacji (zbycia). Na pewno "
                                 u"kontynuować z niekompletnymi danymi?"_s))
        return false;
    return true;
}

// Qt's accept and reject also end in done, so an accepted close that does not come from the button
// meets the same checks.
void TEquipmentRecordItemWnd::done(int result)
{
    if (result == QDialog::Accepted) {
        // The order matters: StoreControls takes its values from the input guards, so the fields
        // have to be settled first. If they are not, nothing is stored.
        if (!SettleInputs(*this, FUi, TStoppedAction::Save) || !StoreControls())
            return;
    }
    TBaseForm::done(result);
}

void TEquipmentRecordItemWnd::CancelEdits()
{
    // The backup is dropped after use, so a second call does nothing, and neither does a call
    // before any load.
    if (!FBackup)
        return;
    // Copies the old values into the same object, so pointers to the item held elsewhere stay
    // valid.
    FItem->Assign(*FBackup);
    FBackup.reset();
}

void TEquipmentRecordItemWnd::BOKClick()
{
    done(QDialog::Accepted);
}

void TEquipmentRecordItemWnd::BCancelClick()
{
    done(QDialog::Rejected);
}

void TEquipmentRecordItemWnd::CBLiquidatedClick()
{
    UpdateEnabledState();
}

void TEquipmentRecordItemWnd::showEvent(QShowEvent* event)
{
    TBaseForm::showEvent(event);
    // Each showing starts at the document number instead of the field that had the focus last
    // time.
    if (EDocumentSeqNo->isEnabled())
        EDocumentSeqNo->setFocus();
}
