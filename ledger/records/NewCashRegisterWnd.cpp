/*
 * A dialog that asks for the year and name of a new cash register and is accepted only when
 * CashRegisterRules has no objection. The name follows the year: showing the window and changing
 * the year both put the default name for that year into the edit. GetYear and GetName give the
 * same values that were checked.
 */
#include "NewCashRegisterWnd.h"

#include "CashRegisterRules.h"
#include "MessageBoxes.h"

#include "TextTrim.h"

#include <QDate>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TNewCashRegisterWnd::TNewCashRegisterWnd(UiServices& ui, QWidget* parent)
    : TBaseForm(parent), FUi(ui)
{
    setObjectName(u"NewCashRegisterWnd"_s);
    setWindowTitle(u"Nowa ewidencja kasowa"_s);
    UDYear = new QSpinBox(this);
    UDYear->setObjectName(u"UDYear"_s);
    // The spin box holds the year to this range, so GetYear cannot give one outside it.
    UDYear->setRange(2000, 2100);
    UDYear->setGroupSeparatorShown(false);
    UDYear->setAlignment(Qt::AlignCenter);
    EName = new QLineEdit(this);
    EName->setObjectName(u"EName"_s);
    BSave = new QPushButton(u"Utwórz"_s, this);
    BSave->setObjectName(u"BSave"_s);
    BSave->setDefault(true);
    BCancel = new QPushButton(u"Anuluj"_s, this);
    BCancel->setObjectName(u"BCancel"_s);
    auto* form = new QFormLayout;
    auto* year = new QLabel(u"Rok:"_s, this);
    year->setObjectName(u"LPeriod"_s);
    form->addRow(year, UDYear);
    auto* name = new QLabel(u"Nazwa:"_s, this);
    name->setObjectName(u"Label2"_s);
    form->addRow(name, EName);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BSave);
    buttons->addWidget(BCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);
    resize(340, sizeHint().height());
    connect(UDYear, &QSpinBox::valueChanged, this, &TNewCashRegisterWnd::EYearChange);
    connect(BSave, &QPushButton::clicked, this, &TNewCashRegisterWnd::BSaveClick);
    connect(BCancel, &QPushButton::clicked, this, &TNewCashRegisterWnd::BCancelClick);
}

int TNewCashRegisterWnd::GetYear() const
{
    return UDYear->value();
}

QString TNewCashRegisterWnd::GetName() const
{
    return TrimControls(EName->text()).toString();
}

QString TNewCashRegisterWnd::DefaultName() const
{
    return CashRegisterRules::DefaultRegisterName(GetYear());
}

// The fields are filled before the base handles the event. A year and a name left from an earlier
// showing are replaced.
void TNewCashRegisterWnd::showEvent(QShowEvent* event)
{
    FormShow();
    TBaseForm::showEvent(event);
}

void TNewCashRegisterWnd::FormShow()
{
    UDYear->setValue(QDate::currentDate().year());
    // Needed although EYearChange does the same: setValue signals only a changed value, so when
    // the spin box already holds the current year the old name would stay.
    EName->setText(DefaultName());
}

void TNewCashRegisterWnd::EYearChange()
{
    // Replaces whatever the edit holds, a name typed by hand as well.
    EName->setText(DefaultName());
}

void TNewCashRegisterWnd::BSaveClick()
{
    const QString refusal = CashRegisterRules::CheckNewRegister(GetName(), GetYear());
    if (refusal.isEmpty()) {
        accept();
        return;
    }
    ErrorMsg(FUi, refusal);
    // Only an empty name moves the focus; after a refusal for another reason it stays where it
    // was.
    if (GetName().isEmpty() && EName->isEnabled())
        EName->setFocus();
}
