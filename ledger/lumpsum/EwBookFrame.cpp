/*
 * Lets the user edit the settings of one lump-sum record: its period, the opening amounts for a
 * year begun outside the program, the default rate and the VAT choice. LoadControls copies the
 * record's values into the controls and StoreControls collects them again; both pass through
 * EwBookSettingsValues and do nothing without a Book. InputError is the check to make before
 * storing. Which controls are enabled is decided in UpdateControlStates, from whether the record
 * is new and whether the year continues an earlier one.
 */
#include "EwBookFrame.h"

#include "DefaultEwRateFrame.h"
#include "EwBookSettings.h"
#include "WholeNumberBox.h"

#include "BookFrame.h"
#include "BookSettings.h"

#include "EwBook.h"
#include "InputGuard.h"
#include "NamedControls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;
using namespace Lgdataspace;

namespace {

// The range offered for the year; LoadControls widens it when a stored record lies outside.
constexpr int kFirstYear = 2026;
constexpr int kLastYear = 2100;

} // namespace

TEwBookFrame::TEwBookFrame(QWidget* parent) : BookPeriodFrame(parent)
{
    setObjectName(u"EwBookFrame"_s);
    auto* layout = new QVBoxLayout(this);
    AddPeriodControls(*layout, kFirstYear, kLastYear,
                      u"Ewidencja prowadzona jest od początku działalności firmy w danym roku"_s,
                      u"W tym roku ewidencja była już prowadzona wcześniej poza programem, użyj "
                      u"następujących wartości początkowych:"_s);

    auto* openings = new QGridLayout;
    // Puts a label and its field in one row and makes the field the label's buddy, so a shortcut
    // in the label would focus the field.
    auto addRow = [&](int row, QLabel* label, QLineEdit* edit) {
        label->setBuddy(edit);
        openings->addWidget(label, row, 0);
        openings->addWidget(edit, row, 1);
    };
    // The header fixes both arrays at nine elements, so they must grow together with
    // kLumpSumRateCount.
    for (std::size_t i = 0; i < kLumpSumRateCount; ++i) {
        const double rate = kLumpSumRates[i];
        const QString name = LumpSumAmountEditName(rate);
        AmountLabels[i] = new QLabel(u"Kwota %1%:"_s.arg(LumpSumRateLabel(rate)), this);
        // The label takes the field's name with its first character replaced by L.
        AmountLabels[i]->setObjectName(u"L"_s + name.mid(1));
        AmountEdits[i] = NamedAmountEdit(this, name);
        GuardAmountWithoutMinus(*AmountEdits[i]);
        addRow(int(i), AmountLabels[i], AmountEdits[i]);
    }
    LInitialSkipFromHealth = new QLabel(u"Wykluczenie z podstawy składki zdrowotnej:"_s, this);
    LInitialSkipFromHealth->setObjectName(u"LInitialSkipFromHealth"_s);
    EInitialSkipFromHealth = NamedAmountEdit(this, u"EInitialSkipFromHealth"_s);
    GuardAmountWithoutMinus(*EInitialSkipFromHealth);
    // The rates fill rows 0 to 8, so this field lands in row 9 and the item number in row 10.
    addRow(int(kLumpSumRateCount), LInitialSkipFromHealth, EInitialSkipFromHealth);
    LInitialItemPos = new QLabel(u"Początkowy numer porządkowy:"_s, this);
    LInitialItemPos->setObjectName(u"LInitialItemPos"_s);
    EInitialItemPos = NewInitialItemPosEdit(this, u"EInitialItemPos"_s);
    EInitialItemPos->setText(u"1"_s);
    EInitialItemPos->setAlignment(Qt::AlignHCenter);
    addRow(int(kLumpSumRateCount) + 1, LInitialItemPos, EInitialItemPos);
    layout->addLayout(openings);

    auto* rateRow = new QHBoxLayout;
    auto* rateLabel = new QLabel(u"Domyślna stawka dla księgowań automatycznych:"_s, this);
    rateLabel->setObjectName(u"LDefaultEwRate"_s);
    DefaultEwRateFrame = new TDefaultEwRateFrame(this);
    rateRow->addWidget(rateLabel);
    rateRow->addWidget(DefaultEwRateFrame);
    layout->addLayout(rateRow);
    CBVatTaxable = new QCheckBox(u"Łącznie z ewidencją prowadź również rozliczenie VAT"_s, this);
    CBVatTaxable->setObjectName(u"CBVatTaxable"_s);
    CBVatTaxable->setChecked(true);
    layout->addWidget(CBVatTaxable);
    layout->addStretch(1);
    // Both buttons lead to the same handler, as either click changes whether the opening fields
    // apply.
    for (QRadioButton* b : {RBNoExternalPredecessor, RBHasExternalPredecessor})
        connect(b, &QRadioButton::clicked, this, &TEwBookFrame::RBHasExternalPredecessorClick);
}

void TEwBookFrame::RBHasExternalPredecessorClick()
{
    UpdateControlStates();
}

void TEwBookFrame::UpdateControlStates()
{
    // An id of 0 marks a record not stored yet. Without a Book the first argument is false, as for
    // a stored record.
    const BookSettingsEnabled enabled =
        BookSettingsEnabledFor(Book && Book->Id() == 0, RBHasExternalPredecessor->isChecked());
    SetPeriodEnabled(enabled.Period);
    for (std::size_t i = 0; i < kLumpSumRateCount; ++i) {
        AmountLabels[i]->setEnabled(enabled.Openings);
        AmountEdits[i]->setEnabled(enabled.Openings);
    }
    for (QWidget* w :
         {static_cast<QWidget*>(LInitialSkipFromHealth),
          static_cast<QWidget*>(EInitialSkipFromHealth), static_cast<QWidget*>(LInitialItemPos),
          static_cast<QWidget*>(EInitialItemPos)})
        w->setEnabled(enabled.Openings);
}

void TEwBookFrame::LoadControls()
{
    if (!Book)
        return;
    const EwBookSettingsValues v = LoadEwBookSettings(*Book);
    // A stored record of a year outside the picker's range still shows its own year.
    UDYear->setRange(std::min(kFirstYear, v.Year), std::max(kLastYear, v.Year));
    // A spin box clamps its value to the range, so the range has to be set first. For a record of
    // 2024 it becomes 2024 to 2100; setting the value earlier would turn 2024 into 2026.
    UDYear->setValue(v.Year);
    // Months count from 1 and the list from 0, so March is index 2; StoreControls adds the 1 back.
    CBFirstMonth->setCurrentIndex(v.FirstMonth - 1);
    RBNoExternalPredecessor->setChecked(!v.Continues);
    RBHasExternalPredecessor->setChecked(v.Continues);
    for (std::size_t i = 0; i < kLumpSumRateCount; ++i)
        AmountEdits[i]->setText(v.Amounts[i]);
    EInitialSkipFromHealth->setText(v.SkipFromHealth);
    EInitialItemPos->setText(v.InitialItemPos);
    DefaultEwRateFrame->SetRate(v.DefaultRate);
    CBVatTaxable->setChecked(v.VatTaxable);
    // Needed here because setChecked does not emit clicked, so the radio buttons' handler has not
    // run.
    UpdateControlStates();
}

QString TEwBookFrame::InputError() const
{
    // The item number is judged together with the chosen start, from the text its input guard
    // yields, the same text StoreControls saves.
    return InitialItemPosError(RBHasExternalPredecessor->isChecked(),
                               TakenText(GuardOf(*EInitialItemPos)));
}

// Does not validate; a caller should store only when InputError is empty.
void TEwBookFrame::StoreControls()
{
    if (!Book)
        return;
    EwBookSettingsValues v;
    v.Year = TakenValue(*UDYear);
    v.FirstMonth = CBFirstMonth->currentIndex() + 1;
    v.Continues = RBHasExternalPredecessor->isChecked();
    // Amounts are read whether or not their fields are enabled, so texts typed before the user
    // switched back to a fresh start are passed on together with Continues = false.
    for (std::size_t i = 0; i < kLumpSumRateCount; ++i)
        v.Amounts[i] = TakenText(GuardOf(*AmountEdits[i]));
    v.SkipFromHealth = TakenText(GuardOf(*EInitialSkipFromHealth));
    v.InitialItemPos = TakenText(GuardOf(*EInitialItemPos));
    v.DefaultRate = DefaultEwRateFrame->GetRate();
    v.VatTaxable = CBVatTaxable->isChecked();
    SaveEwBookSettings(v, *Book);
}
