/*
 * Shows what the server's listing says about one item: name, type, size, date and permissions. The
 * constructor builds an empty grid of labels, and ShowItem fills it from Item, so the caller sets
 * Item first and calls ShowItem before the window is shown. Item is only read, never changed or
 * freed.
 */
#include "FtpFileStorageItemPropertiesWnd.h"

#include "FtpStorageClient.h"
#include "NamedControls.h"
#include "RemoteFileStorageDirectoryFrame.h"

#include <QDateTime>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>

#include <array>

using namespace Qt::StringLiterals;

namespace Remotefilestorage {

// The position in the table is the item type number, so entries must not be reordered. Type 2
// gives "Symbolic link (file)"; -1 and 8 fall outside the eight entries and give an empty text.
QString FtpItemTypeText(int type)
{
    static constexpr std::array<const char16_t*, 8> kTypes{u"Directory",
                                                           u"File",
                                                           u"Symbolic link (file)",
                                                           u"Symbolic link (directory)",
                                                           u"Block device",
                                                           u"Character device",
                                                           u"FIFO queue",
                                                           u"Unix-mode socket handle"};
    return type >= 0 && type < int(kTypes.size()) ? QString::fromUtf16(kTypes[size_t(type)])
                                                  : QString();
}

TFtpFileStorageItemPropertiesWnd::TFtpFileStorageItemPropertiesWnd(QWidget* parent)
    : TBaseForm(parent)
{
    setObjectName(u"FtpFileStorageItemPropertiesWnd"_s);
    setWindowTitle(u"Fizyczne właściwości obiektu na serwerze"_s);
    SetDynamicPopup(true);
    setFixedSize(402, 289);
    auto* grid = new QGridLayout(this);
    grid->setColumnStretch(1, 1);
    auto addRow = [this, grid](const QString& name, const QString& text, QWidget* value) {
        // The row is read once because adding the label makes the grid one row longer; a second
        // read would put the value a row below its label.
        const int row = grid->rowCount();
        grid->addWidget(NamedLabel(this, name, text), row, 0);
        grid->addWidget(value, row, 1);
    };
    // A read-only edit without a frame looks like a label but still lets the user select, copy and
    // scroll a long name.
    EFileName = NamedEdit(this, u"EFileName"_s);
    EFileName->setReadOnly(true);
    EFileName->setFrame(false);
    EFileName->setStyleSheet(u"background: palette(window);"_s);
    LItemTypeValue = NamedLabel(this, u"LItemTypeValue"_s, {});
    LSizeValue = NamedLabel(this, u"LSizeValue"_s, {});
    LModifiedDateValue = NamedLabel(this, u"LModifiedDateValue"_s, {});
    LPermissionDisplayValue = NamedLabel(this, u"LPermissionDisplayValue"_s, {});
    addRow(u"LFileName"_s, u"Nazwa:"_s, EFileName);
    addRow(u"LItemType"_s, u"Rodzaj:"_s, LItemTypeValue);
    addRow(u"LSize"_s, u"Rozmiar:"_s, LSizeValue);
    addRow(u"LModifiedDate"_s, u"Zmodyfikowany:"_s, LModifiedDateValue);
    addRow(u"LPermissionDisplay"_s, u"Uprawnienia:"_s, LPermissionDisplayValue);
    // An empty stretching row takes the spare height and keeps the line and the button at the
    // bottom. It counts as a row, so the next rowCount lies below it.
    grid->setRowStretch(grid->rowCount(), 1);
    auto* bevel = new QFrame(this);
    bevel->setFrameShape(QFrame::HLine);
    bevel->setFrameShadow(QFrame::Sunken);
    grid->addWidget(bevel, grid->rowCount(), 0, 1, 2);
    BClose = NamedButton(this, u"BClose"_s, u"Zamknij"_s);
    grid->addWidget(BClose, grid->rowCount(), 1, Qt::AlignRight);
    connect(BClose, &QPushButton::clicked, this, &TFtpFileStorageItemPropertiesWnd::BCloseClick);
}

void TFtpFileStorageItemPropertiesWnd::ShowItem()
{
    if (!Item)
        return;
    EFileName->setText(Item->Name);
    // With the cursor at the start, a name too long for the field shows its beginning.
    EFileName->setCursorPosition(0);
    EFileName->deselect();
    LModifiedDateValue->setText(ListDateTimeText(Item->DateTime));
    // These starting values describe an ordinary file of size 0 without permissions, and they stay
    // for an item of none of the classes below. Directories keep size 0, and the up entry shows
    // only the type "Directory".
    int type = 1;
    QString permissions;
    std::uint64_t size = 0;
    if (const auto* file = dynamic_cast<const TFtpFile*>(Item)) {
        type = file->ItemType;
        permissions = file->Permissions;
        size = file->StoredSize;
    } else if (const auto* directory = dynamic_cast<const TFtpDirectory*>(Item)) {
        type = directory->ItemType;
        permissions = directory->Permissions;
    } else if (dynamic_cast<const TFtpUpDirectory*>(Item)) {
        type = 0;
    }
    LItemTypeValue->setText(FtpItemTypeText(type));
    LPermissionDisplayValue->setText(permissions);
    // The locale writes the exact byte count in its own number format, unlike the rounded
    // kilobytes of the list.
    LSizeValue->setText(QLocale().toString(qulonglong(size)));
}

} // namespace Remotefilestorage
