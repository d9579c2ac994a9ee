/*
 * Shows an invoice's document tree and opens the errors window it was given on top of it. The
 * caller sets Errors and Sealed, then shows the window. showEvent arms FActivation, event queues
 * FormActivate on window activation, and FormActivate gives the sealed warning and then calls
 * ShowErrors. BErrors opens the same report again on demand.
 */
#include "KsefInvoicePreviewWnd.h"

#include "GuiLingo.h"
#include "KsefInvoiceErrorsWnd.h"
#include "MessageBoxes.h"
#include "UiServices.h"
#include "XsdFrame.h"

#include <QBoxLayout>
#include <QEvent>
#include <QPushButton>

using namespace Qt::StringLiterals;

TKsefInvoicePreviewWnd::TKsefInvoicePreviewWnd(UiServices& ui, TKsefInvoiceErrorsWnd& errorsWnd,
                                               QWidget* parent)
    : TXsdPreviewWnd(parent), FUi(ui), FErrorsWnd(errorsWnd)
{
    setObjectName(u"KsefInvoicePreviewWnd"_s);
    setWindowTitle(u"Faktura KSeF - struktura"_s);
    SetDynamicPopup(true);
    XsdFrame->ExpandLevel = 3;
    BErrors = new QPushButton(u"Raport błędów..."_s, Panel1);
    BErrors->setObjectName(u"BErrors"_s);
    BErrors->setAutoDefault(false);
    BErrors->setFixedSize(120, BClose->height());
    static_cast<QBoxLayout*>(Panel1->layout())->insertWidget(0, BErrors, 0, Qt::AlignTop);
    connect(BErrors, &QPushButton::clicked, this, &TKsefInvoicePreviewWnd::ShowErrors);
    UpdateInterface();
}

void TKsefInvoicePreviewWnd::UpdateInterface()
{
    TXsdPreviewWnd::UpdateInterface();
    // Errors is still null when the constructor calls this, so the button starts disabled.
    BErrors->setEnabled(Errors && !Errors->isEmpty());
}

void TKsefInvoicePreviewWnd::ShowErrors()
{
    if (!Errors || Errors->isEmpty())
        return;
    const TDynamicPopupScope popup(FErrorsWnd, this);
    FErrorsWnd.Report = Errors;
    // The errors window comes from outside and keeps its mode between openings, so view mode is
    // set again each time.
    FErrorsWnd.SetContinueMode(false);
    FErrorsWnd.LoadReport();
    FUi.RunModal(FErrorsWnd);
}

void TKsefInvoicePreviewWnd::FormActivate()
{
    // Closing a box activates this window again and queues another call; without this check the
    // warning and the report would come back.
    if (!FActivation.Take())
        return;
    if (Sealed) {
        // An empty translation falls back to the built-in Polish text.
        const QString text = GTL_LngStrW("KSEFINVOICEPREVIEWWND", "SealedWarn");
        WarnMsg(FUi, text.isEmpty() ? u"W przypadku faktury, która została wysłana do KSeF lub "
                                      u"została wystawiona jako offline, poniższy podgląd może "
                                      u"nie odzwierciedlać treści dokumentu wysłanego do KSeF."_s
                                    : text);
    }
    ShowErrors();
}

bool TKsefInvoicePreviewWnd::event(QEvent* event)
{
    const bool handled = TXsdPreviewWnd::event(event);
    // The boxes open once the activation is over, not inside its event.
    if (event->type() == QEvent::WindowActivate)
        QMetaObject::invokeMethod(this, &TKsefInvoicePreviewWnd::FormActivate,
                                  Qt::QueuedConnection);
    return handled;
}

void TKsefInvoicePreviewWnd::showEvent(QShowEvent* event)
{
    FActivation.Arm();
    TXsdPreviewWnd::showEvent(event);
}
