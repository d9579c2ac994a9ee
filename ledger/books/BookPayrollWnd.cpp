/*
 * Builds the payroll booking dialog and refills its amount, title and day when the user changes
 * what is booked or the source month or year. FPayroll and the target month and year are plain
 * fields: setting them triggers nothing, so Refresh has to be called afterwards. BBookClick
 * settles the inputs, checks the booking and closes with 1, while Cancel closes with 2. The
 * getters read the controls directly and so give the current choice at any time.
 */
#include "BookPayrollWnd.h"

#include "BookingDialogRules.h"
#include "StoppableSlot.h"
#include "WholeNumberBox.h"

#include "AppSettings.h"
#include "DateTime.h"
#include "InputGuard.h"
#include "IntegerText.h"
#include "LanguageTexts.h"
#include "MessageBoxes.h"
#include "NamedControls.h"
#include "UiServices.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TBookPayrollWnd::TBookPayrollWnd(UiServices& ui, QWidget* parent) : TBaseForm(ui, parent), FUi(ui)
{
    setObjectName(u"BookPayrollWnd"_s);
    setWindowTitle(u"Księgowanie płac"_s);
    auto* layout = new QVBoxLayout(this);
    RBTotalSalaries = new QRadioButton(u"Wynagrodzenia zatrudnionych zbiorczo"_s, this);
    RBTotalSalaries->setObjectName(u"RBTotalSalaries"_s);
    RBIndividualSalaries = new QRadioButton(u"Wynagrodzenia zatrudnionych indywidualnie"_s, this);
    RBIndividualSalaries->setObjectName(u"RBIndividualSalaries"_s);
    // Gives GetKind a checked button from the start, here kind 1.
    RBIndividualSalaries->setChecked(true);
    RBEmployerContributions =
        new QRadioButton(u"Składki ubezpieczeniowe, które obciążają pracodawcę"_s, this);
    RBEmployerContributions->setObjectName(u"RBEmployerContributions"_s);
    for (QRadioButton* b : {RBTotalSalaries, RBIndividualSalaries, RBEmployerContributions})
        layout->addWidget(b);
    auto* form = new QFormLayout;
    CBSrcMonth = new QComboBox(this);
    CBSrcMonth->setObjectName(u"CBSrcMonth"_s);
    // The months are added in calendar order, because GetSourceMonth and SetSourceMonth convert
    // between list index and month number by one.
    for (int m = 0; m < 12; ++m)
        CBSrcMonth->addItem(CurrentLanguageTexts().ListItem(u"NUMBERS", u"Months", m));
    UDSrcYear = NamedSpinBox(this, u"UDSrcYear"_s, 2000, 2100);
    UDSrcYear->setAlignment(Qt::AlignHCenter);
    auto* source = new QHBoxLayout;
    source->addWidget(CBSrcMonth);
    source->addWidget(UDSrcYear);
    form->addRow(u"Księguj wynagrodzenia / składki za:"_s, source);
    EAmount = NamedAmountEdit(this, u"EAmount"_s);
    // The amount is worked out from the payroll by Refresh, so it cannot be typed over.
    EAmount->setReadOnly(true);
    form->addRow(u"Kwota do zaksięgowania na wybrany miesiąc:"_s, EAmount);
    LTitle = new QLabel(u"Tytuł księgowania:"_s, this);
    LTitle->setObjectName(u"LTitle"_s);
    ETitle = NamedEdit(this, u"ETitle"_s);
    form->addRow(LTitle, ETitle);
    // The day's bounds are given as functions, so the upper one follows the target fields, which
    // are still 0 while the constructor runs. A target of February 2023 allows 1 to 28; with no
    // target month the limit is 31.
    EBookingDay = NamedNumberEdit(this, u"EBookingDay"_s, 0);
    // A day of the month the payroll is booked in, once the month is known.
    GuardWholeInRange(
        *EBookingDay, [] { return 1; },
        [this] { return FTargetMonth == 0 ? 31 : DaysInAMonth(FTargetYear, FTargetMonth); });
    EBookingDay->setAlignment(Qt::AlignHCenter);
    form->addRow(u"Dzień księgowania:"_s, EBookingDay);
    layout->addLayout(form);
    CBInternalReceipt = new QCheckBox(u"Wygeneruj dowód wewnętrzny (lub kilka dowodów)"_s, this);
    CBInternalReceipt->setObjectName(u"CBInternalReceipt"_s);
    layout->addWidget(CBInternalReceipt);
    BBook = new QPushButton(u"Zaksięguj"_s, this);
    BBook->setObjectName(u"BBook"_s);
    BBook->setDefault(true);
    BCancel = new QPushButton(u"Anuluj"_s, this);
    BCancel->setObjectName(u"BCancel"_s);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(BBook);
    buttons->addWidget(BCancel);
    layout->addLayout(buttons);

    // QRadioButton::clicked is not emitted by setChecked, so code that picks a kind that way must
    // call Refresh itself.
    for (QRadioButton* b : {RBTotalSalaries, RBIndividualSalaries, RBEmployerContributions})
        connect(b, &QRadioButton::clicked, this, Stoppable(b, [this] {
                    if (!FUpdating)
                        Refresh();
                }));
    // QComboBox::activated comes from a user's choice alone, so SetSourceMonth does not refill the
    // fields.
    connect(CBSrcMonth, &QComboBox::activated, this, Stoppable(CBSrcMonth, [this] {
                if (!FUpdating)
                    Refresh();
            }));
    // Unlike the month's signal, valueChanged is also emitted when setValue changes the year in
    // code, so SetSourceYear can lead to a Refresh.
    connect(UDSrcYear, &QSpinBox::valueChanged, this, Stoppable(UDSrcYear, [this] {
                if (!FUpdating)
                    Refresh();
            }));
    connect(BBook, &QPushButton::clicked, this, &TBookPayrollWnd::BBookClick);
    connect(BCancel, &QPushButton::clicked, this, [this] { done(2); });
}

int TBookPayrollWnd::GetSourceMonth() const
{
    return CBSrcMonth->currentIndex() + 1;
}

int TBookPayrollWnd::GetSourceYear() const
{
    return TakenValue(*UDSrcYear);
}

void TBookPayrollWnd::SetSourceMonth(int month)
{
    // A month outside 1 to 12, such as 0 for none, becomes the current month of the UI clock; 12
    // selects index 11.
    if (month < 1 || month > 12)
        month = FUi.Now().date().month();
    CBSrcMonth->setCurrentIndex(month - 1);
}

void TBookPayrollWnd::SetSourceYear(int year)
{
    UDSrcYear->setValue(year);
}

int TBookPayrollWnd::GetKind() const
{
    // 0 is salaries in one entry, 1 salaries per employee, 2 the employer's contributions. These
    // numbers go to PayrollBookingTextsFor, so they must keep their meaning there.
    if (RBTotalSalaries->isChecked())
        return 0;
    return RBIndividualSalaries->isChecked() ? 1 : 2;
}

void TBookPayrollWnd::UpdateControls()
{
    // With salaries booked per employee the title is disabled, though it keeps the text Refresh
    // gave it.
    const bool titled = GetKind() != 1;
    ETitle->setEnabled(titled);
    LTitle->setEnabled(titled);
}

bool TBookPayrollWnd::GetGenerateInternalReceipt() const
{
    return CBInternalReceipt->isChecked();
}

int TBookPayrollWnd::GetBookingDay() const
{
    return TakenWhole<int>(GuardOf(*EBookingDay));
}

QString TBookPayrollWnd::GetTitle() const
{
    return ETitle->text();
}

void TBookPayrollWnd::Refresh()
{
    // Holds off the change handlers while the fields are filled, so that a refill cannot start
    // another one.
    FUpdating = true;
    // A refill replaces a title or day the user has typed. Without a payroll the three fields stay
    // as they are and just the enabled state is updated.
    if (FPayroll) {
        const PayrollBookingTexts texts = PayrollBookingTextsFor(
            *FPayroll, GetKind(), GetSourceMonth(), GetSourceYear(), FTargetMonth, FTargetYear);
        EAmount->setText(texts.Amount);
        ETitle->setText(texts.Title);
        EBookingDay->setText(texts.BookingDay);
    }
    FUpdating = false;
    UpdateControls();
}

void TBookPayrollWnd::BBookClick()
{
    // Comes first because the check below reads the booking day from its guarded field. A refusal
    // leaves the dialog open.
    if (!SettleInputs(*this, FUi, TStoppedAction::Save))
        return;
    // The check also depends on the receipt choice and the numbering mode in the settings, not on
    // the day alone. An error is shown and the dialog stays open for correction.
    if (const auto error =
            PayrollBookingError(GetBookingDay(), FTargetMonth, FTargetYear,
                                GetGenerateInternalReceipt(), Settings().SeqNoMode)) {
        ErrorMsg(FUi, *error);
        return;
    }
    done(1);
}
