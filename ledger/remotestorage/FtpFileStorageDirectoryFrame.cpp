/*
 * Turns the items of a remote directory into table rows for an FTP listing. IsItemShown filters
 * the items, FillListItem makes five texts and a picture index for each shown one, and
 * CompareItems orders them. The picture index refers to the list that the constructor hands to
 * SetStateImages, so the two must change together.
 */
#include "FtpFileStorageDirectoryFrame.h"

#include "AppTexts.h"
#include "FtpStorageClient.h"

#include <QCollator>
#include <QDateTime>
#include <QLocale>
#include <QPainter>
#include <QPixmap>
#include <QTableView>

using namespace Qt::StringLiterals;

namespace Remotefilestorage {

namespace {

// The five row kinds: a coloured sheet for archives and files, a folder for directories.
QIcon StateImage(const QColor& colour, bool folder, bool up)
{
    QPixmap pixmap(20, 20);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    PaintItemImage(painter, colour, folder, up);
    return QIcon(pixmap);
}

bool IsUp(const TRemoteItem* item)
{
    return dynamic_cast<const TFtpUpDirectory*>(item) != nullptr;
}

} // namespace

QString SizeText(std::uint32_t size)
{
    // The marker must be tested first, or it would be printed as a huge number of kilobytes.
    if (size == kUnknownSize)
        return u"???"_s;
    // Adding a half before the cut to an integer does the rounding: 511 gives 0K, 512 gives 1K and
    // 1536 gives 2K.
    return QString::number(std::uint64_t(size / 1024.0 + 0.5)) + u'K';
}

TFtpFileStorageDirectoryFrame::TFtpFileStorageDirectoryFrame(QWidget* parent)
    : TRemoteFileStorageDirectoryFrame(parent)
{
    setObjectName(u"FtpFileStorageDirectoryFrame"_s);
    ShowOnlyRecognizedFiles = true;
    SortColumn = 0;
    // The order is the index used by FillListItem: 0 database, 1 settings, 2 unrecognized file, 3
    // directory, 4 up entry.
    SetStateImages({StateImage(QColor(0x2e, 0x7d, 0x32), false, false),
                    StateImage(QColor(0x15, 0x65, 0xc0), false, false),
                    StateImage(QColor(0xbd, 0xbd, 0xbd), false, false),
                    StateImage(QColor(0xf9, 0xa8, 0x25), true, false),
                    StateImage(QColor(0xf9, 0xa8, 0x25), true, true)});
    SetupColumns();
}

void TFtpFileStorageDirectoryFrame::SetupColumns()
{
    SetArchiveColumns(u"FTPFILESTORAGEDIRECTORYFRAME");
}

bool TFtpFileStorageDirectoryFrame::IsItemShown(TRemoteItem* item) const
{
    if (!TRemoteFileStorageDirectoryFrame::IsItemShown(item))
        return false;
    if (!item->IsDirectory() || IsUp(item))
        return true;
    // The list has its own up entry, so the server's dot entries are left out, and a name holding
    // a separator could not stand for one path component.
    return item->Name != u"."_s && item->Name != u".."_s && !item->Name.contains(u'/') &&
           !item->Name.contains(u'\\');
}

DirectoryRow TFtpFileStorageDirectoryFrame::FillListItem(TRemoteItem* item) const
{
    DirectoryRow row;
    if (IsUp(item)) {
        row.Texts = {item->GetDisplayName(), {}, {}, {}, {}};
        row.StateImage = 4;
    } else if (item->IsDirectory()) {
        row.Texts = {item->GetDisplayName(),
                     ListDateTimeText(item->DateTime),
                     {},
                     {},
                     LanguageText(u"FTPFILESTORAGEDIRECTORYFRAME", u"Directory")};
        row.StateImage = 3;
    } else if (const auto* file = dynamic_cast<const TRemoteFile*>(item)) {
        if (file->Kind == akUnknown) {
            row.Texts = {file->GetDisplayName(),
                         ListDateTimeText(file->DateTime),
                         {},
                         SizeText(file->StoredSize),
                         LanguageText(u"FTPFILESTORAGEDIRECTORYFRAME", u"File")};
            row.StateImage = 2;
        } else {
            // A recognized archive shows its own TimeStamp and both sizes; an unknown file has
            // only the listing's DateTime and stored size, so its data size stays blank.
            row.Texts = {file->GetDisplayName(), ListDateTimeText(file->TimeStamp),
                         SizeText(file->DataSize), SizeText(file->StoredSize),
                         file->Kind == akDatabase
                             ? LanguageText(u"FTPFILESTORAGEDIRECTORYFRAME", u"Data")
                             : LanguageText(u"FTPFILESTORAGEDIRECTORYFRAME", u"Settings")};
            row.StateImage = file->Kind == akDatabase ? 0 : 1;
        }
    }
    return row;
}

// Groups come first: the up entry, then directories, then files. These early returns ignore
// SortAscending, so a descending sort reverses the order only inside a group. A column outside 0
// to 4 makes all items of a group equal.
int TFtpFileStorageDirectoryFrame::CompareItems(TRemoteItem* a, TRemoteItem* b) const
{
    if (a->IsDirectory() && b->IsFile())
        return -1;
    if (a->IsFile() && b->IsDirectory())
        return 1;
    if (IsUp(a) && b->IsDirectory())
        return IsUp(b) ? 0 : -1;
    if (IsUp(b) && a->IsDirectory())
        return 1;
    const int result =
        SortColumn >= 0 && SortColumn <= 4 ? CompareListItems(*a, *b, ListSortKey(SortColumn)) : 0;
    return SortAscending ? result : -result;
}

} // namespace Remotefilestorage
