/*
 * Shows the header lines of a message in a read-only text box. The caller passes the lines to
 * SetHeaders before it shows the window; each call replaces the whole text, so one window can
 * serve many messages.
 */
#include "EmailFileStorageItemHeadersWnd.h"

#include "NamedControls.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace Remotefilestorage {

TEmailFileStorageItemHeadersWnd::TEmailFileStorageItemHeadersWnd(QWidget* parent)
    : TBaseForm(parent)
{
    setObjectName(u"EmailFileStorageItemHeadersWnd"_s);
    setWindowTitle(u"Nagłówki wiadomości email"_s);
    SetDynamicPopup(true);
    // Added to the flags already set, since setWindowFlags replaces the whole set.
    setWindowFlags(windowFlags() | Qt::WindowMinimizeButtonHint);
    resize(662, 477);
    setMinimumSize(600, 400);
    auto* layout = new QVBoxLayout(this);
    MHeaders = new QPlainTextEdit(this);
    MHeaders->setObjectName(u"MHeaders"_s);
    MHeaders->setReadOnly(true);
    // Without wrapping, a header line stays one line on the screen, however long it is.
    MHeaders->setLineWrapMode(QPlainTextEdit::NoWrap);
    MHeaders->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    MHeaders->setTabChangesFocus(false);
    layout->addWidget(MHeaders, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    BClose = NamedButton(this, u"BClose"_s, u"Zamknij"_s);
    bottom->addWidget(BClose);
    layout->addLayout(bottom);
    connect(BClose, &QPushButton::clicked, this, &TEmailFileStorageItemHeadersWnd::BCloseClick);
}

void TEmailFileStorageItemHeadersWnd::SetHeaders(const QStringList& lines)
{
    MHeaders->setPlainText(lines.join(u'\n'));
    // textCursor() returns a copy: the move to the start takes effect only once the cursor is set
    // back.
    QTextCursor cursor = MHeaders->textCursor();
    cursor.movePosition(QTextCursor::Start);
    MHeaders->setTextCursor(cursor);
}

void TEmailFileStorageItemHeadersWnd::showEvent(QShowEvent* event)
{
    TBaseForm::showEvent(event);
    // Done at each showing, as the window is reused and the focus may have been left in the text
    // box.
    BClose->setFocus();
}

} // namespace Remotefilestorage
