#include "HealthContributionForm.h"

#include "GuiLingo.h"
#include "HealthCalculation.h"
#include "HealthPrevPeriodForm.h"
#include "MessageBoxes.h"
#include "MonthsListFrame.h"
#include "NumberUtils.h"
#include "UiServices.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Lgdataspace;
using namespace Qt::StringLiterals;

THealthContributionWnd::THealthContributionWnd(UiServices& ui, THealthPrevPeriodWnd& prevPeriod,
                                               QWidget* parent)
    : TBaseForm(parent), FUi(ui), FPrevPeriod(prevPeriod)
{
    setObjectName(u"HealthContributionWnd"_s);
    setWindowTitle(u"Oblicz składkę zdrowotną"_s);
    SetDynamicPopup(true);
    auto* lMonth = new QLabel(u"Miesiąc:"_s, this);
    lMonth->setObjectName(u"LMonth"_s);
    MonthsListFrame = new TMonthsListFrame(this);
    MonthsListFrame->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    BCalculate = new QPushButton(u"Oblicz"_s, this);
    BCalculate->setObjectName(u"BCalculate"_s);
    CBFirstInsuredMonth = new QCheckBox(u"Pierwszy miesiąc ubezpieczenia"_s, this);
    CBFirstInsuredMonth->setObjectName(u"CBFirstInsuredMonth"_s);
    CBIncludeStockTaking = new QCheckBox(u"Uwzględnij różnice remanentowe"_s, this);
    CBIncludeStockTaking->setObjectName(u"CBIncludeStockTaking"_s);

    auto* grid = new QGridLayout;
    int row = 0;
    const auto heading = [&](const QString& name, const QString& text) {
        auto* label = new QLabel(text, this);
        label->setObjectName(name);
        QFont bold = label->font();
        bold.setBold(true);
        label->setFont(bold);
        grid->addWidget(label, row++, 0, 1, 2);
        FResultControls << label;
    };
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
    heading(u"LPreviousMonth"_s, u"Poprzedni miesiąc:"_s);
    LRevenuesValue = pair(u"LRevenues"_s, u"Przychód podatkowy:"_s);
    LCostsValue = pair(u"LCosts"_s, u"Koszty podatkowe:"_s);
    LStockTakingValue = pair(u"LStockTaking"_s, u"Różnice remanentowe:"_s);
    LIncomeValue = pair(u"LIncome"_s, u"Dochód podatkowy:"_s);
    LSkipFromHealthValue = pair(u"LSkipFromHealth"_s, u"Wykluczenie z podstawy skł. zdrowotnej:"_s);
    LRetirementValue = pair(u"LRetirement"_s, u"Ubezpieczenie społeczne:"_s);
    heading(u"LSelectedMonth"_s, u"Wybrany miesiąc:"_s);
    LCalculatedHealthBasisValue =
        pair(u"LCalculatedHealthBasis"_s, u"Obliczona podstawa skł. zdrowotnej:"_s);
    LUsedHealthBasisValue = pair(u"LUsedHealthBasis"_s, u"Użyta podstawa skł. zdrowotnej:"_s);
    LCalculatedHealthAmountValue =
        pair(u"LCalculatedHealthAmount"_s, u"Obliczona składka zdrowotna"_s);
    LDueHealthAmountValue = pair(u"LDueHealthAmount"_s, u"Należna składka zdrowotna:"_s);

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
    layout->addWidget(CBFirstInsuredMonth);
    layout->addWidget(CBIncludeStockTaking);
    layout->addLayout(grid);
    layout->addLayout(buttons);
    resize(440, 420);

    MonthsListFrame->OnChange = [this](TStaticDictionaryListFrame*) { MonthChanged(); };
    connect(BCalculate, &QPushButton::clicked, this, &THealthContributionWnd::BCalculateClick);
    connect(BOK, &QPushButton::clicked, this, &THealthContributionWnd::BOKClick);
    connect(BCancel, &QPushButton::clicked, this, &THealthContributionWnd::BCancelClick);
}

THealthContributionWnd::~THealthContributionWnd() = default;

THealthContributionParams& THealthContributionWnd::GetCalcData()
{
    if (!FCalcData) {
        FCalcData = std::make_unique<THealthContributionParams>();
        FCalcData->OnGetPrevPeriodData = [this](THealthPrevPeriodData& data, bool& accepted) {
            AskPreviousPeriod(data, accepted);
        };
    }
    // A record kept after a failed calculation must not compute with the taxpayer of an
    // earlier opening.
    FCalcData->Contributions = Contributions;
    FCalcData->Book = Book;
    return *FCalcData;
}

void THealthContributionWnd::DiscardResult()
{
    if (FNoResult)
        return;
    FCalcData.reset();
    FNoResult = true;
}

void THealthContributionWnd::ShowResult()
{
    const THealthContributionParams& d = GetCalcData();
    CBFirstInsuredMonth->setChecked(d.FirstInsuredMonth);
    CBIncludeStockTaking->setChecked(d.IncludeStockTaking);
    const auto show = [](QLabel* label, Currency value) {
        label->setText(CurrencyToText(value, 2, true, false));
    };
    show(LRevenuesValue, d.Revenue);
    show(LCostsValue, d.Costs);
    show(LStockTakingValue, d.StockTakingAdjustment);
    show(LIncomeValue, d.Income);
    show(LSkipFromHealthValue, d.ExcludedAmount);
    show(LRetirementValue, d.PaidSocialInsurance);
    show(LCalculatedHealthBasisValue, d.CalculatedBasis);
    show(LUsedHealthBasisValue, d.UsedBasis);
    show(LCalculatedHealthAmountValue, d.CalculatedContribution);
    show(LDueHealthAmountValue, d.DueContribution);
}

void THealthContributionWnd::UpdateControls()
{
    for (QWidget* control : FResultControls)
        control->setEnabled(!FNoResult);
    const bool month = MonthsListFrame->GetValue() != 0;
    BCalculate->setEnabled(month);
    CBFirstInsuredMonth->setEnabled(month);
}

void THealthContributionWnd::Reset()
{
    DiscardResult();
    ShowResult();
    UpdateControls();
}

void THealthContributionWnd::MonthChanged()
{
    Reset();
}

Currency THealthContributionWnd::GetDueAmount() const
{
    return FCalcData ? FCalcData->DueContribution : Currency();
}

int THealthContributionWnd::GetMonth() const
{
    return FCalcData ? FCalcData->Month : 0;
}

void THealthContributionWnd::FormShow()
{
    MonthsListFrame->SetValue(1);
    Reset();
}

void THealthContributionWnd::showEvent(QShowEvent* event)
{
    TBaseForm::showEvent(event);
    FormShow();
}

void THealthContributionWnd::BCalculateClick()
{
    const int month = MonthsListFrame->GetValue();
    if (month == 0)
        return;
    THealthContributionParams& d = GetCalcData();
    d.Month = month;
    d.FirstInsuredMonth = CBFirstInsuredMonth->isChecked();
    d.IncludeStockTaking = CBIncludeStockTaking->isChecked();
    CalcHealthContribution(d);
    if (d.Status == 1) {
        FNoResult = false;
        ShowResult();
        UpdateControls();
        return;
    }
    if (d.Status == 2)
        return;
    const QString error = HealthContributionErrorText(d.Status);
    Reset();
    ErrorMsg(FUi, error);
}

void THealthContributionWnd::BOKClick()
{
    if (FNoResult)
        return;
    if (ConfirmMsg(FUi, GTL_LngStrW("HEALTHCONTRIBUTIONWND", "ConfirmOk")))
        done(QDialog::Accepted);
}

void THealthContributionWnd::BCancelClick()
{
    done(QDialog::Rejected);
}

void THealthContributionWnd::AskPreviousPeriod(THealthPrevPeriodData& data, bool& accepted)
{
    const TDynamicPopupScope popup(FPrevPeriod, this);
    FPrevPeriod.Data = &data;
    FPrevPeriod.LoadData();
    accepted = false;
    const int result = FUi.RunModal(FPrevPeriod);
    if (result == QDialog::Accepted) {
        accepted = true;
        FPrevPeriod.StoreData();
    }
}
