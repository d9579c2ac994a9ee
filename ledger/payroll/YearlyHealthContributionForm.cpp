/*
 * Collects a range of months, checks it, and runs the yearly health contribution calculation for
 * the Book and Contributions the opener has set. Showing the window resets the range and the
 * amounts. A click on BCalculate then goes through the range check to Calculate, which passes one
 * parameter struct to the model and copies its results into the labels, or reports an error. Book
 * and Contributions must therefore be in place before the window is shown.
 */
#include "YearlyHealthContributionForm.h"

#include "AmountRows.h"
#include "Book.h"
#include "HealthCalculation.h"
#include "MessageBoxes.h"
#include "MonthsListFrame.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Lgdataspace;
using namespace Qt::StringLiterals;

TYearlyHealthContributionWnd::TYearlyHealthContributionWnd(UiServices& ui, QWidget* parent)
    : TBaseForm(ui, parent), FUi(ui)
{
    setObjectName(u"YearlyHealthContributionWnd"_s);
    setWindowTitle(u"Roczna składka zdrowotna"_s);
    FirstMonthFrame = new TMonthsListFrame(this);
    FirstMonthFrame->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    FirstMonthFrame->setObjectName(u"FirstMonthFrame"_s);
    LastMonthFrame = new TMonthsListFrame(this);
    LastMonthFrame->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    LastMonthFrame->setObjectName(u"LastMonthFrame"_s);
    CBIncludeStockTaking = new QCheckBox(u"Uwzględnij różnice remanentowe"_s, this);
    CBIncludeStockTaking->setObjectName(u"CBIncludeStockTaking"_s);
    BCalculate = new QPushButton(u"Oblicz"_s, this);
    BCalculate->setObjectName(u"BCalculate"_s);
    auto* range = new QFormLayout;
    range->addRow(u"Pierwszy miesiąc działalności:"_s, FirstMonthFrame);
    range->addRow(u"Ostatni miesiąc działalności:"_s, LastMonthFrame);

    // The rows are added in the order the settlement reads, from revenue down to the amount due.
    // Each returned label is kept in a member, because Reset and Calculate write to it later.
    TAmountRows amounts(this);
    LRevenuesValue = amounts.AddAmount(u"LRevenues"_s, u"Przychód podatkowy:"_s);
    LCostsValue = amounts.AddAmount(u"LCosts"_s, u"Koszty podatkowe:"_s);
    LStockTakingValue = amounts.AddAmount(u"LStockTaking"_s, u"Różnica remanentowa:"_s);
    LIncomeValue = amounts.AddAmount(u"LIncome"_s, u"Dochód podatkowy:"_s);
    LPaidRetirementValue =
        amounts.AddAmount(u"LPaidRetirement"_s, u"Zapłacone ubezpieczenie społeczne:"_s);
    LCalculatedHealthBasisValue =
        amounts.AddAmount(u"LCalculatedHealthBasis"_s, u"Obliczona podstawa skł. zdrowotnej:"_s);
    LUsedHealthBasisValue =
        amounts.AddAmount(u"LUsedHealthBasis"_s, u"Użyta podstawa skł. zdrowotnej:"_s);
    LCalculatedHealthAmountValue =
        amounts.AddAmount(u"LCalculatedHealthAmount"_s, u"Obliczona składka roczna:"_s);
    LDueHealthAmountValue = amounts.AddAmount(u"LDueHealthAmount"_s, u"Należna składka roczna:"_s);
    BOK = new QPushButton(u"OK"_s, this);
    BOK->setObjectName(u"BOK"_s);

    // This layout is installed on the window itself. The range, calculation and amount layouts
    // start without a parent and come under its ownership through addLayout.
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(range);
    auto* calc = new QHBoxLayout;
    calc->addWidget(CBIncludeStockTaking);
    calc->addStretch();
    calc->addWidget(BCalculate);
    layout->addLayout(calc);
    layout->addLayout(amounts.Layout());
    layout->addWidget(BOK, 0, Qt::AlignRight);
    resize(420, 380);

    connect(BCalculate, &QPushButton::clicked, this,
            &TYearlyHealthContributionWnd::BCalculateClick);
    connect(BOK, &QPushButton::clicked, this, &TYearlyHealthContributionWnd::BOKClick);
}

void TYearlyHealthContributionWnd::Reset()
{
    // The range starts at the book's own first month, so a book with FirstMonth 4 proposes 4 to
    // 12. Without a book it proposes 1 to 12.
    FirstMonthFrame->SetValue(Book ? Book->FirstMonth.GetValue() : 1);
    LastMonthFrame->SetValue(12);
    for (QLabel* label : {LRevenuesValue, LCostsValue, LStockTakingValue, LIncomeValue,
                          LPaidRetirementValue, LCalculatedHealthBasisValue, LUsedHealthBasisValue,
                          LCalculatedHealthAmountValue, LDueHealthAmountValue})
        ShowAmount(label, Currency());
}

void TYearlyHealthContributionWnd::FormShow()
{
    Reset();
}

void TYearlyHealthContributionWnd::showEvent(QShowEvent* event)
{
    // Runs at each showing, not just once after construction, so a window that is opened again
    // takes its range from the Book set at that time.
    TBaseForm::showEvent(event);
    FormShow();
}

void TYearlyHealthContributionWnd::BCalculateClick()
{
    // A value in error means the range was refused, and the calculation is not started. The book's
    // first month falls back to 1 here exactly as in Reset, so the proposed range and the check
    // start from the same month.
    if (const auto error =
            YearlyHealthRangeError(Book ? Book->FirstMonth.GetValue() : 1,
                                   FirstMonthFrame->GetValue(), LastMonthFrame->GetValue())) {
        ErrorMsg(FUi, *error);
        return;
    }
    Calculate();
}

void TYearlyHealthContributionWnd::Calculate()
{
    // The struct carries the inputs in and the results out: the fields set here must be filled
    // before the call, and the amounts are read from the same object afterwards.
    TYearlyHealthContributionParams d;
    d.Contributions = Contributions;
    d.Book = Book;
    d.FirstMonth = FirstMonthFrame->GetValue();
    d.LastMonth = LastMonthFrame->GetValue();
    d.IncludeStockTaking = CBIncludeStockTaking->isChecked();
    CalcYearlyHealthContribution(d);
    // Status 1 is the only value accepted as success. Any other value is turned into a message,
    // and the method returns before a label is touched, so the labels never mix old and new
    // amounts.
    if (d.Status != 1) {
        ErrorMsg(FUi, YearlyHealthContributionErrorText(d.Status));
        return;
    }
    ShowAmount(LRevenuesValue, d.Revenue);
    ShowAmount(LCostsValue, d.Costs);
    ShowAmount(LStockTakingValue, d.StockTakingAdjustment);
    ShowAmount(LIncomeValue, d.Income);
    ShowAmount(LPaidRetirementValue, d.PaidSocialInsurance);
    ShowAmount(LCalculatedHealthBasisValue, d.CalculatedBasis);
    ShowAmount(LUsedHealthBasisValue, d.UsedBasis);
    ShowAmount(LCalculatedHealthAmountValue, d.CalculatedContribution);
    ShowAmount(LDueHealthAmountValue, d.DueContribution);
}

void TYearlyHealthContributionWnd::BOKClick()
{
    done(QDialog::Accepted);
}
