/*
 * Calculates one month's health contribution for a lump-sum record and shows the amounts it was
 * worked out from. The input and the result live in one parameter record, FCalcData, created on
 * first use and dropped by ForgetCalcData. CalculateMonth fills it, ShowResult displays it, and
 * GetMonth with GetDueAmount let the opener collect the result.
 */
#include "EwHealthContributionForm.h"

#include "HealthCalculation.h"

#include <QLabel>

using namespace Lgdataspace;
using namespace Qt::StringLiterals;

TEwHealthContributionWnd::TEwHealthContributionWnd(UiServices& ui, QWidget* parent)
    : TMonthHealthContributionWnd(ui, "EWHEALTHCONTRIBUTIONWND", parent)
{
    setObjectName(u"EwHealthContributionWnd"_s);
    LRevenueValue = FAmounts.AddAmount(u"LRevenue"_s, u"Przychód wg ewidencji:"_s);
    LSkipFromHealthValue =
        FAmounts.AddAmount(u"LSkipFromHealth"_s, u"Wykluczenie z obliczenia skł. zdrowotnej:"_s);
    LRetirementValue =
        FAmounts.AddAmount(u"LRetirement"_s, u"Zapłacone ubezpieczenie społeczne:"_s);
    LRevenueAfterDeductionsValue =
        FAmounts.AddAmount(u"LRevenueAfterDeductions"_s, u"Przychód po odliczeniach:"_s);
    // The band follows the year's revenue (or the previous year's), not the month's alone.
    LBandRevenueValue = FAmounts.AddAmount(u"LBandRevenue"_s, u"Przychód wyznaczający próg:"_s);
    LHealthAmountValue = FAmounts.AddAmount(u"LHealthAmount"_s, u"Należna składka zdrowotna:"_s);
    resize(420, 260);
}

TEwHealthContributionWnd::~TEwHealthContributionWnd() = default;

TEwHealthContributionParams& TEwHealthContributionWnd::GetCalcData()
{
    // The record survives from call to call, so the month and the results of the last calculation
    // stay readable until ForgetCalcData.
    if (!FCalcData)
        FCalcData = std::make_unique<TEwHealthContributionParams>();
    // A record kept after a failed calculation must not compute with the taxpayer of an
    // earlier opening.
    FCalcData->Contributions = Contributions;
    FCalcData->EwBook = EwBook;
    return *FCalcData;
}

void TEwHealthContributionWnd::ForgetCalcData()
{
    FCalcData.reset();
}

void TEwHealthContributionWnd::ShowResult()
{
    const TEwHealthContributionParams& d = GetCalcData();
    ShowAmount(LRevenueValue, d.Revenue);
    ShowAmount(LSkipFromHealthValue, d.ExcludedRevenue);
    ShowAmount(LRetirementValue, d.PaidSocialInsurance);
    ShowAmount(LRevenueAfterDeductionsValue, d.RevenueAfterDeductions);
    ShowAmount(LBandRevenueValue, d.BandRevenue);
    ShowAmount(LHealthAmountValue, d.Contribution);
}

Currency TEwHealthContributionWnd::GetDueAmount() const
{
    // Unlike GetCalcData, this creates nothing: with no record yet the due amount is zero and
    // GetMonth gives 0, which is no month.
    return FCalcData ? FCalcData->Contribution : Currency();
}

int TEwHealthContributionWnd::GetMonth() const
{
    return FCalcData ? FCalcData->Month : 0;
}

int TEwHealthContributionWnd::CalculateMonth(int month)
{
    // GetCalcData has brought in the current contributions and book by now; the month has to be
    // set as well before the calculation reads the record. The status returned is the code
    // CalculationErrorText turns into a message.
    TEwHealthContributionParams& d = GetCalcData();
    d.Month = month;
    CalcLumpSumHealthContribution(d);
    return d.Status;
}

QString TEwHealthContributionWnd::CalculationErrorText(int status) const
{
    return LumpSumHealthContributionErrorText(status);
}
