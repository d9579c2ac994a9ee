/*
 * Turns drive items into the rows of a five-column list and decides their order. The constructor
 * registers the state images, and FillListItem computes a position among them as a kind from 0 to
 * 4 plus 5 for starred rows, so the image list and that arithmetic must change together. The
 * headings, the row texts and the cases of CompareItems also share one column order and have to be
 * kept in step.
 */
#include "GoogleDriveFileStorageDirectoryFrame.h"

#include "AppTexts.h"
#include "FtpFileStorageDirectoryFrame.h"
#include "GoogleDriveStorageClient.h"

#include <QCollator>
#include <QDateTime>
#include <QLocale>
#include <QPainter>
#include <QPixmap>
#include <QTableView>

#include <cmath>

using namespace Qt::StringLiterals;

namespace Remotefilestorage {

namespace {

// The nine images of 40 x 20: the kind at the left, a star at the right for starred rows.
QIcon StateImage(const QColor& colour, bool folder, bool up, bool starred)
{
    QPixmap pixmap(40, 20);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    PaintItemImage(painter, colour, folder, up);
    if (starred) {
        QPolygonF star;
        for (int i = 0; i < 10; ++i) {
            const double radius = i % 2 == 0 ? 8.0 : 3.5;
            // Starts at the top point, -90 degrees, and turns 36 degrees a step. Even steps lie on
            // the radius 8 and odd ones on 3.5, which gives five points around (30, 10), the
            // middle of the right half.
            const double angle = -M_PI / 2 + i * M_PI / 5;
            star << QPointF(30 + radius * std::cos(angle), 10 + radius * std::sin(angle));
        }
        painter.setPen(QColor(0xc6, 0x8a, 0x00));
        painter.setBrush(QColor(0xff, 0xc1, 0x07));
        painter.drawPolygon(star);
    }
    return QIcon(pixmap);
}

bool IsUp(const TRemoteItem* item)
{
    return dynamic_cast<const TGoogleDriveUpDirectory*>(item) != nullptr;
}

// An item that is neither a drive file nor a drive folder counts as not starred, and so does null.
bool IsStarred(const TRemoteItem* item)
{
    if (const auto* file = dynamic_cast<const TGoogleDriveFile*>(item))
        return file->Starred;
    if (const auto* folder = dynamic_cast<const TGoogleDriveDirectory*>(item))
        return folder->Starred;
    return false;
}

} // namespace

TGoogleDriveFileStorageDirectoryFrame::TGoogleDriveFileStorageDirectoryFrame(QWidget* parent)
    : TRemoteFileStorageDirectoryFrame(parent)
{
    setObjectName(u"GoogleDriveFileStorageDirectoryFrame"_s);
    ShowOnlyRecognizedFiles = true;
    SortColumn = 0;
    SortAscending = true;
    const QColor database(0x2e, 0x7d, 0x32);
    const QColor settings(0x15, 0x65, 0xc0);
    const QColor other(0xbd, 0xbd, 0xbd);
    const QColor folder(0xf9, 0xa8, 0x25);
    // Positions: 0 database, 1 settings, 2 other file, 3 folder, 4 up entry, then 5 to 8 for the
    // starred forms of 0 to 3. The up entry has no starred form.
    SetStateImages({StateImage(database, false, false, false),
                    StateImage(settings, false, false, false),
                    StateImage(other, false, false, false), StateImage(folder, true, false, false),
                    StateImage(folder, true, true, false), StateImage(database, false, false, true),
                    StateImage(settings, false, false, true), StateImage(other, false, false, true),
                    StateImage(folder, true, false, true)});
    ListView->setIconSize(QSize(40, 20)); // the kind and, for starred rows, the star
    SetupColumns();
}

void TGoogleDriveFileStorageDirectoryFrame::SetupColumns()
{
    SetColumns(
        {{LanguageText(u"GOOGLEDRIVEFILESTORAGEDIRECTORYFRAME", u"NameCol"), Qt::AlignLeft},
         {LanguageText(u"GOOGLEDRIVEFILESTORAGEDIRECTORYFRAME", u"DateCol"), Qt::AlignHCenter},
         {LanguageText(u"GOOGLEDRIVEFILESTORAGEDIRECTORYFRAME", u"ArchSizeCol"), Qt::AlignHCenter},
         {LanguageText(u"GOOGLEDRIVEFILESTORAGEDIRECTORYFRAME", u"TypeCol"), Qt::AlignHCenter},
         {LanguageText(u"GOOGLEDRIVEFILESTORAGEDIRECTORYFRAME", u"DescriptionCol"),
          Qt::AlignLeft}});
    // One fraction for each of the five columns above; together they make 1.
    SetColumnWidths({0.26, 0.18, 0.14, 0.14, 0.28});
}

DirectoryRow TGoogleDriveFileStorageDirectoryFrame::FillListItem(TRemoteItem* item) const
{
    DirectoryRow row;
    if (!item)
        return row;
    // The distance from a plain image to its starred twin: a starred folder gets 3 + 5 = 8, a
    // starred settings archive 1 + 5 = 6.
    const int star = IsStarred(item) ? 5 : 0;
    // Tested before the folder branch, so that an up entry gets no date or kind text; the star
    // offset is not added, as 4 + 5 would lie past the last image.
    if (IsUp(item)) {
        row.Texts = {item->GetDisplayName(), {}, {}, {}, {}};
        row.StateImage = 4;
    } else if (const auto* folder = dynamic_cast<const TGoogleDriveDirectory*>(item)) {
        row.Texts = {folder->GetDisplayName(),
                     ListDateTimeText(folder->CreatedTime),
                     {},
                     LanguageText(u"GOOGLEDRIVEFILESTORAGEDIRECTORYFRAME", u"Directory"),
                     {}};
        row.StateImage = 3 + star;
    } else if (const auto* file = dynamic_cast<const TRemoteFile*>(item)) {
        // A file of unknown kind shows DateTime and neither size nor description; a recognized
        // archive shows its TimeStamp, DataSize and description.
        if (file->Kind == akUnknown) {
            row.Texts = {file->GetDisplayName(),
                         ListDateTimeText(file->DateTime),
                         {},
                         LanguageText(u"GOOGLEDRIVEFILESTORAGEDIRECTORYFRAME", u"File"),
                         {}};
            row.StateImage = 2 + star;
        } else {
            const bool database = file->Kind == akDatabase;
            row.Texts = {file->GetDisplayName(), ListDateTimeText(file->TimeStamp),
                         SizeText(file->DataSize),
                         LanguageText(u"GOOGLEDRIVEFILESTORAGEDIRECTORYFRAME",
                                      database ? u"Data" : u"Settings"),
                         file->Description};
            row.StateImage = (database ? 0 : 1) + star;
        }
    }
    return row;
}

// The folder rules return before the sort direction is applied, so folders stay above files, and
// the up entry above other folders, in a descending sort too. Neither item may be null.
int TGoogleDriveFileStorageDirectoryFrame::CompareItems(TRemoteItem* a, TRemoteItem* b) const
{
    if (a->IsDirectory() && !b->IsDirectory())
        return -1;
    if (b->IsDirectory() && !a->IsDirectory())
        return 1;
    if (a->IsDirectory() && b->IsDirectory() && IsUp(a) != IsUp(b))
        return IsUp(a) ? -1 : 1;
    int result = 0;
    switch (SortColumn) {
    case 0:
    case 1:
    case 2:
        // The column index is cast straight to ListSortKey, so the enum values 0 to 2 must keep
        // matching the name, date and size columns.
        result = CompareListItems(*a, *b, ListSortKey(SortColumn));
        break;
    case 3:
        result = CompareListItems(*a, *b, ListSortKey::Kind);
        break;
    case 4:
        result = ComparePolishTexts(a->Description, b->Description);
        break;
    default:
        break;
    }
    return SortAscending ? result : -result;
}

} // namespace Remotefilestorage
