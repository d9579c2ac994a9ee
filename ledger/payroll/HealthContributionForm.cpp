/*
 * Computes the health contribution for one month of a book and shows the figures behind it.
 * CalculateMonth copies the month and options into FCalcData and runs CalcHealthContribution on
 * it; ShowResult, GetDueAmount and GetMonth then read that same record. Through
 * OnGetPrevPeriodData the calculation can ask for figures of an earlier month, which
 * AskPreviousPeriod collects in a second window. The opener has to set Contributions and Book
 * before a calculation, since GetCalcData copies both pointers into the record.
 */
#include "HealthContributionForm.h"

#include "HealthCalculation.h"
#include "HealthPrevPeriodForm.h"
#include "MonthsListFrame.h"
#include "UiServices.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Lgdataspace;
using namespace Qt::StringLiterals;

THealthContributionWnd::THealthContributionWnd(UiServices& ui, THealthPrevPeriodWnd& prevPeriod,
                                               QWidget* parent)
    : TMonthHealthContributionWnd(ui, "HEALTHCONTRIBUTIONWND", parent), FPrevPeriod(prevPeriod)
{
    setObjectName(u"HealthContributionWnd"_s);
    CBFirstInsuredMonth = new QCheckBox(u"Pierwszy miesiąc ubezpieczenia"_s, this);
    CBFirstInsuredMonth->setObjectName(u"CBFirstInsuredMonth"_s);
    CBIncludeStockTaking = new QCheckBox(u"Uwzględnij różnice remanentowe"_s, this);
    CBIncludeStockTaking->setObjectName(u"CBIncludeStockTaking"_s);
    FOptions->addWidget(CBFirstInsuredMonth);
    FOptions->addWidget(CBIncludeStockTaking);
    // The options come after "Oblicz" in the tab order, as they stand.
    setTabOrder(BCalculate, CBFirstInsuredMonth);
    // setTabOrder links two widgets at a time, so this call starts from the one the previous call
    // ended on to form a chain.
    setTabOrder(CBFirstInsuredMonth, CBIncludeStockTaking);

    // Headings and amounts are added in reading order: the figures up to the social insurance
    // belong to the month before, the bases and contributions after them to the chosen month.
    FAmounts.AddHeading(u"LPreviousMonth"_s, u"Poprzedni miesiąc:"_s);
    LRevenuesValue = FAmounts.AddAmount(u"LRevenues"_s, u"Przychód podatkowy:"_s);
    LCostsValue = FAmounts.AddAmount(u"LCosts"_s, u"Koszty podatkowe:"_s);
    LStockTakingValue = FAmounts.AddAmount(u"LStockTaking"_s, u"Różnice remanentowe:"_s);
    LIncomeValue = FAmounts.AddAmount(u"LIncome"_s, u"Dochód podatkowy:"_s);
    LSkipFromHealthValue =
        FAmounts.AddAmount(u"LSkipFromHealth"_s, u"Wykluczenie z podstawy skł. zdrowotnej:"_s);
    LRetirementValue = FAmounts.AddAmount(u"LRetirement"_s, u"Ubezpieczenie społeczne:"_s);
    FAmounts.AddHeading(u"LSelectedMonth"_s, u"Wybrany miesiąc:"_s);
    LCalculatedHealthBasisValue =
        FAmounts.AddAmount(u"LCalculatedHealthBasis"_s, u"Obliczona podstawa skł. zdrowotnej:"_s);
    LUsedHealthBasisValue =
        FAmounts.AddAmount(u"LUsedHealthBasis"_s, u"Użyta podstawa skł. zdrowotnej:"_s);
    LCalculatedHealthAmountValue =
        FAmounts.AddAmount(u"LCalculatedHealthAmount"_s, u"Obliczona składka zdrowotna"_s);
    LDueHealthAmountValue =
        FAmounts.AddAmount(u"LDueHealthAmount"_s, u"Należna składka zdrowotna:"_s);
    resize(440, 420);
}

THealthContributionWnd::~THealthContributionWnd() = default;

// Creates the record on first use and attaches the callback once for that record. The callback
// captures this, which holds because the window owns the record.
THealthContributionParams& THealthContributionWnd::GetCalcData()
{
    if (!FCalcData) {
        FCalcData = std::make_unique<THealthContributionParams>();
        FCalcData->OnGetPrevPeriodData = [this](THealthPrevPeriodData& prevData, bool& accepted) {
            AskPreviousPeriod(prevData, accepted);
        };
    }
    // A record kept after a failed calculation must not compute with the taxpayer of an
    // earlier opening.
    FCalcData->Contributions = Contributions;
    FCalcData->Book = Book;
    return *FCalcData;
}

// From here until GetCalcData makes a new record, GetDueAmount and GetMonth answer zero.
void THealthContributionWnd::ForgetCalcData()
{
    FCalcData.reset();
}

void THealthContributionWnd::ShowResult()
{
    // Going through GetCalcData means a call without a record shows a fresh one instead of meeting
    // a null pointer. The check boxes follow the record too, so they then return to its defaults.
    const THealthContributionParams& d = GetCalcData();
    CBFirstInsuredMonth->setChecked(d.FirstInsuredMonth);
    CBIncludeStockTaking->setChecked(d.IncludeStockTaking);
    ShowAmount(LRevenuesValue, d.Revenue);
    ShowAmount(LCostsValue, d.Costs);
    ShowAmount(LStockTakingValue, d.StockTakingAdjustment);
    ShowAmount(LIncomeValue, d.Income);
    ShowAmount(LSkipFromHealthValue, d.ExcludedAmount);
    ShowAmount(LRetirementValue, d.PaidSocialInsurance);
    ShowAmount(LCalculatedHealthBasisValue, d.CalculatedBasis);
    ShowAmount(LUsedHealthBasisValue, d.UsedBasis);
    ShowAmount(LCalculatedHealthAmountValue, d.CalculatedContribution);
    ShowAmount(LDueHealthAmountValue, d.DueContribution);
}

void THealthContributionWnd::UpdateControls()
{
    TMonthHealthContributionWnd::UpdateControls();
    // The option describes the chosen month, so it is disabled while the month list gives 0.
    CBFirstInsuredMonth->setEnabled(MonthsListFrame->GetValue() != 0);
}

// Being const, the getter cannot call GetCalcData; it tests the pointer and leaves the record
// uncreated.
Currency THealthContributionWnd::GetDueAmount() const
{
    return FCalcData ? FCalcData->DueContribution : Currency();
}

int THealthContributionWnd::GetMonth() const
{
    return FCalcData ? FCalcData->Month : 0;
}

int THealthContributionWnd::CalculateMonth(int month)
{
    // The inputs must be in the record before the run, because the record is all the calculation
    // is given; the status comes back in it as well.
    THealthContributionParams& d = GetCalcData();
    d.Month = month;
    d.FirstInsuredMonth = CBFirstInsuredMonth->isChecked();
    d.IncludeStockTaking = CBIncludeStockTaking->isChecked();
    CalcHealthContribution(d);
    return d.Status;
}

QString THealthContributionWnd::CalculationErrorText(int status) const
{
    return HealthContributionErrorText(status);
}

// Runs from within the record's callback. prevData is written by StoreData alone, so a rejected
// window leaves it as it came, with accepted false.
void THealthContributionWnd::AskPreviousPeriod(THealthPrevPeriodData& prevData, bool& accepted)
{
    const TDynamicPopupScope popup(FPrevPeriod, this);
    // Data has to be set before LoadData, which dereferences it to fill the fields.
    FPrevPeriod.Data = &prevData;
    FPrevPeriod.LoadData();
    accepted = false;
    const int result = FUi.RunModal(FPrevPeriod);
    if (result == QDialog::Accepted) {
        accepted = true;
        // The window has closed, but its fields still hold the entered texts for StoreData to
        // read.
        FPrevPeriod.StoreData();
    }
}
