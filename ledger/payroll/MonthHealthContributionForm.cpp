/*
 * Runs the cycle of picking a month, calculating it, showing the amounts and accepting them, while
 * derived windows supply the calculation and the display. The flag FNoResult holds the state: it
 * starts true, a calculation with status 1 clears it, and DiscardResult sets it again. Showing the
 * window or changing the month goes through Reset, so amounts can be accepted only for the month
 * they were calculated for.
 */
#include "MonthHealthContributionForm.h"

#include "DialogButtons.h"
#include "GuiLingo.h"
#include "MessageBoxes.h"
#include "MonthsListFrame.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

// Only the pointer confirmSection is kept, so the string must outlive the window; a literal does.
TMonthHealthContributionWnd::TMonthHealthContributionWnd(UiServices& ui, const char* confirmSection,
                                                         QWidget* parent)
    : TBaseForm(ui, parent), FUi(ui), FAmounts(this), FOptions(new QVBoxLayout),
      FConfirmSection(confirmSection)
{
    setWindowTitle(u"Oblicz składkę zdrowotną"_s);
    SetDynamicPopup(true);
    auto* lMonth = new QLabel(u"Miesiąc:"_s, this);
    lMonth->setObjectName(u"LMonth"_s);
    MonthsListFrame = new TMonthsListFrame(this);
    MonthsListFrame->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    BCalculate = new QPushButton(u"Oblicz"_s, this);
    BCalculate->setObjectName(u"BCalculate"_s);
    auto* buttons = MakeOkCancelRow(this, BOK, BCancel, u"Wstaw"_s);

    auto* top = new QHBoxLayout;
    top->addWidget(lMonth);
    top->addWidget(MonthsListFrame, 1);
    top->addWidget(BCalculate);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    // FOptions is still empty here and has no parent until this call; what is added to it later
    // appears between the month and the amounts.
    layout->addLayout(FOptions);
    layout->addLayout(FAmounts.Layout());
    layout->addLayout(buttons);

    MonthsListFrame->OnChange = [this](TStaticDictionaryListFrame*) { MonthChanged(); };
    connect(BCalculate, &QPushButton::clicked, this, &TMonthHealthContributionWnd::BCalculateClick);
    connect(BOK, &QPushButton::clicked, this, &TMonthHealthContributionWnd::BOKClick);
    connect(BCancel, &QPushButton::clicked, this, &TMonthHealthContributionWnd::BCancelClick);
}

TMonthHealthContributionWnd::~TMonthHealthContributionWnd() = default;

// ForgetCalcData runs only while a result is held, so repeated resets don't call it again.
void TMonthHealthContributionWnd::DiscardResult()
{
    if (FNoResult)
        return;
    ForgetCalcData();
    FNoResult = true;
}

void TMonthHealthContributionWnd::UpdateControls()
{
    for (QWidget* control : FAmounts.Controls())
        control->setEnabled(!FNoResult);
    BOK->setEnabled(!FNoResult);
    // Month 0 means that no month is chosen.
    BCalculate->setEnabled(MonthsListFrame->GetValue() != 0);
}

// The result goes first, so that ShowResult and UpdateControls already see the window without one.
void TMonthHealthContributionWnd::Reset()
{
    DiscardResult();
    ShowResult();
    UpdateControls();
}

void TMonthHealthContributionWnd::MonthChanged()
{
    Reset();
}

void TMonthHealthContributionWnd::FormShow()
{
    MonthsListFrame->SetValue(StartMonth >= 1 && StartMonth <= 12 ? StartMonth : 1);
    Reset();
}

void TMonthHealthContributionWnd::showEvent(QShowEvent* event)
{
    TBaseForm::showEvent(event);
    FormShow();
}

void TMonthHealthContributionWnd::BCalculateClick()
{
    const int month = MonthsListFrame->GetValue();
    if (month == 0)
        return;
    const int status = CalculateMonth(month);
    if (status == 1) {
        FNoResult = false;
        ShowResult();
        UpdateControls();
        return;
    }
    // Given up by the user: no message, and the controls stay as they were.
    if (status == 2)
        return;
    // Fetched before Reset, while the state CalculateMonth left behind is still untouched.
    const QString error = CalculationErrorText(status);
    Reset();
    ErrorMsg(FUi, error);
}

void TMonthHealthContributionWnd::BOKClick()
{
    if (FNoResult)
        return;
    if (ConfirmMsg(FUi, GTL_LngStrW(FConfirmSection, "ConfirmOk")))
        done(QDialog::Accepted);
}

void TMonthHealthContributionWnd::BCancelClick()
{
    done(QDialog::Rejected);
}
