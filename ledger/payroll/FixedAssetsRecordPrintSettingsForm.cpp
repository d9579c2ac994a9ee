/*
 * Asks whether to print all fixed assets or just the checked ones, and for which year. The
 * constructor builds the controls and ties its two buttons to accept and reject; the getters read
 * the controls directly, so the window must still exist when the caller asks for the values.
 */
#include "FixedAssetsRecordPrintSettingsForm.h"

#include <QDate>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TFixedAssetsRecordPrintSettingsWnd::TFixedAssetsRecordPrintSettingsWnd(QWidget* parent)
    : TBaseForm(parent)
{
    setObjectName(u"FixedAssetsRecordPrintSettingsWnd"_s);
    setWindowTitle(u"Wydruk ewidencji"_s);
    // Radio buttons with the same parent exclude each other in Qt, so checking one clears the
    // other and GetSelectedOnly can look at RBSelected alone.
    RBAll = new QRadioButton(u"wszystkie pozycje"_s, this);
    RBAll->setObjectName(u"RBAll"_s);
    RBAll->setChecked(true);
    RBSelected = new QRadioButton(u"tylko zaznaczone"_s, this);
    RBSelected->setObjectName(u"RBSelected"_s);
    UDYear = new QSpinBox(this);
    UDYear->setObjectName(u"UDYear"_s);
    // The range must come before setValue, which clamps: with the default range of 0 to 99, a year
    // such as 2024 would become 99.
    UDYear->setRange(1900, 2100);
    UDYear->setGroupSeparatorShown(false);
    UDYear->setAlignment(Qt::AlignCenter);
    UDYear->setValue(QDate::currentDate().year());
    auto* bNext = new QPushButton(u"Dalej >>"_s, this);
    bNext->setObjectName(u"BNext"_s);
    auto* bCancel = new QPushButton(u"Anuluj"_s, this);
    bCancel->setObjectName(u"BCancel"_s);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(bNext);
    buttons->addWidget(bCancel);
    auto* year = new QHBoxLayout;
    year->addWidget(new QLabel(u"Rok księgowy:"_s, this));
    year->addWidget(UDYear);
    year->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(u"Zakres wydruku:"_s, this));
    layout->addWidget(RBAll);
    layout->addWidget(RBSelected);
    layout->addLayout(year);
    layout->addLayout(buttons);
    connect(bNext, &QPushButton::clicked, this, &QDialog::accept);
    connect(bCancel, &QPushButton::clicked, this, &QDialog::reject);
}

bool TFixedAssetsRecordPrintSettingsWnd::GetSelectedOnly() const
{
    return RBSelected->isChecked();
}

int TFixedAssetsRecordPrintSettingsWnd::GetYear() const
{
    return UDYear->value();
}
