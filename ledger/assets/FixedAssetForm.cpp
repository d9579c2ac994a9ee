/*
 * Edits one fixed asset on three tabs: its description, the depreciation settings and the plan by
 * years and months. ShowObject copies the asset into the controls and WriteControls copies them
 * back. Changes are stored in the asset while the window is still open, so that the worked-out
 * figures can follow them; on any end but "Zapisz" the base restores the backup. FLoading is true
 * while ShowObject fills the controls and keeps the change handlers from storing them half filled.
 * Years are added, deleted and recalculated through DepreciationPlan, after which the list of
 * years or the months frame is refreshed.
 */
#include "FixedAssetForm.h"

#include "DepreciationFrequencyFrm.h"
#include "DepreciationModeFrm.h"
#include "DepreciationMonthsFrm.h"
#include "DepreciationPlan.h"
#include "FirstDepreciationYearForm.h"
#include "FixedAsset.h"
#include "FixedAssetPrintSettingsForm.h"
#include "FixedAssetScript.h"
#include "InputGuard.h"
#include "NamedControls.h"
#include "NextDepreciationYearForm.h"
#include "NumberUtils.h"
#include "RecalculateDepreciationForm.h"
#include "SmartListView.h"
#include "StringList.h"
#include "TDateFrame.h"
#include "UiServices.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <span>

using namespace Lgdataspace;
using namespace Qt::StringLiterals;

namespace {

// The rate and its multiplier hold four decimals, as they are stored.
constexpr int kRateDecimals = 4;

QString AmountText(Currency amount)
{
    return CurrencyToText(amount, 2, true, false);
}

QString RateText(double value)
{
    return FloatToText(value, kRateDecimals, true, false);
}

// The value the guard took from the field, not its raw text, so a refused text does not reach the
// asset. The edit must have a guard: the fields of kEnteredAmounts do, the read-only ones are made
// as plain edits.
Currency AmountOf(const QLineEdit& edit)
{
    return TakenAmount(GuardOf(edit));
}

double TakenRate(const QLineEdit& edit)
{
    return TakenNumber(GuardOf(edit));
}

QLineEdit* NewEdit(QWidget* parent, const QString& name, Qt::Alignment alignment = Qt::AlignLeft)
{
    auto* edit = NamedEdit(parent, name);
    edit->setAlignment(alignment);
    return edit;
}

TTDateFrame* NewDateFrame(UiServices& ui, TCalendarWnd& calendar, QWidget* tab, const QString& name)
{
    auto* frame = new TTDateFrame(ui, calendar, tab);
    frame->setObjectName(name);
    frame->setMinimumSize(140, 24);
    frame->SetEditable(true);
    return frame;
}

using Wnd = TFixedAssetWnd;

// The controls the pages build from data, in the order they are made (the tab order).
struct CaptionedEdit
{
    const char16_t* Caption;
    QLineEdit* Wnd::*Edit;
    const char16_t* Name;
    Qt::AlignmentFlag Alignment;
};
constexpr CaptionedEdit kDescriptionEdits[] = {
    {u"Nazwa / opis środka trwałego:", &Wnd::EName, u"EName", Qt::AlignLeft},
    {u"Symbol KŚT:", &Wnd::ESymbol, u"ESymbol", Qt::AlignCenter},
    {u"Dokument nabycia:", &Wnd::EDocument, u"EDocument", Qt::AlignLeft},
};

struct CaptionedDate
{
    const char16_t* Caption;
    TTDateFrame* Wnd::*Frame;
    const char16_t* Name;
};
constexpr CaptionedDate kAssetDates[] = {
    {u"Data nabycia:", &Wnd::AcquisitionDateFrame, u"AcquisitionDateFrame"},
    {u"Przyjęto do używania:", &Wnd::UseDateFrame, u"UseDateFrame"},
    {u"Wprowadzono do ewidencji:", &Wnd::RegistrationDateFrame, u"RegistrationDateFrame"},
};

// The right-aligned edits of the depreciation settings: what the user enters, then (after the
// first write-off date) what the window works out.
struct AmountEdit
{
    QLineEdit* Wnd::*Edit;
    const char16_t* Name;
    bool Rate = false;         // a number of kRateDecimals, else an amount
    bool WithoutMinus = false; // an amount that cannot be negative
    bool OfAWhole = false;     // a rate of the whole value: 0 to 100 %
};
// The flags go by position: Rate, WithoutMinus, OfAWhole. The yearly rate, with true, false, true,
// is a number held to 0 to 100 %; the multiplier is a number without that limit. The other four
// are amounts that refuse a minus.
constexpr AmountEdit kEnteredAmounts[] = {
    {&Wnd::EDepreciationRate, u"EDepreciationRate", true, false, true},
    {&Wnd::EDepreciationMultiplier, u"EDepreciationMultiplier", true},
    {&Wnd::EInitialValue, u"EInitialValue", false, true},
    {&Wnd::EUpdatedInitialValue, u"EUpdatedInitialValue", false, true},
    {&Wnd::EImprovementValue, u"EImprovementValue", false, true},
    {&Wnd::EPreviousDepreciation, u"EPreviousDepreciation", false, true},
};
constexpr AmountEdit kWorkedOutAmounts[] = {
    {&Wnd::ETotalBookedDepreciation, u"ETotalBookedDepreciation"},
    {&Wnd::EPendingDepreciationAmount, u"EPendingDepreciationAmount"},
};

// The labels of the settings the window enables and disables.
struct KeptLabel
{
    QLabel* Wnd::*Label;
    const char16_t* Name;
    const char16_t* Text;
};
constexpr KeptLabel kSettingsLabels[] = {
    {&Wnd::LDepreciationRate, u"LDepreciationRate", u"Stawka roczna (%):"},
    {&Wnd::LDepreciationMultiplier, u"LDepreciationMultiplier", u"Mnożnik stawki:"},
    {&Wnd::LPreviousDepreciation, u"LPreviousDepreciation",
     u"Wartość umorzenia dokonanego przed wprowadzeniem do tej ewidencji:"},
};

// A row of the settings' grid: its label and the controls of the second and third column.
struct SettingsRow
{
    QLabel* Label;
    QWidget* Value;
    QWidget* Second = nullptr;
};

} // namespace

TFixedAssetWnd::TFixedAssetWnd(UiServices& ui, PrintingServices& printing, TCalendarWnd& calendar,
                               FixedAssetDialogs dialogs, QWidget* parent)
    : TEmbeddedObjectBaseWnd(ui, printing, parent), FDialogs(dialogs), FLogic(ui)
{
    setObjectName(u"FixedAssetWnd"_s);
    setWindowTitle(u"Środek trwały"_s);
    // The pages have to be built before the connections below, since the Build methods set the
    // pointers to the controls. They are made without a parent and get one when addTab takes them
    // over.
    PageControl = new QTabWidget(this);
    PageControl->setObjectName(u"PageControl"_s);
    PageControl->addTab(BuildAssetPage(ui, calendar), u"Środek trwały"_s);
    PageControl->addTab(BuildSettingsPage(ui, calendar), u"Ustawienia amortyzacji"_s);
    PageControl->addTab(BuildPlanPage(ui), u"Rozliczenie amortyzacji"_s);

    auto* bottom = new QHBoxLayout;
    AddPrintoutButtons(this, *bottom, u"Drukuj"_s, {BPrinter, BPreview, BPrint, BPdf});
    BOK = NamedButton(this, u"BOK"_s, u"Zapisz"_s);
    BCancel = NamedButton(this, u"BCancel"_s, u"Anuluj"_s);
    bottom->addStretch();
    bottom->addWidget(BOK);
    bottom->addWidget(BCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(PageControl, 1);
    layout->addLayout(bottom);
    resize(640, 520);

    // textEdited comes from the user's editing, not from setText, so ShowObject can rewrite these
    // fields without starting another store. The same goes for clicked on the check box and
    // activated on the list of years: setChecked and setCurrentIndex do not emit them.
    for (QLineEdit* e : {EInitialValue, EUpdatedInitialValue, EImprovementValue,
                         EPreviousDepreciation, EDepreciationRate, EDepreciationMultiplier})
        connect(e, &QLineEdit::textEdited, this, [this] { ValuesChanged(); });
    connect(CBLiquidated, &QCheckBox::clicked, this, [this] { ValuesChanged(); });
    // One handler serves both dates, because the first write-off follows them together. The
    // acquisition and liquidation dates get no handler here; they reach the asset the next time
    // WriteControls runs.
    UseDateFrame->OnChange =
        RegistrationDateFrame->OnChange = [this](TTDateFrame*) { UseDatesChanged(); };
    DepreciationModeFrame->OnChange = [this](TStaticDictionaryListFrame*) {
        DepreciationModeChanged();
    };
    DepreciationFrequencyFrame->OnChange = [this](TStaticDictionaryListFrame*) { ValuesChanged(); };
    DepreciationMonthsFrame->OnObjectValueChanged = [this](TObjectsFrame*, TBasicDataObject&, int) {
        ValuesChanged();
    };
    connect(DepreciationMonthsFrame->BRecalculate, &QPushButton::clicked, this,
            &TFixedAssetWnd::BRecalculateClick);
    connect(CBDepreciationYears, &QComboBox::activated, this,
            &TFixedAssetWnd::CBDepreciationYearsSelect);
    connect(BAddNextDepreciationYear, &QPushButton::clicked, this,
            &TFixedAssetWnd::BAddNextDepreciationYearClick);
    connect(BDeleteDepreciationYear, &QPushButton::clicked, this,
            &TFixedAssetWnd::BDeleteDepreciationYearClick);
    connect(BCalculator, &QPushButton::clicked, this, [this] {
        if (RunCalculator)
            RunCalculator();
    });
    connect(BPrinter, &QPushButton::clicked, this, [this] { PrinterSetup(); });
    connect(BPreview, &QPushButton::clicked, this,
            [this] { PrintClick(&TEmbeddedObjectBaseWnd::Preview); });
    connect(BPrint, &QPushButton::clicked, this,
            [this] { PrintClick(&TEmbeddedObjectBaseWnd::Print); });
    connect(BPdf, &QPushButton::clicked, this,
            [this] { PrintClick(&TEmbeddedObjectBaseWnd::SaveAsPDF); });
    connect(BOK, &QPushButton::clicked, this, [this] { done(QDialog::Accepted); });
    connect(BCancel, &QPushButton::clicked, this, [this] { done(QDialog::Rejected); });
}

QWidget* TFixedAssetWnd::BuildAssetPage(UiServices& ui, TCalendarWnd& calendar)
{
    auto* tsAsset = new QWidget;
    tsAsset->setObjectName(u"TSAsset"_s);
    auto* assetForm = new QFormLayout(tsAsset);
    for (const CaptionedEdit& row : kDescriptionEdits) {
        QLineEdit* edit = NewEdit(tsAsset, QString::fromUtf16(row.Name), row.Alignment);
        this->*row.Edit = edit;
        assetForm->addRow(QString::fromUtf16(row.Caption), edit);
    }
    for (const CaptionedDate& row : kAssetDates) {
        TTDateFrame* frame = NewDateFrame(ui, calendar, tsAsset, QString::fromUtf16(row.Name));
        this->*row.Frame = frame;
        assetForm->addRow(QString::fromUtf16(row.Caption), frame);
    }
    CBLiquidated = NewNamed<QCheckBox>(u"CBLiquidated"_s,
                                       u"Środek trwały został zlikwidowany (zbyty)"_s, tsAsset);
    assetForm->addRow(CBLiquidated);
    LLiquidationDate = NamedLabel(tsAsset, u"LLiquidationDate"_s, u"Data likwidacji:"_s);
    LiquidationDateFrame = NewDateFrame(ui, calendar, tsAsset, u"LiquidationDateFrame"_s);
    LiquidationDateFrame->SetClearVisible(true);
    assetForm->addRow(LLiquidationDate, LiquidationDateFrame);
    LLiquidationReason = NamedLabel(tsAsset, u"LLiquidationReason"_s, u"Powód likwidacji:"_s);
    ELiquidationReason = NewEdit(tsAsset, u"ELiquidationReason"_s);
    assetForm->addRow(LLiquidationReason, ELiquidationReason);
    return tsAsset;
}

QWidget* TFixedAssetWnd::BuildSettingsPage(UiServices& ui, TCalendarWnd& calendar)
{
    auto* tsParams = new QWidget;
    tsParams->setObjectName(u"TSDepreciationParams"_s);
    DepreciationModeFrame = new TDepreciationModeFrame(tsParams);
    DepreciationFrequencyFrame = new TDepreciationFrequencyFrame(tsParams);
    for (QWidget* w :
         std::initializer_list<QWidget*>{DepreciationModeFrame, DepreciationFrequencyFrame})
        w->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    for (const KeptLabel& label : kSettingsLabels)
        this->*label.Label =
            NamedLabel(tsParams, QString::fromUtf16(label.Name), QString::fromUtf16(label.Text));
    LPreviousDepreciation->setWordWrap(true);
    // Makes the fields of one table. It runs twice, with the date of the first write-off made in
    // between, because the order of creation is the tab order: entered amounts, date, worked-out
    // amounts.
    const auto amounts = [this, tsParams](std::span<const AmountEdit> edits, bool readOnly) {
        for (const AmountEdit& amount : edits) {
            const QString name = QString::fromUtf16(amount.Name);
            QLineEdit* edit = readOnly      ? NewEdit(tsParams, name, Qt::AlignRight)
                              : amount.Rate ? NamedNumberEdit(tsParams, name, kRateDecimals)
                                            : NamedAmountEdit(tsParams, name);
            if (amount.WithoutMinus)
                GuardAmountWithoutMinus(*edit);
            if (amount.OfAWhole)
                GuardWholePercent(*edit, kRateDecimals);
            edit->setReadOnly(readOnly);
            this->*amount.Edit = edit;
        }
    };
    amounts(kEnteredAmounts, false);
    DepreciationStartFrame = NewDateFrame(ui, calendar, tsParams, u"DepreciationStartFrame"_s);
    amounts(kWorkedOutAmounts, true);
    // Second on its row, beside the initial value: named by its own half of the row's caption.
    TInputGuard::Of(*EUpdatedInitialValue)->Caption = u"Wartość zaktualizowana"_s;
    BCalculator = NamedButton(tsParams, u"BCalculator"_s, u"Kalkulator amortyzacji..."_s);

    const auto caption = [tsParams](const QString& text) { return new QLabel(text, tsParams); };
    // Comes after the controls are made, as the rows copy their pointers at this moment.
    const SettingsRow rows[] = {
        {caption(u"Sposób i częstotliwość rozliczania:"_s), DepreciationModeFrame,
         DepreciationFrequencyFrame},
        {LDepreciationRate, EDepreciationRate},
        {LDepreciationMultiplier, EDepreciationMultiplier},
        {caption(u"Wartość początkowa / wartość zaktualizowana:"_s), EInitialValue,
         EUpdatedInitialValue},
        {caption(u"Wartość ulepszenia zwiększająca wartość początkową:"_s), EImprovementValue},
        {LPreviousDepreciation, EPreviousDepreciation},
        {caption(u"Data pierwszego odpisu:"_s), DepreciationStartFrame},
        {caption(u"Całkowita wartość dotychczasowego umorzenia:"_s), ETotalBookedDepreciation},
        {caption(u"Pozostało do umorzenia:"_s), EPendingDepreciationAmount},
        {nullptr, nullptr, BCalculator},
    };
    auto* params = new QGridLayout(tsParams);
    // The row number moves on even where cells stay empty. The ten lines take rows 0 to 9, with
    // the calculator button alone in column 2 of row 9; the stretch goes to the empty row 10,
    // which takes the spare height and keeps the fields at the top.
    int row = 0;
    for (const SettingsRow& line : rows) {
        if (line.Label)
            params->addWidget(line.Label, row, 0);
        if (line.Value)
            params->addWidget(line.Value, row, 1);
        if (line.Second)
            params->addWidget(line.Second, row, 2);
        ++row;
    }
    params->setRowStretch(row, 1);
    return tsParams;
}

QWidget* TFixedAssetWnd::BuildPlanPage(UiServices& ui)
{
    auto* tsPlan = new QWidget;
    tsPlan->setObjectName(u"TSDepreciationAccounting"_s);
    CBDepreciationYears = NewNamed<QComboBox>(u"CBDepreciationYears"_s, tsPlan);
    BAddNextDepreciationYear =
        NamedButton(tsPlan, u"BAddNextDepreciationYear"_s, u"Dodaj kolejny rok..."_s);
    BDeleteDepreciationYear =
        NamedButton(tsPlan, u"BDeleteDepreciationYear"_s, u"Usuń wybrany rok..."_s);
    LDepreciationMonths =
        NamedLabel(tsPlan, u"LDepreciationMonths"_s, u"Umorzenia w wybranym roku:"_s);
    DepreciationMonthsFrame = new TDepreciationMonthsFrame(ui, tsPlan);
    auto* years = new QHBoxLayout;
    years->addWidget(new QLabel(u"Lata amortyzacji:"_s, tsPlan));
    years->addWidget(CBDepreciationYears, 1);
    years->addWidget(BAddNextDepreciationYear);
    years->addWidget(BDeleteDepreciationYear);
    auto* plan = new QVBoxLayout(tsPlan);
    plan->addLayout(years);
    plan->addWidget(LDepreciationMonths);
    plan->addWidget(DepreciationMonthsFrame, 1);
    return tsPlan;
}

// With full the text is written whatever the state of the field. Without it, a user typing in
// EInitialValue keeps the text and the cursor while the other amounts are redrawn. A field without
// a guard counts as having nothing refused.
void TFixedAssetWnd::SetText(QLineEdit* edit, const QString& text, bool full)
{
    // Neither the field being typed in nor one holding a refused text is written over.
    const TInputGuard* guard = TInputGuard::Of(*edit);
    if (full || (!edit->hasFocus() && (!guard || guard->Refusal().isEmpty())))
        edit->setText(text);
}

// With full it also overwrites the field being typed in, refills the years and goes to the first
// tab. Without it the call is a redraw after a change, which leaves the list of years, the months
// and the current tab alone. An object of another type makes FAsset null and leaves the controls
// as they were.
void TFixedAssetWnd::ShowObject(bool full)
{
    FAsset = dynamic_cast<TFixedAsset*>(Object);
    if (!FAsset)
        return;
    // Setting a frame's value can call its OnChange. Without the flag the handler would store
    // controls that still show earlier values over the asset being read.
    FLoading = true;
    EName->setText(FAsset->Name.GetValue());
    ESymbol->setText(FAsset->Symbol.GetValue());
    AcquisitionDateFrame->SetDate(FAsset->AcquisitionDate.GetValue());
    EDocument->setText(FAsset->AcquisitionDocument.GetValue());
    UseDateFrame->SetDate(FAsset->UseDate.GetValue());
    SetText(EInitialValue, AmountText(FAsset->InitialValue.GetValue()), full);
    SetText(EUpdatedInitialValue,
            FAsset->UpdatedInitialValue.GetValue() != Currency()
                ? AmountText(FAsset->UpdatedInitialValue.GetValue())
                : QString(),
            full);
    SetText(EImprovementValue, AmountText(FAsset->ImprovementValue.GetValue()), full);
    RegistrationDateFrame->SetDate(FAsset->RegistrationDate.GetValue());
    CBLiquidated->setChecked(FAsset->Liquidated.GetValue());
    LiquidationDateFrame->SetDate(FAsset->LiquidationDate.GetValue());
    ELiquidationReason->setText(FAsset->LiquidationReason.GetValue());
    DepreciationModeFrame->SetDepreciationMode(int(FAsset->DepreciationMode.GetValue()));
    DepreciationFrequencyFrame->SetDepreciationFrequency(
        int(FAsset->DepreciationFrequency.GetValue()));
    // The asset holds the rate as a fraction and the field shows percent: 0.2 is shown as 20, and
    // WriteControls divides by 100 to get 0.2 back. The multiplier is not scaled.
    SetText(EDepreciationRate, RateText(FAsset->DepreciationRate.GetValue() * 100), full);
    SetText(EDepreciationMultiplier, RateText(FAsset->DepreciationMultiplier.GetValue()), full);
    DepreciationStartFrame->SetDate(FAsset->DepreciationStart.GetValue());
    SetText(EPreviousDepreciation, AmountText(FAsset->PreviousDepreciation.GetValue()), full);
    ETotalBookedDepreciation->setText(AmountText(FAsset->GetTotalDepreciation()));
    EPendingDepreciationAmount->setText(AmountText(FAsset->GetRemainingValue()));
    // The years come before the months, since filling them selects the last year and the months
    // shown are those of the selected one.
    if (full) {
        FillDepreciationYears();
        ShowSelectedYearMonths();
        PageControl->setCurrentIndex(0);
    }
    FLoading = false;
    UpdateEnabledState();
}

// Returns whether saving may go on. The values are copied in either case: validate adds the
// question about incomplete data, and a refusal there does not take the stored values back. With
// validate false, or with no asset, the result is true.
bool TFixedAssetWnd::WriteControls(bool validate)
{
    if (!FAsset)
        return true;
    FAsset->Name.SetAsString(EName->text().trimmed());
    FAsset->Symbol.SetAsString(ESymbol->text().trimmed());
    FAsset->AcquisitionDate.SetValue(AcquisitionDateFrame->TakenDate());
    FAsset->AcquisitionDocument.SetAsString(EDocument->text().trimmed());
    FAsset->UseDate.SetValue(UseDateFrame->TakenDate());
    FAsset->InitialValue.SetValue(AmountOf(*EInitialValue));
    FAsset->UpdatedInitialValue.SetValue(AmountOf(*EUpdatedInitialValue));
    FAsset->ImprovementValue.SetValue(AmountOf(*EImprovementValue));
    FAsset->RegistrationDate.SetValue(RegistrationDateFrame->TakenDate());
    FAsset->Liquidated.SetValue(CBLiquidated->isChecked());
    FAsset->LiquidationDate.SetValue(LiquidationDateFrame->TakenDate());
    FAsset->LiquidationReason.SetAsString(ELiquidationReason->text().trimmed());
    FAsset->DepreciationMode.SetValue(std::uint32_t(DepreciationModeFrame->GetDepreciationMode()));
    FAsset->DepreciationFrequency.SetValue(
        std::uint32_t(DepreciationFrequencyFrame->GetDepreciationFrequency()));
    FAsset->DepreciationRate.SetValue(TakenRate(*EDepreciationRate) / 100);
    FAsset->DepreciationMultiplier.SetValue(TakenRate(*EDepreciationMultiplier));
    FAsset->DepreciationStart.SetValue(DepreciationStartFrame->TakenDate());
    FAsset->PreviousDepreciation.SetValue(AmountOf(*EPreviousDepreciation));
    // The months are stored before the check, so that ConfirmIncompleteData gets the asset with
    // its plan up to date.
    DepreciationMonthsFrame->StoreAll(validate);
    return !validate || FLogic.ConfirmIncompleteData(*FAsset);
}

void TFixedAssetWnd::UseDatesChanged()
{
    if (FLoading || !FAsset)
        return;
    // Only the dates and the first write-off are stored: a full store and reload would rewrite
    // the date field the user is typing in.
    const FixedAssetFormLogic::UseDates before{FAsset->UseDate.GetValue(),
                                               FAsset->RegistrationDate.GetValue()};
    // The earlier pair of dates has to be read from the asset ahead of the SetValue calls below,
    // as FollowDates needs both pairs to work out the first write-off.
    const FixedAssetFormLogic::UseDates after{UseDateFrame->TakenDate(),
                                              RegistrationDateFrame->TakenDate()};
    const TDateTime firstWriteOff = DepreciationStartFrame->TakenDate();
    const TDateTime start = FixedAssetFormLogic::FollowDates(firstWriteOff, before, after);
    FAsset->UseDate.SetValue(after.Use);
    FAsset->RegistrationDate.SetValue(after.Registration);
    FAsset->DepreciationStart.SetValue(start);
    // The frame is rewritten only when the date has moved, so an unchanged one keeps what the user
    // has in it. No OnChange is set on this frame, hence no second round.
    if (start != firstWriteOff)
        DepreciationStartFrame->SetDate(start);
}

void TFixedAssetWnd::MakePrintScript(TStringList& script)
{
    TFixedAssetScript card;
    card.Asset = FAsset;
    card.Year = FDialogs.PrintSettings.GetScheduleYear();
    card.MakeInto(script);
}

// Runs the action only when the print settings are accepted; MakePrintScript then takes the
// schedule year from that dialog. The buttons pass members of the base class, which convert to
// pointers to members of this one. The popup scope lasts until the action has ended.
void TFixedAssetWnd::PrintClick(void (TFixedAssetWnd::*action)())
{
    const TDynamicPopupScope popup(FDialogs.PrintSettings, this);
    if (Ui().RunModal(FDialogs.PrintSettings) == QDialog::Accepted)
        (this->*action)();
}

void TFixedAssetWnd::done(int result)
{
    // The order matters: the fields are settled first, then ApplyControls stores them and asks
    // about incomplete data. If either fails, the window stays open and nothing below runs. Cancel
    // skips both.
    if (result == QDialog::Accepted &&
        (!SettleInputs(*this, Ui(), TStoppedAction::Save) || !ApplyControls(true)))
        return;
    // Checked above; the base restores the backup on any other end.
    ApplyOnOK = false;
    TEmbeddedObjectBaseWnd::done(result);
    ApplyOnOK = true;
    // The restored plan has months of its own.
    DepreciationMonthsFrame->SetList(nullptr);
    DepreciationMonthsFrame->RefreshList();
}

// Lists the years not deleted and selects the last: with 2022, 2023 and 2024 the index is 2. With
// no asset or no years the list is disabled and the index becomes -1, which
// GetSelectedDepreciationYear turns into null. The item data holds bare addresses, so the list has
// to be filled again whenever years are added or removed.
void TFixedAssetWnd::FillDepreciationYears()
{
    CBDepreciationYears->clear();
    std::vector<TDepreciationYear*> years;
    for (int i = 0; FAsset && i < FAsset->Years->GetCount(); ++i)
        if (TDepreciationYear* year = FAsset->Years->GetItem(i); year->IsNotDeleted())
            years.push_back(year);
    // The years are compared as text, which gives the order of the numbers as long as they have
    // equally many digits, as 2009 and 2010 do.
    std::sort(years.begin(), years.end(),
              [](const TDepreciationYear* a, const TDepreciationYear* b) {
                  return QString::number(a->Year.GetValue()) < QString::number(b->Year.GetValue());
              });
    for (TDepreciationYear* year : years)
        CBDepreciationYears->addItem(QString::number(year->Year.GetValue()),
                                     QVariant::fromValue<quintptr>(quintptr(year)));
    CBDepreciationYears->setEnabled(CBDepreciationYears->count() > 0);
    CBDepreciationYears->setCurrentIndex(CBDepreciationYears->count() - 1);
}

// The address comes back as quintptr, the type FillDepreciationYears put it in with, so both ends
// of the conversion must change together. The year is not owned by the list.
TDepreciationYear* TFixedAssetWnd::GetSelectedDepreciationYear() const
{
    if (CBDepreciationYears->currentIndex() < 0)
        return nullptr;
    return reinterpret_cast<TDepreciationYear*>(
        CBDepreciationYears->currentData().value<quintptr>());
}

// Edits in the months shown so far are stored first, before the frame gets another list. With no
// year selected the frame keeps its old list, which is why BDeleteDepreciationYearClick detaches
// it before calling this.
void TFixedAssetWnd::ShowSelectedYearMonths()
{
    DepreciationMonthsFrame->StoreAll(false);
    if (TDepreciationYear* year = GetSelectedDepreciationYear()) {
        DepreciationMonthsFrame->SetList(year->Months);
        DepreciationMonthsFrame->RefreshList();
    }
}

// Works from the controls and not from the asset, so a mode just chosen counts before it is
// stored. Disabled fields keep their contents. Without a year the months frame is hidden, while
// its label is disabled. The selected year is compared with null and not followed, so
// ShowObject(false) can run this before the list of years is filled again.
void TFixedAssetWnd::UpdateEnabledState()
{
    const bool periodic =
        FixedAssetFormLogic::IsPeriodic(DepreciationModeFrame->GetDepreciationMode());
    DepreciationFrequencyFrame->SetEnabled(periodic);
    for (QWidget* w : std::initializer_list<QWidget*>{
             LDepreciationRate, EDepreciationRate, LDepreciationMultiplier, EDepreciationMultiplier,
             LPreviousDepreciation, EPreviousDepreciation})
        w->setEnabled(periodic);
    const bool year = GetSelectedDepreciationYear() != nullptr;
    LDepreciationMonths->setEnabled(year);
    DepreciationMonthsFrame->setVisible(year);
    const bool liquidated = CBLiquidated->isChecked();
    LLiquidationDate->setEnabled(liquidated);
    LiquidationDateFrame->SetEnabled(liquidated);
    LLiquidationReason->setEnabled(liquidated);
    ELiquidationReason->setEnabled(liquidated);
}

// The test of FLoading breaks a circle: ShowObject fills the controls, and a change reported from
// that would start another store and another ShowObject.
void TFixedAssetWnd::FollowValuesChanged()
{
    if (FLoading)
        return;
    // Stored at each change, the figures follow it: a refused text leaves its last value.
    ApplyControls(false);
    ShowObject(false);
}

void TFixedAssetWnd::DepreciationModeChanged()
{
    if (FLoading || !FAsset)
        return;
    // Nothing is asked, cleared or stored from a mode chosen past a refused field.
    StopOnRefusedField(*this);
    const int frequency = DepreciationFrequencyFrame->GetDepreciationFrequency();
    // The asset still holds the previous mode here, so PickMode gets both the old mode and the
    // chosen one, and Revert can put the old one back. This must stay ahead of ApplyControls.
    const FixedAssetFormLogic::ModePick pick =
        FLogic.PickMode(*FAsset, DepreciationModeFrame->GetDepreciationMode(), frequency);
    switch (pick.Action) {
    case FixedAssetFormLogic::ModeAction::Revert:
        DepreciationModeFrame->SetDepreciationMode(int(FAsset->DepreciationMode.GetValue()));
        return;
    case FixedAssetFormLogic::ModeAction::OneOff:
        ApplyControls(false);
        // Detached after ApplyControls has stored the months and before the plan is cleared, so
        // that the frame does not hold on to months of the old plan. ShowObject(false) leaves the
        // list of years alone, hence the separate FillDepreciationYears.
        DepreciationMonthsFrame->SetList(nullptr);
        FixedAssetFormLogic::ClearForOneOff(*FAsset);
        ShowObject(false);
        FillDepreciationYears();
        break;
    case FixedAssetFormLogic::ModeAction::Keep:
        // PickMode may answer with another frequency than the one shown. It goes into the frame
        // first, because WriteControls reads the frequency from there.
        if (pick.Frequency != frequency)
            DepreciationFrequencyFrame->SetDepreciationFrequency(pick.Frequency);
        ApplyControls(false);
        break;
    }
    UpdateEnabledState();
}

void TFixedAssetWnd::CBDepreciationYearsSelect()
{
    ShowSelectedYearMonths();
    UpdateEnabledState();
}

void TFixedAssetWnd::BAddNextDepreciationYearClick()
{
    // The plan works on the asset, so what is on the screen is stored there first.
    ApplyControls(false);
    const DepreciationPlan plan(Ui());
    // Handed to AddYear, which gets the year through it: first picks one of the two dialogs,
    // minYear and proposed set it up, and an empty result stands for Cancel.
    const auto askYear = [this](bool first, int minYear, int proposed) -> std::optional<int> {
        TFirstDepreciationYearWnd& dialog =
            first ? FDialogs.FirstYear : static_cast<TFirstDepreciationYearWnd&>(FDialogs.NextYear);
        dialog.SetMinYear(minYear);
        dialog.SetYear(proposed);
        const TDynamicPopupScope popup(dialog, this);
        if (Ui().RunModal(dialog) != QDialog::Accepted)
            return std::nullopt;
        return dialog.GetYear();
    };
    if (!plan.AddYear(*FAsset, askYear))
        return;
    // ShowObject(false) redraws the figures but not the list of years, so that is filled
    // separately and selects its last year: when 2025 is added after 2024, the months shown are
    // those of 2025.
    ShowObject(false);
    FillDepreciationYears();
    ShowSelectedYearMonths();
    UpdateEnabledState();
}

void TFixedAssetWnd::BDeleteDepreciationYearClick()
{
    TDepreciationYear* year = GetSelectedDepreciationYear();
    if (!year)
        return;
    DepreciationMonthsFrame->StoreAll(false);
    if (!DepreciationPlan(Ui()).DeleteYear(*FAsset, *year))
        return;
    // ShowSelectedYearMonths begins with StoreAll, so the deleted year's months have to be out of
    // the frame by then. If no year is left, the frame stays without a list and UpdateEnabledState
    // hides it.
    DepreciationMonthsFrame->SetList(nullptr);
    DepreciationMonthsFrame->RefreshList();
    ShowObject(false);
    FillDepreciationYears();
    ShowSelectedYearMonths();
    UpdateEnabledState();
}

void TFixedAssetWnd::BRecalculateClick()
{
    // The year is taken from the months on show and not from the list of years, so the
    // recalculation applies to what the user sees. Without a list there is nothing to do.
    TDepreciationMonthsList* months = DepreciationMonthsFrame->List();
    TDepreciationYear* year = months ? months->GetYear() : nullptr;
    if (!year)
        return;
    // Typed months are stored first, so that the recalculation has them and RefreshList does not
    // bring back older figures.
    DepreciationMonthsFrame->StoreAll(false);
    const auto askMonth = [this]() -> std::optional<int> {
        const TDynamicPopupScope popup(FDialogs.Recalculate, this);
        if (Ui().RunModal(FDialogs.Recalculate) != QDialog::Accepted)
            return std::nullopt;
        return FDialogs.Recalculate.GetStartMonth();
    };
    if (DepreciationPlan(Ui()).Recalculate(*year, askMonth))
        DepreciationMonthsFrame->RefreshList();
}

void TFixedAssetWnd::showEvent(QShowEvent* event)
{
    TEmbeddedObjectBaseWnd::showEvent(event);
    // The tab is switched before the focus is set, because EName lies on the first one and a
    // widget on a hidden tab cannot take the focus.
    PageControl->setCurrentIndex(0);
    EName->setFocus();
    DepreciationMonthsFrame->ListView->viewport()->update();
}
