/*
 * Asks whether an asset card is printed with a depreciation plan and for which book year. The two
 * radio buttons share one parent, so Qt keeps them mutually exclusive, and the plan button alone
 * drives both the enabling of the year and the result. A caller reads GetScheduleYear after the
 * dialog is accepted.
 */
#include "FixedAssetPrintSettingsForm.h"

#include "BookYearSpinBox.h"
#include "DialogButtons.h"
#include "WholeNumberBox.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TFixedAssetPrintSettingsWnd::TFixedAssetPrintSettingsWnd(QWidget* parent) : TBaseForm(parent)
{
    setObjectName(u"FixedAssetPrintSettingsWnd"_s);
    setWindowTitle(u"Karta środka trwałego"_s);
    RBIncludeSchedule = new QRadioButton(u"Wydrukuj plan amortyzacji:"_s, this);
    RBIncludeSchedule->setObjectName(u"RBIncludeSchedule"_s);
    // Set before toggled is connected, so UpdateEnabledState does not run here.
    RBIncludeSchedule->setChecked(true);
    RBNoSchedule = new QRadioButton(u"Bez planu amortyzacji"_s, this);
    RBNoSchedule->setObjectName(u"RBNoSchedule"_s);
    LYear = new QLabel(u"Rok księgowy:"_s, this);
    LYear->setObjectName(u"LYear"_s);
    UDYear = MakeBookYearSpinBox(this);
    QPushButton* bNext = nullptr;
    QPushButton* bCancel = nullptr;
    auto* buttons = MakeOkCancelRow(this, bNext, bCancel, u"Dalej >>"_s, u"BNext"_s);
    auto* year = new QHBoxLayout;
    year->addSpacing(20);
    year->addWidget(LYear);
    year->addWidget(UDYear);
    year->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(RBIncludeSchedule);
    layout->addLayout(year);
    layout->addWidget(RBNoSchedule);
    layout->addLayout(buttons);
    // One connection is enough: picking the other button unchecks this one, which also emits
    // toggled.
    connect(RBIncludeSchedule, &QRadioButton::toggled, this,
            &TFixedAssetPrintSettingsWnd::UpdateEnabledState);
    connect(bNext, &QPushButton::clicked, this, &QDialog::accept);
    connect(bCancel, &QPushButton::clicked, this, &QDialog::reject);
}

int TFixedAssetPrintSettingsWnd::GetScheduleYear() const
{
    // The year box keeps its number while disabled, so the radio button must be tested first; 0
    // stands for no plan.
    return RBIncludeSchedule->isChecked() ? TakenValue(*UDYear) : 0;
}

void TFixedAssetPrintSettingsWnd::UpdateEnabledState()
{
    const bool on = RBIncludeSchedule->isChecked();
    LYear->setEnabled(on);
    UDYear->setEnabled(on);
}
