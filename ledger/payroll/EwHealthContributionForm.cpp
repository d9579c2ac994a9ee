#include "EwHealthContributionForm.h"

#include "GuiLingo.h"
#include "HealthCalculation.h"
#include "MessageBoxes.h"
#include "MonthsListFrame.h"
#include "NumberUtils.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Lgdataspace;
using namespace Qt::StringLiterals;

TEwHealthContributionWnd::TEwHealthContributionWnd(UiServices& ui, QWidget* parent)
    : TBaseForm(parent), FUi(ui)
{
    setObjectName(u"EwHealthContributionWnd"_s);
    setWindowTitle(u"Oblicz składkę zdrowotną"_s);
    SetDynamicPopup(true);
    auto* lMonth = new QLabel(u"Miesiąc:"_s, this);
    lMonth->setObjectName(u"LMonth"_s);
    MonthsListFrame = new TMonthsListFrame(this);
    MonthsListFrame->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    BCalculate = new QPushButton(u"Oblicz"_s, this);
    BCalculate->setObjectName(u"BCalculate"_s);
    auto* grid = new QGridLayout;
    int row = 0;
    const auto pair = [&](const QString& name, const QString& text) {
        auto* caption = new QLabel(text, this);
        caption->setObjectName(name);
        auto* value = new QLabel(this);
        value->setObjectName(name + u"Value"_s);
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid->addWidget(caption, row, 0);
        grid->addWidget(value, row++, 1);
        FResultControls << caption << value;
        return value;
    };
    LRevenueValue = pair(u"LRevenue"_s, u"Przychód wg ewidencji:"_s);
    LSkipFromHealthValue =
        pair(u"LSkipFromHealth"_s, u"Wykluczenie z obliczenia skł. zdrowotnej:"_s);
    LRetirementValue = pair(u"LRetirement"_s, u"Zapłacone ubezpieczenie społeczne:"_s);
    LRevenueAfterDeductionsValue =
        pair(u"LRevenueAfterDeductions"_s, u"Przychód po odliczeniach:"_s);
    // The band follows the year's revenue (or the previous year's), not the month's alone.
    LBandRevenueValue = pair(u"LBandRevenue"_s, u"Przychód wyznaczający próg:"_s);
    LHealthAmountValue = pair(u"LHealthAmount"_s, u"Należna składka zdrowotna:"_s);
    BOK = new QPushButton(u"Wstaw"_s, this);
    BOK->setObjectName(u"BOK"_s);
    BCancel = new QPushButton(u"Anuluj"_s, this);
    BCancel->setObjectName(u"BCancel"_s);
    FResultControls << BOK;

    auto* top = new QHBoxLayout;
    top->addWidget(lMonth);
    top->addWidget(MonthsListFrame, 1);
    top->addWidget(BCalculate);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BOK);
    buttons->addWidget(BCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(grid);
    layout->addLayout(buttons);
    resize(420, 260);

    MonthsListFrame->OnChange = [this](TStaticDictionaryListFrame*) { MonthChanged(); };
    connect(BCalculate, &QPushButton::clicked, this, &TEwHealthContributionWnd::BCalculateClick);
    connect(BOK, &QPushButton::clicked, this, &TEwHealthContributionWnd::BOKClick);
    connect(BCancel, &QPushButton::clicked, this, &TEwHealthContributionWnd::BCancelClick);
}

TEwHealthContributionWnd::~TEwHealthContributionWnd() = default;

TEwHealthContributionParams& TEwHealthContributionWnd::GetCalcData()
{
    if (!FCalcData)
        FCalcData = std::make_unique<TEwHealthContributionParams>();
    // A record kept after a failed calculation must not compute with the taxpayer of an
    // earlier opening.
    FCalcData->Contributions = Contributions;
    FCalcData->EwBook = EwBook;
    return *FCalcData;
}

void TEwHealthContributionWnd::DiscardResult()
{
    if (FNoResult)
        return;
    FCalcData.reset();
    FNoResult = true;
}

void TEwHealthContributionWnd::ShowResult()
{
    const TEwHealthContributionParams& d = GetCalcData();
    const auto show = [](QLabel* label, Currency value) {
        label->setText(CurrencyToText(value, 2, true, false));
    };
    show(LRevenueValue, d.Revenue);
    show(LSkipFromHealthValue, d.ExcludedRevenue);
    show(LRetirementValue, d.PaidSocialInsurance);
    show(LRevenueAfterDeductionsValue, d.RevenueAfterDeductions);
    show(LBandRevenueValue, d.BandRevenue);
    show(LHealthAmountValue, d.Contribution);
}

void TEwHealthContributionWnd::UpdateControls()
{
    for (QWidget* control : FResultControls)
        control->setEnabled(!FNoResult);
    BCalculate->setEnabled(MonthsListFrame->GetValue() != 0);
}

void TEwHealthContributionWnd::Reset()
{
    DiscardResult();
    ShowResult();
    UpdateControls();
}

void TEwHealthContributionWnd::MonthChanged()
{
    Reset();
}

Currency TEwHealthContributionWnd::GetDueAmount() const
{
    return FCalcData ? FCalcData->Contribution : Currency();
}

int TEwHealthContributionWnd::GetMonth() const
{
    return FCalcData ? FCalcData->Month : 0;
}

void TEwHealthContributionWnd::FormShow()
{
    MonthsListFrame->SetValue(1);
    Reset();
}

void TEwHealthContributionWnd::showEvent(QShowEvent* event)
{
    TBaseForm::showEvent(event);
    FormShow();
}

void TEwHealthContributionWnd::BCalculateClick()
{
    const int month = MonthsListFrame->GetValue();
    if (month == 0)
        return;
    TEwHealthContributionParams& d = GetCalcData();
    d.Month = month;
    CalcLumpSumHealthContribution(d);
    if (d.Status == 1) {
        FNoResult = false;
        ShowResult();
        UpdateControls();
        return;
    }
    if (d.Status == 2)
        return;
    const QString error = LumpSumHealthContributionErrorText(d.Status);
    Reset();
    ErrorMsg(FUi, error);
}

void TEwHealthContributionWnd::BOKClick()
{
    if (FNoResult)
        return;
    if (ConfirmMsg(FUi, GTL_LngStrW("EWHEALTHCONTRIBUTIONWND", "ConfirmOk")))
        done(QDialog::Accepted);
}

void TEwHealthContributionWnd::BCancelClick()
{
    done(QDialog::Rejected);
}
