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

// An unknown time (0) shows as nothing rather than as 30 December 1899.
QString DateTimeText(TDateTime value)
{
    if (value == 0)
        return {};
    const DateParts d = DecodeDate(value);
    const TimeParts t = DecodeTime(value);
    return QLocale().toString(
        QDateTime(QDate(d.Year, d.Month, d.Day), QTime(t.Hour, t.Minute, t.Second)),
        QLocale::ShortFormat);
}

// The nine images of 40 x 20: the kind at the left, a star at the right for starred rows.
QIcon StateImage(const QColor& colour, bool folder, bool up, bool starred)
{
    QPixmap pixmap(40, 20);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(colour.darker(160));
    painter.setBrush(colour);
    if (folder) {
        painter.drawRect(2, 6, 16, 11);
        painter.drawRect(2, 4, 7, 3);
        if (up) {
            painter.setPen(QPen(Qt::white, 2));
            painter.drawLine(10, 15, 10, 9);
            painter.drawLine(7, 11, 10, 8);
            painter.drawLine(13, 11, 10, 8);
        }
    } else {
        painter.drawRect(4, 2, 12, 16);
        painter.setPen(colour.darker(200));
        for (int y = 6; y <= 14; y += 4)
            painter.drawLine(6, y, 14, y);
    }
    if (starred) {
        QPolygonF star;
        for (int i = 0; i < 10; ++i) {
            const double radius = i % 2 == 0 ? 8.0 : 3.5;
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

bool IsStarred(const TRemoteItem* item)
{
    if (const auto* file = dynamic_cast<const TGoogleDriveFile*>(item))
        return file->Starred;
    if (const auto* folder = dynamic_cast<const TGoogleDriveDirectory*>(item))
        return folder->Starred;
    return false;
}

int Rank(const TRemoteFile* file)
{
    return file->Kind == akDatabase ? 3 : file->Kind == akSettings ? 2 : 1;
}

template <typename T> int Descending(T a, T b)
{
    return a > b ? -1 : a < b ? 1 : 0;
}

int CompareTexts(const QString& a, const QString& b)
{
    static const QCollator collator{QLocale(QLocale::Polish, QLocale::Poland)};
    const int result = collator.compare(a, b);
    return result < 0 ? -1 : result > 0 ? 1 : 0;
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
    SetColumnWidths({0.26, 0.18, 0.14, 0.14, 0.28});
}

DirectoryRow TGoogleDriveFileStorageDirectoryFrame::FillListItem(TRemoteItem* item) const
{
    DirectoryRow row;
    if (!item)
        return row;
    const int star = IsStarred(item) ? 5 : 0;
    if (IsUp(item)) {
        row.Texts = {item->GetDisplayName(), {}, {}, {}, {}};
        row.StateImage = 4;
    } else if (const auto* folder = dynamic_cast<const TGoogleDriveDirectory*>(item)) {
        row.Texts = {folder->GetDisplayName(),
                     DateTimeText(folder->CreatedTime),
                     {},
                     LanguageText(u"GOOGLEDRIVEFILESTORAGEDIRECTORYFRAME", u"Directory"),
                     {}};
        row.StateImage = 3 + star;
    } else if (const auto* file = dynamic_cast<const TRemoteFile*>(item)) {
        if (file->Kind == akUnknown) {
            row.Texts = {file->GetDisplayName(),
                         DateTimeText(file->DateTime),
                         {},
                         LanguageText(u"GOOGLEDRIVEFILESTORAGEDIRECTORYFRAME", u"File"),
                         {}};
            row.StateImage = 2 + star;
        } else {
            const bool database = file->Kind == akDatabase;
            row.Texts = {file->GetDisplayName(), DateTimeText(file->TimeStamp),
                         SizeText(file->DataSize),
                         LanguageText(u"GOOGLEDRIVEFILESTORAGEDIRECTORYFRAME",
                                      database ? u"Data" : u"Settings"),
                         file->Description};
            row.StateImage = (database ? 0 : 1) + star;
        }
    }
    return row;
}

int TGoogleDriveFileStorageDirectoryFrame::CompareItems(TRemoteItem* a, TRemoteItem* b) const
{
    if (a->IsDirectory() && !b->IsDirectory())
        return -1;
    if (b->IsDirectory() && !a->IsDirectory())
        return 1;
    if (a->IsDirectory() && b->IsDirectory() && IsUp(a) != IsUp(b))
        return IsUp(a) ? -1 : 1;
    int result = 0;
    const auto* fa = dynamic_cast<const TRemoteFile*>(a);
    const auto* fb = dynamic_cast<const TRemoteFile*>(b);
    switch (SortColumn) {
    case 0:
        result = a->GetDisplayName() != b->GetDisplayName()
                     ? CompareTexts(a->GetDisplayName(), b->GetDisplayName())
                     : CompareTexts(a->Name, b->Name);
        break;
    case 1:
        result = Descending(a->DateTime, b->DateTime);
        break;
    case 2:
        result = fa && fb ? Descending(fa->DataSize, fb->DataSize) : 0;
        break;
    case 3:
        result = fa && fb ? Rank(fa) - Rank(fb) : 0;
        break;
    case 4:
        result = CompareTexts(a->Description, b->Description);
        break;
    default:
        break;
    }
    return SortAscending ? result : -result;
}

} // namespace Remotefilestorage
