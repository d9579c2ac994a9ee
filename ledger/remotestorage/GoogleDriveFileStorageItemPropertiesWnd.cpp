/*
 * Shows the properties of one drive file or folder in a grid of read-only values. The caller sets
 * Item and then calls ShowItem, which copies the values into the controls; later changes of the
 * item show only after another call. A request for the full metadata is passed out through
 * OnFullInformation, so this window needs no access to the client.
 */
#include "GoogleDriveFileStorageItemPropertiesWnd.h"

#include "AppTexts.h"
#include "GoogleDriveStorageClient.h"
#include "NamedControls.h"
#include "RemoteFileStorageDirectoryFrame.h"

#include <QDateTime>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>

using namespace Qt::StringLiterals;

namespace Remotefilestorage {

namespace {

// The UTC mark goes only with a known time: zero gives an empty text, not the mark alone.
QString TimeText(TDateTime value, bool utc)
{
    if (value == 0)
        return {}; // not known
    return ListDateTimeText(value) + (utc ? u" UTC"_s : QString());
}

QString YesNo(bool value)
{
    return LanguageText(u"NUMBERS", value ? u"Yes" : u"No").toUpper();
}

} // namespace

TGoogleDriveFileStorageItemPropertiesWnd::TGoogleDriveFileStorageItemPropertiesWnd(QWidget* parent)
    : TBaseForm(parent)
{
    setObjectName(u"GoogleDriveFileStorageItemPropertiesWnd"_s);
    setWindowTitle(u"Fizyczne właściwości obiektu na serwerze"_s);
    SetDynamicPopup(true);
    setFixedSize(402, 479);
    auto* grid = new QGridLayout(this);
    grid->setColumnStretch(1, 1);
    auto addRow = [this, grid](const QString& name, const QString& text, QWidget* value) {
        // Read once, before anything is added, so that the label and its value share a row. A new
        // grid already counts one row, so the first pair lands in row 1 and row 0 stays empty.
        const int row = grid->rowCount();
        grid->addWidget(NamedLabel(this, name, text), row, 0, Qt::AlignTop);
        grid->addWidget(value, row, 1);
    };
    EFileName = NamedEdit(this, u"EFileName"_s);
    EFileName->setReadOnly(true);
    // Without a frame and in the window's colour the edit looks like the labels beside it, yet a
    // long name can still be scrolled and selected.
    EFileName->setFrame(false);
    EFileName->setStyleSheet(u"background: palette(window);"_s);
    LMimeTypeValue = NamedLabel(this, u"LMimeTypeValue"_s, {});
    LSizeValue = NamedLabel(this, u"LSizeValue"_s, {});
    LCreatedDateValue = NamedLabel(this, u"LCreatedDateValue"_s, {});
    LModifiedDateValue = NamedLabel(this, u"LModifiedDateValue"_s, {});
    LSharedValue = NamedLabel(this, u"LSharedValue"_s, {});
    LStarredValue = NamedLabel(this, u"LStarredValue"_s, {});
    MDescription = NewNamed<QPlainTextEdit>(u"MDescription"_s, this);
    MDescription->setReadOnly(true);
    MDescription->setFrameShape(QFrame::NoFrame);
    MDescription->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    addRow(u"LFileName"_s, u"Nazwa:"_s, EFileName);
    addRow(u"LMimeType"_s, u"Typ MIME:"_s, LMimeTypeValue);
    addRow(u"LSize"_s, u"Rozmiar:"_s, LSizeValue);
    addRow(u"LCreatedDate"_s, u"Utworzony:"_s, LCreatedDateValue);
    auto* bevel = new QFrame(this);
    bevel->setFrameShape(QFrame::HLine);
    bevel->setFrameShadow(QFrame::Sunken);
    grid->addWidget(bevel, grid->rowCount(), 0, 1, 2);
    addRow(u"LModifiedDate"_s, u"Zmodyfikowany:"_s, LModifiedDateValue);
    addRow(u"LShared"_s, u"Udostępniony:"_s, LSharedValue);
    addRow(u"LStarred"_s, u"Oznaczony gwiazdką:"_s, LStarredValue);
    addRow(u"LDescription"_s, u"Opis:"_s, MDescription);
    // The description is the last row at this point and takes the spare height. Placed after the
    // buttons are added, this line would stretch their row instead.
    grid->setRowStretch(grid->rowCount() - 1, 1);
    auto* buttons = new QHBoxLayout;
    BFullInformation =
        NamedButton(this, u"BFullInformation"_s, u"Pokaż pełne metadane obiektu..."_s);
    BClose = NamedButton(this, u"BClose"_s, u"Zamknij"_s);
    buttons->addWidget(BFullInformation);
    buttons->addStretch();
    buttons->addWidget(BClose);
    grid->addLayout(buttons, grid->rowCount(), 0, 1, 2);
    connect(BFullInformation, &QPushButton::clicked, this,
            &TGoogleDriveFileStorageItemPropertiesWnd::BFullInformationClick);
    connect(BClose, &QPushButton::clicked, this,
            &TGoogleDriveFileStorageItemPropertiesWnd::BCloseClick);
}

void TGoogleDriveFileStorageItemPropertiesWnd::BFullInformationClick()
{
    // Without a handler the click does nothing. The window passes itself as the sender, which
    // ShowFullInformation compares with the window it expects.
    if (OnFullInformation)
        OnFullInformation(this);
}

void TGoogleDriveFileStorageItemPropertiesWnd::ShowItem()
{
    // A null Item, or one of another class, makes both casts null, and the controls then keep what
    // they showed before. Past the test below, a null file means that folder is set, which the
    // conditional expressions rely on.
    const auto* file = dynamic_cast<const TGoogleDriveFile*>(Item);
    const auto* folder = dynamic_cast<const TGoogleDriveDirectory*>(Item);
    if (!file && !folder)
        return;
    EFileName->setText(Item->Name);
    // setText leaves the cursor at the end, which would show the tail of a long name.
    EFileName->setCursorPosition(0);
    LMimeTypeValue->setText(file ? file->MimeType : folder->MimeType);
    // A folder shows the size 0.
    LSizeValue->setText(QLocale().toString(qulonglong(file ? file->StoredSize : 0)));
    // Each time carries its own UTC flag, so one date may have the mark while the other has none.
    LCreatedDateValue->setText(file ? TimeText(file->CreatedTime, file->CreatedTimeUtc)
                                    : TimeText(folder->CreatedTime, folder->CreatedTimeUtc));
    LModifiedDateValue->setText(file ? TimeText(file->ModifiedTime, file->ModifiedTimeUtc)
                                     : TimeText(folder->ModifiedTime, folder->ModifiedTimeUtc));
    LStarredValue->setText(YesNo(file ? file->Starred : folder->Starred));
    LSharedValue->setText(YesNo(file ? file->Shared : folder->Shared));
    MDescription->setPlainText(Item->Description);
    MDescription->moveCursor(QTextCursor::Start);
}

} // namespace Remotefilestorage
