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

// Empty for the zero date of a message that carried none.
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
    painter.drawLine(2, 5, 10, 11);
    painter.drawLine(18, 5, 10, 11);
    return QIcon(pixmap);
}

int Rank(const TRemoteFile* file)
{
    return file->Kind == akDatabase ? 3 : file->Kind == akSettings ? 2 : 1;
}

template <typename T> int Descending(T a, T b)
{
    return a > b ? -1 : a < b ? 1 : 0;
}

} // namespace

TEmailFileStorageDirectoryFrame::TEmailFileStorageDirectoryFrame(QWidget* parent)
    : TRemoteFileStorageDirectoryFrame(parent)
{
    setObjectName(u"EmailFileStorageDirectoryFrame"_s);
    ShowOnlyRecognizedFiles = true;
    SortColumn = 1;
    SetStateImages({StateImage(QColor(0x2e, 0x7d, 0x32)), StateImage(QColor(0x15, 0x65, 0xc0)),
                    StateImage(QColor(0xbd, 0xbd, 0xbd))});
    SetupColumns();
}

void TEmailFileStorageDirectoryFrame::SetupColumns()
{
    SetColumns({{LanguageText(u"EMAILFILESTORAGEDIRECTORYFRAME", u"NameCol"), Qt::AlignLeft},
                {LanguageText(u"EMAILFILESTORAGEDIRECTORYFRAME", u"DateCol"), Qt::AlignHCenter},
                {LanguageText(u"EMAILFILESTORAGEDIRECTORYFRAME", u"ArchSizeCol"), Qt::AlignHCenter},
                {LanguageText(u"EMAILFILESTORAGEDIRECTORYFRAME", u"ServSizeCol"), Qt::AlignHCenter},
                {LanguageText(u"EMAILFILESTORAGEDIRECTORYFRAME", u"TypeCol"), Qt::AlignHCenter}});
    SetColumnWidths({0.30, 0.25, 0.15, 0.15, 0.15});
}

DirectoryRow TEmailFileStorageDirectoryFrame::FillListItem(TRemoteItem* item) const
{
    DirectoryRow row;
    const auto* file = dynamic_cast<const TRemoteFile*>(item);
    if (!file)
        return row;
    if (file->Kind == akUnknown) {
        row.Texts = {file->GetDisplayName(), DateTimeText(file->DateTime), {}, {}, {}};
        row.StateImage = 2;
    } else {
        row.Texts = {file->GetDisplayName(), DateTimeText(file->TimeStamp),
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
    } else {
        const auto* fa = dynamic_cast<const TRemoteFile*>(a);
        const auto* fb = dynamic_cast<const TRemoteFile*>(b);
        switch (SortColumn) {
        case 0: {
            static const QCollator collator{QLocale(QLocale::Polish, QLocale::Poland)};
            result = a->GetDisplayName() != b->GetDisplayName()
                         ? collator.compare(a->GetDisplayName(), b->GetDisplayName())
                         : collator.compare(a->Name, b->Name);
            break;
        }
        case 1:
            result = Descending(a->DateTime, b->DateTime);
            break;
        case 2:
            result = fa && fb ? Descending(fa->DataSize, fb->DataSize) : 0;
            break;
        case 3:
            result = fa && fb ? Descending(fa->StoredSize, fb->StoredSize) : 0;
            break;
        case 4:
            result = fa && fb ? Rank(fa) - Rank(fb) : 0;
            break;
        default:
            break;
        }
    }
    // Unlike the FTP list, the reversal reaches the directories too: a mailbox holds none.
    return SortAscending ? result : -result;
}

} // namespace Remotefilestorage
