/*
 * Shows a cryptographic failure with a details panel that starts collapsed. The caller fills
 * Details and then calls Prepare, which puts the text into the memo, hides the panel and lays the
 * window out. The details button shows the panel and runs the same layout, which is shared with
 * the API error window.
 */
#include "Ksef2CryptoErrorWnd.h"

#include "Ksef2ExceptionWnd.h"
#include "Ksef2WindowSupport.h"
#include "UiServices.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TKsef2CryptoErrorWnd::TKsef2CryptoErrorWnd(QWidget* parent) : TCustomMessageWndBase(parent)
{
    setObjectName(u"Ksef2CryptoErrorWnd"_s);
    setWindowTitle(Ksef2Text("KSEF2CRYPTOERRORWND", "Ksef2CryptoErrorWnd",
                             u"Błąd modułu kryptograficznego"_s));
    resize(560, height());
    SetIconResID(kIconError);
    BDetails = AddKsef2PanelButton(*this, *ButtonsPanel(), "BDetails", u"Szczegóły >>"_s, 0);
    BOK = AddKsef2PanelButton(*this, *ButtonsPanel(), "BOK", u"OK"_s, kIdOk);
    connect(BDetails, &QPushButton::clicked, this, &TKsef2CryptoErrorWnd::BDetailsClick);
    DetailsPanel = new QWidget(this);
    DetailsPanel->setObjectName(u"DetailsPanel"_s);
    // The layout keeps this height of 160 but replaces the width by the window's width less a
    // margin on both sides.
    DetailsPanel->resize(width(), 160);
    MCryptoErrorDetails = new QPlainTextEdit(DetailsPanel);
    MCryptoErrorDetails->setObjectName(u"MCryptoErrorDetails"_s);
    MCryptoErrorDetails->setReadOnly(true);
    auto* layout = new QVBoxLayout(DetailsPanel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(MCryptoErrorDetails);
    DetailsPanel->hide();
}

void TKsef2CryptoErrorWnd::Prepare()
{
    MCryptoErrorDetails->setPlainText(Details);
    // textCursor() returns a copy, so the moved cursor has to be set back to take effect.
    QTextCursor cursor = MCryptoErrorDetails->textCursor();
    cursor.movePosition(QTextCursor::Start);
    MCryptoErrorDetails->setTextCursor(cursor);
    DetailsPanel->hide();
    UpdateLayout();
}

void TKsef2CryptoErrorWnd::BDetailsClick()
{
    DetailsPanel->show();
    UpdateLayout();
}

void TKsef2CryptoErrorWnd::UpdateLayout()
{
    LayOutKsef2FailureWnd(*this, *DetailsPanel, *BDetails);
}

void TKsef2CryptoErrorWnd::resizeEvent(QResizeEvent* event)
{
    // Skips the direct base's handler, since UpdateLayout itself resizes the window.
    TBaseForm::resizeEvent(event);
}
