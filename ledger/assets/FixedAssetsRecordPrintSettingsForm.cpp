/*
 * Asks for the scope of the record printout, all assets or the ticked ones, and for the book year.
 * The dialog only holds the answers: the record window runs it modally and, once it is accepted,
 * reads GetSelectedOnly and GetYear while building the script.
 */
#include "FixedAssetsRecordPrintSettingsForm.h"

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

TFixedAssetsRecordPrintSettingsWnd::TFixedAssetsRecordPrintSettingsWnd(QWidget* parent)
    : TBaseForm(parent)
{
    setObjectName(u"FixedAssetsRecordPrintSettingsWnd"_s);
    setWindowTitle(u"Wydruk ewidencji"_s);
    RBAll = new QRadioButton(u"wszystkie pozycje"_s, this);
    RBAll->setObjectName(u"RBAll"_s);
    // Both radio buttons have this dialog as parent, so Qt unchecks this one when the other is
    // picked.
    RBAll->setChecked(true);
    RBSelected = new QRadioButton(u"tylko zaznaczone"_s, this);
    RBSelected->setObjectName(u"RBSelected"_s);
    UDYear = MakeBookYearSpinBox(this);
    QPushButton* bNext = nullptr;
    QPushButton* bCancel = nullptr;
    auto* buttons = MakeOkCancelRow(this, bNext, bCancel, u"Dalej >>"_s, u"BNext"_s);
    auto* year = new QHBoxLayout;
    year->addWidget(new QLabel(u"Rok księgowy:"_s, this));
    // The year applies to either scope, so it stays enabled and no handler follows the radio
    // buttons.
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
    // One button is enough to tell the scope, since the two exclude each other.
    return RBSelected->isChecked();
}

int TFixedAssetsRecordPrintSettingsWnd::GetYear() const
{
    return TakenValue(*UDYear);
}
