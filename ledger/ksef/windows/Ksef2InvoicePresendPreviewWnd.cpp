/*
 * Extends the XSD preview into a step before sending: the inherited close button becomes the way
 * to cancel, and buttons for going on and for the error report are added. The caller sets Errors
 * and Offline, and UpdateInterface derives the report button's state and the caption from them.
 * The dialog ends with 1 to go on and 2 to cancel.
 */
#include "Ksef2InvoicePresendPreviewWnd.h"

#include "Ksef2WindowSupport.h"
#include "KsefInvoiceErrorsWnd.h"
#include "UiServices.h"
#include "XsdFrame.h"

#include <QBoxLayout>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {

constexpr const char* kSection = "KSEF2INVOICEPRESENDPREVIEWWND";

} // namespace

TKsef2InvoicePresendPreviewWnd::TKsef2InvoicePresendPreviewWnd(UiServices& ui,
                                                               TKsefInvoiceErrorsWnd& errorsWnd,
                                                               QWidget* parent)
    : TXsdPreviewWnd(parent), FUi(ui), FErrorsWnd(errorsWnd)
{
    setObjectName(u"Ksef2InvoicePresendPreviewWnd"_s);
    SetDynamicPopup(true);
    XsdFrame->ExpandLevel = 3;
    BClose->setText(Ksef2Text(kSection, "BClose", u"Anuluj"_s));
    BErrors = new QPushButton(Ksef2Text(kSection, "BErrors", u"Raport błędów..."_s), Panel1);
    BErrors->setObjectName(u"BErrors"_s);
    BErrors->setAutoDefault(false);
    BErrors->setFixedSize(120, BClose->height());
    BOK = new QPushButton(Ksef2Text(kSection, "BOK", u"Dalej >>"_s), Panel1);
    BOK->setObjectName(u"BOK"_s);
    // Keeps Enter pressed elsewhere in the dialog from triggering this button.
    BOK->setAutoDefault(false);
    BOK->setFixedSize(BClose->size());
    // Errors on the left, then the way on before the way out.
    auto* buttons = static_cast<QBoxLayout*>(Panel1->layout());
    buttons->insertWidget(0, BErrors, 0, Qt::AlignTop);
    // The index is looked up after BErrors went in at 0, since that insertion moved BClose.
    buttons->insertWidget(buttons->indexOf(BClose), BOK, 0, Qt::AlignTop);
    // Drops the connections from this signal to this window made by the base, so a click yields
    // only result 2.
    disconnect(BClose, &QPushButton::clicked, this, nullptr);
    connect(BClose, &QPushButton::clicked, this, [this] { done(2); });
    connect(BOK, &QPushButton::clicked, this, [this] { done(1); });
    connect(BErrors, &QPushButton::clicked, this, &TKsef2InvoicePresendPreviewWnd::ShowErrors);
    // Errors is still null and Offline false here, so this gives a disabled report button and the
    // online caption until the next update.
    UpdateInterface();
}

void TKsef2InvoicePresendPreviewWnd::UpdateInterface()
{
    TXsdPreviewWnd::UpdateInterface();
    BErrors->setEnabled(Errors && !Errors->isEmpty());
    setWindowTitle(
        Offline ? Ksef2Text(kSection, "OfflineCaption", u"Wystawianie faktury offline KSeF"_s)
                : Ksef2Text(kSection, "OnlineCaption", u"Wysyłanie faktury do KSeF"_s));
}

void TKsef2InvoicePresendPreviewWnd::ShowErrors()
{
    // Repeats the button's condition, because this method is public and can be called without the
    // button.
    if (!Errors || Errors->isEmpty())
        return;
    const TDynamicPopupScope popup(FErrorsWnd, this);
    FErrorsWnd.Report = Errors;
    FErrorsWnd.SetContinueMode(false);
    FErrorsWnd.LoadReport();
    FUi.RunModal(FErrorsWnd);
}
