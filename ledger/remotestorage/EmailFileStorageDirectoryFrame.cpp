/*
 * Fills and orders the message list of a mailbox. FillListItem turns an item into five column
 * texts and the index of a state image; the constructor registers the images in the order which
 * those indices expect. CompareItems orders two items by the SortColumn and SortAscending that the
 * frame holds.
 */
#include "EmailFileStorageDirectoryFrame.h"

#include "AppTexts.h"
#include "FtpFileStorageDirectoryFrame.h"
#include "RemoteFileStorageClient.h"

#include <QCollator>
#include <QDateTime>
#include <QLocale>
#include <QPainter>
#include <QPixmap>

using namespace Qt::StringLiterals;

namespace Remotefilestorage {

namespace {

// An envelope in the kind's colour.
QIcon StateImage(const QColor& colour)
{
    QPixmap pixmap(20, 20);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(colour.darker(170));
    painter.setBrush(colour);
    painter.drawRect(2, 5, 16, 11);
    // The flap: two lines from the upper corners that meet at (10, 11), the middle of a body
    // spanning x 2 to 18 and y 5 to 16.
    painter.drawLine(2, 5, 10, 11);
    painter.drawLine(18, 5, 10, 11);
    return QIcon(pixmap);
}

} // namespace

TEmailFileStorageDirectoryFrame::TEmailFileStorageDirectoryFrame(QWidget* parent)
    : TRemoteFileStorageDirectoryFrame(parent)
{
    setObjectName(u"EmailFileStorageDirectoryFrame"_s);
    ShowOnlyRecognizedFiles = true;
    // Column 1 is the date and time text of FillListItem.
    SortColumn = 1;
    // The order is fixed by FillListItem: 0 is a database archive, 1 a settings archive, 2 an
    // unrecognized message.
    SetStateImages({StateImage(QColor(0x2e, 0x7d, 0x32)), StateImage(QColor(0x15, 0x65, 0xc0)),
                    StateImage(QColor(0xbd, 0xbd, 0xbd))});
    SetupColumns();
}

void TEmailFileStorageDirectoryFrame::SetupColumns()
{
    SetArchiveColumns(u"EMAILFILESTORAGEDIRECTORYFRAME");
}

DirectoryRow TEmailFileStorageDirectoryFrame::FillListItem(TRemoteItem* item) const
{
    DirectoryRow row;
    const auto* file = dynamic_cast<const TRemoteFile*>(item);
    // A null item or a directory gives a row without texts.
    if (!file)
        return row;
    // An unrecognized message shows its own DateTime, an archive its TimeStamp. The three empty
    // texts keep the row at five columns.
    if (file->Kind == akUnknown) {
        row.Texts = {file->GetDisplayName(), ListDateTimeText(file->DateTime), {}, {}, {}};
        row.StateImage = 2;
    } else {
        row.Texts = {file->GetDisplayName(), ListDateTimeText(file->TimeStamp),
                     SizeText(file->DataSize), SizeText(file->StoredSize),
                     file->Kind == akDatabase
                         ? LanguageText(u"EMAILFILESTORAGEDIRECTORYFRAME", u"Data")
                         : LanguageText(u"EMAILFILESTORAGEDIRECTORYFRAME", u"Settings")};
        row.StateImage = file->Kind == akDatabase ? 0 : 1;
    }
    return row;
}

int TEmailFileStorageDirectoryFrame::CompareItems(TRemoteItem* a, TRemoteItem* b) const
{
    int result = 0;
    if (a->IsDirectory() != b->IsDirectory()) {
        result = a->IsDirectory() ? -1 : 1;
    } else if (SortColumn >= 0 && SortColumn <= 4) {
        // With a SortColumn outside 0 to 4 the result stays 0, so two files count as equal.
        result = CompareListItems(*a, *b, ListSortKey(SortColumn));
    }
    // Unlike the FTP list, the reversal reaches the directories too: a mailbox holds none.
    return SortAscending ? result : -result;
}

} // namespace Remotefilestorage
