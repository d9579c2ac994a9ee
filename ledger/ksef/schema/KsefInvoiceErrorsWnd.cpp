/*
 * Gives the inherited report window two faces, chosen by one flag. SetContinueMode stores
 * ContinueMode and calls UpdateInterface, which shows either BOK with BCancel or BClose alone.
 */
#include "KsefInvoiceErrorsWnd.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

using namespace Qt::StringLiterals;

TKsefInvoiceErrorsWnd::TKsefInvoiceErrorsWnd(UiServices& ui, QWidget* parent)
    : TJpkExecutionReportWnd(ui, parent)
{
    setObjectName(u"KsefInvoiceErrorsWnd"_s);
    setWindowTitle(u"Błędy faktury KSeF"_s);
    LHeader->setText(u"Podczas przetwarzania struktury KSeF napotkane zostały opisane niżej "
                     u"problemy i błędy. Może to potencjalnie oznaczać, że niniejsza struktura "
                     u"nie będzie mogła być prawidłowo przetworzona również przez inne systemy."_s);
    BOK->setText(u"Kontynuuj mimo wszystko"_s);
    BClose = new QPushButton(u"OK"_s, Panel2);
    BClose->setObjectName(u"BClose"_s);
    BClose->setAutoDefault(false);
    BClose->setFixedSize(BCancel->size());
    BClose->setFont(BCancel->font());
    // In the place of BCancel: the two are never shown together.
    Panel2->layout()->addWidget(BClose);
    static_cast<QHBoxLayout*>(Panel2->layout())->setAlignment(BClose, Qt::AlignTop);
    connect(BClose, &QPushButton::clicked, this, &TKsefInvoiceErrorsWnd::BCloseClick);
    // Must come after BClose is created, because UpdateInterface uses it. ContinueMode is still
    // false here, so a new window starts in view mode.
    UpdateInterface();
}

void TKsefInvoiceErrorsWnd::UpdateInterface()
{
    TJpkExecutionReportWnd::UpdateInterface();
    BOK->setVisible(ContinueMode);
    BCancel->setVisible(ContinueMode);
    BClose->setVisible(!ContinueMode);
}

// Change the mode through this method: writing ContinueMode directly would leave the buttons of
// the earlier mode on show until the next UpdateInterface.
void TKsefInvoiceErrorsWnd::SetContinueMode(bool value)
{
    ContinueMode = value;
    UpdateInterface();
}
