#include "CLV300VAR26_CR.h"

#include "CalcDateField.h"
#include "CalcNumberFields.h"
#include "CalcProgram.h"
#include "CalendarWnd.h"
#include "CurrExchangeScript.h"
#include "CurrExchngRates.h"
#include "CurrencyConversion.h"
#include "CurrencyData.h"
#include "CurrencyFrm.h"
#include "CurrencySelectForm.h"
#include "DateTimeFormat.h"
#include "Exception.h"
#include "InputGuard.h"
#include "MessageBoxes.h"
#include "NamedControls.h"
#include "NumberUtils.h"
#include "PrintResultsFrm.h"
#include "StoppableSlot.h"
#include "TDateFrame.h"
#include "UiServices.h"

#include <QColor>
#include <QDateTime>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// The euro, line 11 of the currency table.
constexpr std::uint32_t kEuro = 11;
// The amount to convert and its result, to the ten-thousandth a Currency holds.
constexpr int kConvertedDecimals = 4;

TDateTime ValueOf(const QDateTime& moment)
{
    return ValueOfDate(moment.date()) + double(moment.time().msecsSinceStartOfDay()) / 86400000.0;
}

QGroupBox* Group(const QString& title, const QString& name, QWidget* parent)
{
    return Named(new QGroupBox(title, parent), name);
}

} // namespace

TCLV300VAR26_CR::TCLV300VAR26_CR(CalcEnvironment& environment, QWidget* parent)
    : CalcMainWindow(environment, CalcIdOf(cvtCurrencies), parent),
      FPicker(std::make_unique<TCurrencySelectWnd>()), FCalendar(std::make_unique<TCalendarWnd>())
{
    setObjectName(u"CLV300VAR26_CR"_s);
    UiServices& ui = environment.Ui;

    auto* way = Group(u"Sposób obliczeń:"_s, u"GBData"_s, this);
    FFromPLN = Named(new QRadioButton(u"z PLN na walutę obcą"_s, way), u"RBFromPLN"_s);
    FFromPLN->setChecked(true);
    FFromForeign = Named(new QRadioButton(u"z waluty obcej na PLN"_s, way), u"RBFromForeign"_s);
    auto* wayLayout = new QVBoxLayout(way);
    wayLayout->addWidget(FFromPLN);
    wayLayout->addWidget(FFromForeign);

    auto* foreign = Group(u"Waluta obca:"_s, u"GroupBox1"_s, this);
    FCurrency = new TCurrencyFrame(ui, *FPicker, foreign);
    FCurrency->setObjectName(u"ForeignCurrencyFrame"_s);
    auto* foreignLayout = new QVBoxLayout(foreign);
    foreignLayout->addWidget(FCurrency);

    auto* rate = Group(u"Kurs wymiany:"_s, u"GroupBox2"_s, this);
    FNBPRate = Named(new QRadioButton(u"NBP z dnia:*"_s, rate), u"RBNBPRate"_s);
    FNBPRate->setChecked(true);
    FNBPRateDate = NewCalcDateField(ui, *FCalendar, rate, u"ENBPRateDate"_s, u"SBNBPRateDate"_s);
    FNBPRateDate->setFixedWidth(112);
    FNBPRateLabel = Named(new QLabel(rate), u"LNBPRate"_s);
    FCustomRate = Named(new QRadioButton(u"Dowolny:"_s, rate), u"RBCustomRate"_s);
    FCustomRateEdit = NamedNumberEdit(rate, u"ECustomRate"_s, kCalcRateDecimals);
    TInputGuard::Of(*FCustomRateEdit)->Caption = u"Kurs dowolny"_s;
    if (TInputGuard* date = TInputGuard::Of(*FNBPRateDate->EDate))
        date->Caption = u"Kurs NBP z dnia"_s;
    FCustomRateEdit->setAlignment(Qt::AlignCenter);
    FCustomRateEdit->setFixedWidth(90);
    FCustomDenominator = Named(new QLabel(rate), u"LCustomRateDenominator"_s);
    auto* note =
        Named(new QLabel(u"*) Jeżeli w wybranym dniu nie były publikowane kursy średnie "
                         u"NBP, użyty zostanie ostatni kurs opublikowany przed tym dniem."_s,
                         rate),
              u"Label1"_s);
    note->setWordWrap(true);
    auto* rateLayout = new QGridLayout(rate);
    rateLayout->addWidget(FNBPRate, 0, 0);
    rateLayout->addWidget(FNBPRateDate, 0, 1, 1, 2);
    rateLayout->addWidget(FNBPRateLabel, 0, 3);
    rateLayout->addWidget(FCustomRate, 1, 0);
    rateLayout->addWidget(FCustomRateEdit, 1, 1);
    rateLayout->addWidget(FCustomDenominator, 1, 2, 1, 2);
    rateLayout->addWidget(note, 2, 0, 1, 4);
    rateLayout->setColumnStretch(3, 1);

    FInputBox = Group(QString(), u"GBInputAmount"_s, this);
    FInputAmount = NamedNumberEdit(FInputBox, u"EInputAmount"_s, kConvertedDecimals);
    FInputAmount->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont bold = FInputAmount->font();
    bold.setBold(true);
    FInputAmount->setFont(bold);
    auto* inputLayout = new QVBoxLayout(FInputBox);
    inputLayout->addWidget(FInputAmount);

    FResultBox = Group(QString(), u"GBResultAmount"_s, this);
    FResultAmount = NamedNumberEdit(FResultBox, u"EResultAmount"_s, kConvertedDecimals);
    FResultAmount->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    FResultAmount->setFont(bold);
    QPalette maroon = FResultAmount->palette();
    maroon.setColor(QPalette::Text, QColor(0x80, 0, 0));
    FResultAmount->setPalette(maroon);
    auto* calculate = Named(new QPushButton(u"OBLICZ"_s, FResultBox), u"BCalculate"_s);
    auto* resultLayout = new QGridLayout(FResultBox);
    resultLayout->addWidget(FResultAmount, 0, 0);
    resultLayout->addWidget(calculate, 0, 1);
    if (auto* frame = MakePrintResultsFrame(FResultBox))
        resultLayout->addWidget(frame, 1, 0, 1, 2);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    for (QWidget* group :
         {static_cast<QWidget*>(way), static_cast<QWidget*>(foreign), static_cast<QWidget*>(rate),
          static_cast<QWidget*>(FInputBox), static_cast<QWidget*>(FResultBox)})
        layout->addWidget(group);
    layout->addStretch(1);
    AddCommonControls(layout);
    // 372 × 565, or taller where the fonts need it: no edit may be squeezed.
    setFixedSize(372, std::max(565, layout->sizeHint().height()));

    FCurrency->FOnChange = [this](TCurrencyFrame&) { CurrencyChanged(); };
    for (QRadioButton* button : {FFromPLN, FFromForeign})
        connect(button, &QRadioButton::clicked, this,
                Stoppable(button, this, &TCLV300VAR26_CR::RBFromPLNClick));
    for (QRadioButton* button : {FNBPRate, FCustomRate})
        connect(button, &QRadioButton::clicked, this, &TCLV300VAR26_CR::RBNBPRateClick);
    // A typed date counts once the field is left (or Enter pressed), a picked one at once: the
    // rates are fetched for the date the user meant, not for every keystroke on the way.
    FNBPRateDate->OnChange = [this](TTDateFrame*) { ClearPrintout(); };
    // Left for Zamknij, the field is finished past a refused date: the stop ends in the slot.
    connect(FNBPRateDate->EDate, &QLineEdit::editingFinished, this,
            Stoppable(nullptr, [this] { NBPRateDateChanged(); }));
    connect(FNBPRateDate->BChange, &QToolButton::clicked, this,
            Stoppable(nullptr, [this] { NBPRateDateChanged(); }));
    for (QLineEdit* edit : {FInputAmount, FCustomRateEdit, FResultAmount})
        connect(edit, &QLineEdit::textChanged, this, &TCLV300VAR26_CR::ClearPrintout);
    SetResultControls(
        calculate, [this] { BCalculateClick(); }, [this] { return FResultAmount->text(); });
}

TCLV300VAR26_CR::~TCLV300VAR26_CR() = default;

void TCLV300VAR26_CR::DropResult()
{
    CalcMainWindow::DropResult();
    // Unless it is the field refused: the user's text stays for mending.
    if (const TInputGuard* guard = TInputGuard::Of(*FResultAmount);
        guard && guard->Refusal().isEmpty())
        FResultAmount->clear();
}

void TCLV300VAR26_CR::showEvent(QShowEvent* event)
{
    CalcMainWindow::showEvent(event);
    FormShow();
}

void TCLV300VAR26_CR::FormShow()
{
    FCurrency->SetCurrency(kEuro);
    FNBPRateDate->SetDate(0);
    FCustomRateEdit->clear();
    FNBPRateLabel->setText(u"???"_s);
    FInputAmount->setText(CurrencyToText(Currency(), 2, true, false));
    FResultAmount->setText(CurrencyToText(Currency(), 2, true, false));
    UpdateControls();
}

void TCLV300VAR26_CR::UpdateControls()
{
    // An amount in złoty has grosze, no more; a foreign one is converted at four decimals.
    const int inputDecimals = FFromPLN->isChecked() ? kAmountDecimals : kConvertedDecimals;
    if (TInputGuard& input = *TInputGuard::Of(*FInputAmount); input.MaxDecimals != inputDecimals)
        GuardNumber(*FInputAmount, inputDecimals, false);
    const bool nbp = FNBPRate->isChecked();
    FNBPRateDate->SetEnabled(nbp);
    FNBPRateLabel->setEnabled(nbp);
    FCustomRateEdit->setEnabled(!nbp);
    FCustomDenominator->setEnabled(!nbp);
    const QString pln = u"Wartość w PLN:"_s;
    const QString foreign = u"Wartość w "_s + CurrencyISOById(FCurrency->CurrencyId()) + u':';
    FInputBox->setTitle(FFromPLN->isChecked() ? pln : foreign);
    FResultBox->setTitle(FFromPLN->isChecked() ? foreign : pln);
}

bool TCLV300VAR26_CR::UpdateRates(std::uint32_t currencyId, TDateTime date)
{
    if (!CER_Update(Environment().Ui, this, 0, date))
        return false;
    const CurrExchngRates& fx = FxQuote();
    const std::uint32_t count = fx.CER_GetTableCount();
    if (count < 2)
        return false;
    TCurrency* currency = Currencies().FindById(currencyId);
    if (!currency)
        return false;
    // A currency the new tables lack has no rate for this day.
    currency->Rate.SetValue(0);
    const QByteArray code = currency->ISOCode.GetAsString().toLatin1();
    for (std::uint32_t table : {count - 2, count - 1}) {
        const std::int32_t index = fx.CER_FindCurrencyByCode(table, code.constData());
        if (index < 0)
            continue;
        currency->Rate.SetValue(fx.CER_GetCurrencyRate(table, std::uint32_t(index)));
        currency->Denominator.SetValue(fx.CER_GetCurrencyDenominator(table, std::uint32_t(index)));
        currency->RateDate.SetValue(date);
    }
    return true;
}

QString TCLV300VAR26_CR::RateText() const
{
    const TCurrency* currency = Currencies().FindById(FCurrency->CurrencyId());
    if (!currency)
        return u"???"_s;
    return FloatToText(currency->Rate.GetValue(), 4, true, false) + u" : "_s +
           QString::number(currency->Denominator.GetValue());
}

void TCLV300VAR26_CR::CurrencyChanged()
{
    UiServices& ui = Environment().Ui;
    FNBPRateLabel->setText(u"???"_s);
    {
        const WaitCursor wait(ui);
        const TDateTime date = FRateDate != 0 ? FRateDate : ValueOf(ui.Now());
        if (UpdateRates(FCurrency->CurrencyId(), date)) {
            FNBPRateLabel->setText(RateText());
            if (const TCurrency* currency = Currencies().FindById(FCurrency->CurrencyId()))
                FCustomDenominator->setText(u" : "_s +
                                            QString::number(currency->Denominator.GetValue()));
            if (FRateDate == 0) {
                FRateDate = ValueOf(ui.Now());
                FNBPRateDate->SetDate(std::floor(FRateDate));
            }
        }
    }
    UpdateControls();
    ClearPrintout();
}

void TCLV300VAR26_CR::NBPRateDateChanged()
{
    // The field shows today until a date is given; only another day fetches other rates.
    const TDateTime picked = FNBPRateDate->TakenDate();
    if (picked == 0 || std::floor(picked) == std::floor(FRateDate))
        return;
    UiServices& ui = Environment().Ui;
    FRateDate = picked;
    FNBPRateLabel->setText(u"???"_s);
    {
        const WaitCursor wait(ui);
        if (UpdateRates(FCurrency->CurrencyId(), picked))
            FNBPRateLabel->setText(RateText());
    }
    UpdateControls();
    ClearPrintout();
}

void TCLV300VAR26_CR::RBFromPLNClick()
{
    const QString input = TakenText(GuardOf(*FInputAmount));
    FInputAmount->setText(TakenText(GuardOf(*FResultAmount)));
    FResultAmount->setText(input);
    UpdateControls();
    ClearPrintout();
}

void TCLV300VAR26_CR::RBNBPRateClick()
{
    UpdateControls();
    ClearPrintout();
}

void TCLV300VAR26_CR::BCalculateClick()
{
    // An amount or result beyond what an amount holds (some 922 trillion).
    const auto tooBig = [this] {
        ErrorMsg(Environment().Ui, u"Kwota podlegająca przeliczeniu jest zbyt duża."_s);
        FInputAmount->setFocus();
    };
    try {
        Calculate();
    } catch (const EConvertError&) {
        tooBig();
    } catch (const ERangeError&) {
        tooBig();
    }
}

void TCLV300VAR26_CR::Calculate()
{
    UiServices& ui = Environment().Ui;
    // A date typed and not yet left still counts.
    if (FNBPRate->isChecked())
        NBPRateDateChanged();
    const QString typed = TakenText(GuardOf(*FInputAmount));
    const Currency amount = TextToCurrency(typed);
    if (amount <= Currency()) {
        FInputAmount->setFocus();
        ErrorMsg(ui, u"Kwota podlegająca przeliczeniu musi być większa od 0."_s);
        return;
    }
    const TCurrency* currency = Currencies().FindById(FCurrency->CurrencyId());
    if (!currency)
        return;
    double rate = currency->Rate.GetValue();
    if (FCustomRate->isChecked()) {
        rate = TakenNumber(GuardOf(*FCustomRateEdit));
    }
    // A rate of 0 or less would give the amount back unconverted as if it were a result.
    if (!(rate > 0)) {
        ErrorMsg(ui, u"Należy określić kurs wymiany."_s);
        if (FCustomRate->isChecked())
            FCustomRateEdit->setFocus();
        return;
    }
    TCurrencyConversion conversion{amount, 4, rate, int(currency->Denominator.GetValue())};
    const Currency result = FFromPLN->isChecked() ? conversion.FromPLN() : conversion.ToPLN();
    FResultAmount->setText(CurrencyToText(result, ResultDecimals(result), true, false));

    const QString iso = currency->ISOCode.GetAsString();
    TCurrExchangeScript script;
    script.FSourceCurrency = FFromPLN->isChecked() ? u"PLN"_s : iso;
    script.FTargetCurrency = FFromPLN->isChecked() ? iso : u"PLN"_s;
    script.FRate = rate;
    script.FAmount = amount;
    script.FResult = result;
    script.FNBPRate = FNBPRate->isChecked();
    script.FRateDate = FRateDate;
    MakePrintout(script, u"Wymiana walut"_s);
}
