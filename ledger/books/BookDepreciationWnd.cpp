/*
 * Asks the user to confirm the booking of a month's depreciation, with a fixed amount, an editable
 * title and an optional internal receipt. The caller sets FMonth, FYear and FAmount, calls Prepare
 * to fill the controls, and reads the getters once the dialog has ended with 1. That result is
 * reached only through BBookClick, which checks the receipt choice and asks for confirmation.
 */
#include "BookDepreciationWnd.h"

#include "BookingDialogRules.h"

#include "AppSettings.h"
#include "MessageBoxes.h"
#include "NamedControls.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;

TBookDepreciationWnd::TBookDepreciationWnd(UiServices& ui, QWidget* parent)
    : TBaseForm(ui, parent), FUi(ui)
{
    setObjectName(u"BookDepreciationWnd"_s);
    setWindowTitle(u"Księgowanie amortyzacji"_s);
    auto* form = new QFormLayout(this);
    EAmount = NamedAmountEdit(this, u"EAmount"_s);
    // The amount is for display only: no getter returns it, so the caller goes on with the amount
    // it supplied.
    EAmount->setReadOnly(true);
    ETitle = NamedEdit(this, u"ETitle"_s);
    // Room for the whole generated title.
    ETitle->setMinimumWidth(ETitle->fontMetrics().horizontalAdvance(u"Amortyzacja 12.2026"_s) + 24);
    CBInternalReceipt = new QCheckBox(u"Wygeneruj dowód wewnętrzny"_s, this);
    CBInternalReceipt->setObjectName(u"CBInternalReceipt"_s);
    auto* amountLabel = new QLabel(u"Amortyzacja do zaksięgowania na wybrany miesiąc:"_s, this);
    amountLabel->setObjectName(u"LAmount"_s);
    auto* titleLabel = new QLabel(u"Tytuł księgowania:"_s, this);
    titleLabel->setObjectName(u"LTitle"_s);
    form->addRow(amountLabel, EAmount);
    form->addRow(titleLabel, ETitle);
    form->addRow(CBInternalReceipt);
    BBook = new QPushButton(u"Zaksięguj"_s, this);
    BBook->setObjectName(u"BBook"_s);
    BBook->setDefault(true);
    BCancel = new QPushButton(u"Anuluj"_s, this);
    BCancel->setObjectName(u"BCancel"_s);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(BBook);
    buttons->addWidget(BCancel);
    form->addRow(buttons);
    connect(BBook, &QPushButton::clicked, this, &TBookDepreciationWnd::BBookClick);
    connect(BCancel, &QPushButton::clicked, this, [this] { done(2); });
}

QString TBookDepreciationWnd::GetTitle() const
{
    // A title made of blanks only comes back as an empty string; it is not rejected here.
    return ETitle->text().trimmed();
}

bool TBookDepreciationWnd::GetGenerateInternalReceipt() const
{
    return CBInternalReceipt->isChecked();
}

void TBookDepreciationWnd::Prepare()
{
    // The fields are copied into the controls just this once, so a later change to FMonth, FYear
    // or FAmount needs another Prepare.
    EAmount->setText(DepreciationAmountText(FAmount));
    ETitle->setText(DepreciationTitle(FMonth, FYear));
    // The receipt is proposed only under automatic numbering. The user can still tick the box in
    // another mode, which is why BBookClick checks the combination again.
    CBInternalReceipt->setChecked(Settings().SeqNoMode == kAutomaticNumbering);
}

void TBookDepreciationWnd::showEvent(QShowEvent* event)
{
    TBaseForm::showEvent(event);
    ETitle->setFocus();
}

void TBookDepreciationWnd::BBookClick()
{
    // After an error the dialog stays open with its input kept, so the user can change the receipt
    // choice and try again. Declining the question below has the same effect.
    if (const auto error =
            DepreciationBookingError(GetGenerateInternalReceipt(), Settings().SeqNoMode)) {
        ErrorMsg(FUi, *error);
        return;
    }
    if (ConfirmMsg(FUi, DepreciationBookingQuestion()))
        done(1);
}
