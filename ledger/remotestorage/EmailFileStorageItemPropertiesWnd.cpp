/*
 * Shows the subject, sender, recipients, size and date of one message. The caller sets Item and
 * OnShowHeaders, then calls ShowItem, which copies the values into the controls; a later change of
 * the item appears only after another call. Fetching the headers is left to OnShowHeaders, so the
 * window itself needs no client.
 */
#include "EmailFileStorageItemPropertiesWnd.h"

#include "EmailStorageClient.h"
#include "NamedControls.h"
#include "RemoteFileStorageDirectoryFrame.h"

#include <QDateTime>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace Remotefilestorage {

TEmailFileStorageItemPropertiesWnd::TEmailFileStorageItemPropertiesWnd(QWidget* parent)
    : TBaseForm(parent)
{
    setObjectName(u"EmailFileStorageItemPropertiesWnd"_s);
    setWindowTitle(u"Fizyczne właściwości obiektu na serwerze"_s);
    SetDynamicPopup(true);
    setFixedSize(402, 289);
    auto* grid = new QGridLayout(this);
    grid->setColumnStretch(1, 1);
    auto addRow = [this, grid](const QString& name, const QString& text, QWidget* value) {
        // Read once, before either widget is added: the label makes the grid grow, and a second
        // rowCount() would put the value one row lower.
        const int row = grid->rowCount();
        grid->addWidget(NamedLabel(this, name, text), row, 0, Qt::AlignTop);
        grid->addWidget(value, row, 1);
    };
    // The labels wrap, because the window's size is fixed, and their text can be selected for
    // copying.
    auto value = [this](const QString& name) {
        QLabel* label = NamedLabel(this, name, {});
        label->setWordWrap(true);
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        return label;
    };
    // A line edit made to look like a label: a long subject stays on one line and can still be
    // scrolled and copied.
    ESubject = NamedEdit(this, u"ESubject"_s);
    ESubject->setReadOnly(true);
    ESubject->setFrame(false);
    ESubject->setStyleSheet(u"background: palette(window);"_s);
    LFromValue = value(u"LFromValue"_s);
    LRecipientsValue = value(u"LRecipientsValue"_s);
    LSizeValue = value(u"LSizeValue"_s);
    LDateTimeValue = value(u"LDateTimeValue"_s);
    addRow(u"LSubject"_s, u"Temat:"_s, ESubject);
    addRow(u"LFrom"_s, u"Od:"_s, LFromValue);
    addRow(u"LRecipients"_s, u"Do:"_s, LRecipientsValue);
    addRow(u"LSize"_s, u"Rozmiar:"_s, LSizeValue);
    addRow(u"LDateTime"_s, u"Data / czas:"_s, LDateTimeValue);
    // An empty row below the values takes the spare height. It also counts in rowCount() from here
    // on, so the line and the buttons land beneath it.
    grid->setRowStretch(grid->rowCount(), 1);
    auto* bevel = new QFrame(this);
    bevel->setFrameShape(QFrame::HLine);
    bevel->setFrameShadow(QFrame::Sunken);
    grid->addWidget(bevel, grid->rowCount(), 0, 1, 2);
    auto* buttons = new QHBoxLayout;
    BShowHeaders = NamedButton(this, u"BShowHeaders"_s, u"Pokaż nagłówki..."_s);
    BClose = NamedButton(this, u"BClose"_s, u"Zamknij"_s);
    buttons->addWidget(BShowHeaders);
    buttons->addStretch();
    buttons->addWidget(BClose);
    grid->addLayout(buttons, grid->rowCount(), 0, 1, 2);
    connect(BShowHeaders, &QPushButton::clicked, this,
            &TEmailFileStorageItemPropertiesWnd::BShowHeadersClick);
    connect(BClose, &QPushButton::clicked, this, &TEmailFileStorageItemPropertiesWnd::BCloseClick);
}

void TEmailFileStorageItemPropertiesWnd::ShowItem()
{
    // Without an item the controls keep the texts they had.
    if (!Item)
        return;
    ESubject->setText(Item->Name);
    // setText leaves the cursor at the end, which would show the tail of a long subject; position
    // 0 shows its beginning.
    ESubject->setCursorPosition(0);
    ESubject->deselect();
    LDateTimeValue->setText(ListDateTimeText(Item->DateTime));
    // The full number with the locale's group separators, such as 1,234,567 in an English locale.
    LSizeValue->setText(QLocale().toString(qulonglong(Item->StoredSize)));
    LFromValue->setText(Item->Sender);
    LRecipientsValue->setText(Item->Recipients.join(u"; "_s));
}

void TEmailFileStorageItemPropertiesWnd::BShowHeadersClick()
{
    // An empty std::function would throw when called. The window passes itself as the sender,
    // which the mailbox window compares with its own properties window.
    if (OnShowHeaders)
        OnShowHeaders(this);
}

} // namespace Remotefilestorage
