/*
 * Asks for the year and name of a new register and accepts only what CashRegisterRules allows.
 * Every showing starts afresh with the current year and its default name. The caller reads GetYear
 * and GetName after acceptance; no register is created here.
 */
#include "NewCashRegisterWnd.h"

#include "CashRegisterRules.h"
#include "MessageBoxes.h"
#include "NamedControls.h"
#include "StoppableSlot.h"
#include "WholeNumberBox.h"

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
    : TBaseForm(ui, parent), FUi(ui)
{
    setObjectName(u"NewCashRegisterWnd"_s);
    setWindowTitle(u"Nowa ewidencja kasowa"_s);
    UDYear = NamedYearBox(this, u"UDYear"_s);
    UDYear->setAlignment(Qt::AlignCenter);
    EName = NamedEdit(this, u"EName"_s);
    QHBoxLayout* buttons = ConfirmCancelRow(this, u"BSave"_s, u"Utwórz"_s, BSave, BCancel);
    auto* form = new QFormLayout;
    form->addRow(NewNamed<QLabel>(u"LPeriod"_s, u"Rok:"_s, this), UDYear);
    form->addRow(NewNamed<QLabel>(u"Label2"_s, u"Nazwa:"_s, this), EName);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addStretch(1);
    layout->addLayout(buttons);
    // Under the fields, room for a refused year's note: the year has fields on every other side.
    resize(340, sizeHint().height() + 3 * fontMetrics().lineSpacing());
    connect(UDYear, &QSpinBox::valueChanged, this,
            Stoppable(UDYear, this, &TNewCashRegisterWnd::EYearChange));
    connect(BSave, &QPushButton::clicked, this, &TNewCashRegisterWnd::BSaveClick);
    connect(BCancel, &QPushButton::clicked, this, &TNewCashRegisterWnd::BCancelClick);
}

int TNewCashRegisterWnd::GetYear() const
{
    return TakenValue(*UDYear);
}

QString TNewCashRegisterWnd::GetName() const
{
    return TrimControls(EName->text()).toString();
}

QString TNewCashRegisterWnd::DefaultName() const
{
    return CashRegisterRules::DefaultRegisterName(GetYear());
}

void TNewCashRegisterWnd::showEvent(QShowEvent* event)
{
    // Runs before the base class handles the event, so the fields are already reset when the
    // dialog appears.
    FormShow();
    TBaseForm::showEvent(event);
}

void TNewCashRegisterWnd::FormShow()
{
    UDYear->setValue(QDate::currentDate().year());
    // Set explicitly because the spin box signals only a real change: if it already holds the
    // current year, EYearChange does not run and the name from the last showing would remain.
    EName->setText(DefaultName());
}

// Replaces the name even if the user has typed one, so the name always follows the last change of
// year.
void TNewCashRegisterWnd::EYearChange()
{
    EName->setText(DefaultName());
}

// A refusal leaves the dialog open with its values. The focus moves to the name only if that is
// empty; for any other refusal it stays where it is.
void TNewCashRegisterWnd::BSaveClick()
{
    const QString refusal = CashRegisterRules::CheckNewRegister(GetName(), GetYear());
    if (refusal.isEmpty()) {
        accept();
        return;
    }
    ErrorMsg(FUi, refusal);
    if (GetName().isEmpty() && EName->isEnabled())
        EName->setFocus();
}
