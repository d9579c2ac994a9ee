#include "RemoteFileStorageClient.h"

#include "AppCommons.h"
#include "AppTexts.h"
#include "Stream.h"

#include <QDateTime>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <algorithm>
#include <array>

using namespace Qt::StringLiterals;

namespace Remotefilestorage {

namespace {

struct Product
{
    std::int32_t AppId;
    const char16_t* Prefix;
    const char16_t* Name;
};

constexpr std::array<Product, 4> kProducts{{
    {15, u"BW", u"Billwise"},
    {16, u"TR", u"Varsona Tripmark"},
    {18, u"LG", u"Varsona Ledgerline"},
    {19, u"WM", u"Varsona Stockroom"},
}};

const Product* FindProduct(std::int32_t appId)
{
    const auto it = std::find_if(kProducts.begin(), kProducts.end(),
                                 [appId](const Product& p) { return p.AppId == appId; });
    return it == kProducts.end() ? nullptr : &*it;
}

TDateTime Now()
{
    const QDateTime now = QDateTime::currentDateTime();
    const QDate d = now.date();
    const QTime t = now.time();
    return ComposeDateTime(EncodeDate(d.year(), d.month(), d.day()),
                           EncodeTime(t.hour(), t.minute(), t.second(), t.msec()));
}

QString TwoDigits(int value)
{
    return QString::number(value).rightJustified(2, u'0');
}

QString FormatTimeStamp(TDateTime value)
{
    const DateParts d = DecodeDate(value);
    const TimeParts t = DecodeTime(value);
    return QString::number(d.Year).rightJustified(4, u'0') + TwoDigits(d.Month) + TwoDigits(d.Day) +
           TwoDigits(t.Hour) + TwoDigits(t.Minute) + TwoDigits(t.Second);
}

} // namespace

QString ArchivePrefixOfAppId(std::int32_t appId)
{
    const Product* p = FindProduct(appId);
    return p ? QString::fromUtf16(p->Prefix) : QString();
}

QString ProductNameOfAppId(std::int32_t appId)
{
    const Product* p = FindProduct(appId);
    return p ? QString::fromUtf16(p->Name) : QString();
}

std::int32_t AppIdOfArchivePrefix(const QString& prefix)
{
    for (const Product& p : kProducts)
        if (prefix == QStringView(p.Prefix))
            return p.AppId;
    return 0;
}

QString AccountKey(const QString& name, int index)
{
    return name + QString::number(index).rightJustified(3, u'0');
}

TRemoteItem::TRemoteItem(TRemoteDirectory* parent)
    : Parent(parent), Client(parent ? parent->Client : nullptr), DateTime(Now())
{}

QString TRemoteItem::GetDisplayName() const
{
    return DisplayName.isEmpty() ? Name : DisplayName;
}

TRemoteFile::TRemoteFile(TRemoteDirectory* parent)
    : TRemoteItem(parent), TimeStamp(Now()), AppId(MyApp().AppId()),
      Version(MyApp().ProductVersion())
{}

bool TRemoteFile::MakeName()
{
    const QString prefix = ArchivePrefixOfAppId(AppId);
    if (prefix.isEmpty())
        return false;
    QList<quint64> numbers;
    for (const QString& part : Version.split(u'.')) {
        QString digits;
        for (const QChar c : part)
            if (c.isDigit() && c.unicode() < 128)
                digits += c;
        numbers.append(digits.toULongLong());
    }
    while (numbers.size() < 3)
        numbers.append(0);
    QString version;
    for (const quint64 n : numbers)
        version += QString::number(n).rightJustified(2, u'0');
    if (Kind != akDatabase && Kind != akSettings)
        return false;
    const int random = int(QRandomGenerator::global()->bounded(1000));
    Name = prefix + u'_' + version + u'_' + (Kind == akDatabase ? u"DAT"_s : u"INI"_s) + u'_' +
           FormatTimeStamp(TimeStamp) + u'_' + QString::number(DataSize) + u'_' +
           QString::number(random).rightJustified(3, u'0');
    return true;
}

bool TRemoteFile::ParseName()
{
    static const QRegularExpression pattern(
        uR"(^(BW|LG|WM|TR)_(\d{6})_(DAT|INI)_(\d{14})_(\d+)_(\d{3})$)"_s,
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    // Only ASCII digits count; \d alone would take other scripts' digits too.
    const QString upper = Name.toUpper();
    for (const QChar c : upper)
        if (c.unicode() >= 128)
            return false;
    const QRegularExpressionMatch match = pattern.match(upper);
    if (!match.hasMatch())
        return false;
    const QString stamp = match.captured(4);
    TDateTime date = 0;
    TDateTime time = 0;
    if (!TryEncodeDate(stamp.mid(0, 4).toInt(), stamp.mid(4, 2).toInt(), stamp.mid(6, 2).toInt(),
                       date) ||
        !TryEncodeTime(stamp.mid(8, 2).toInt(), stamp.mid(10, 2).toInt(), stamp.mid(12, 2).toInt(),
                       0, time))
        return false;
    TimeStamp = ComposeDateTime(date, time);
    AppId = AppIdOfArchivePrefix(match.captured(1));
    const QString digits = match.captured(2);
    const int release = digits.mid(4, 2).toInt();
    Version = QString::number(digits.mid(0, 2).toInt()) + u'.' +
              QString::number(digits.mid(2, 2).toInt());
    if (release != 0)
        Version += u'.' + QString::number(release);
    DisplayName = ProductNameOfAppId(AppId) + u' ' + Version;
    Kind = match.captured(3) == u"DAT"_s ? akDatabase : akSettings;
    // Only the low 32 bits are kept: the value wraps as the field does.
    std::uint64_t size = 0;
    for (const QChar c : match.captured(5))
        size = size * 10 + std::uint64_t(c.unicode() - u'0');
    DataSize = std::uint32_t(size);
    return true;
}

void TRemoteFile::MarkDamagedUnlessWhole()
{
    if (Kind == akUnknown || StoredSize == DataSize)
        return;
    Damaged = true;
    Kind = akUnknown;
    DisplayName =
        Name + u" ("_s + LanguageText(u"REMOTEFILESTORAGEERRORS", u"DamagedArchive") + u')';
}

TRemoteDirectory::TRemoteDirectory(TRemoteDirectory* parent) : TRemoteItem(parent)
{}

bool TRemoteDirectory::ParseName()
{
    DisplayName = u'[' + Name + u']';
    return true;
}

bool TRemoteDirectory::Delete(TRemoteItem* item)
{
    const auto it = std::find_if(FItems.begin(), FItems.end(),
                                 [item](const auto& p) { return p.get() == item; });
    if (it == FItems.end())
        return false;
    FItems.erase(it);
    return true;
}

void TRemoteDirectory::Add(TRemoteItem* item)
{
    FItems.emplace_back(item);
}

bool TRemoteDirectory::Contains(const TRemoteItem* item) const
{
    return std::any_of(FItems.begin(), FItems.end(),
                       [item](const auto& p) { return p.get() == item; });
}

TRemoteItem* TRemoteDirectory::FindByName(const QString& name) const
{
    for (const auto& item : FItems)
        if (item->Name == name)
            return item.get();
    return nullptr;
}

void TAccessAccountsLib::SetActiveAccount(TAccessAccount* account)
{
    for (const auto& a : Accounts)
        if (a.get() == account)
            ActiveAccount = account;
}

void TAccessAccountsLib::LoadFromIni(TCustomIniFile* ini, const QString& section)
{
    std::vector<std::unique_ptr<TAccessAccount>> read;
    for (int i = 0; i < 1000 && ini->ValueExists(section, AccountKey(u"SessionName"_s, i)); ++i) {
        read.push_back(CreateAccount());
        read.back()->ReadFromIni(ini, section, i);
    }
    const int active = std::max(0, ini->ReadInteger(section, u"Active"_s, 0));
    Clear();
    for (const auto& account : read) {
        Accounts.push_back(CreateAccount());
        Accounts.back()->Assign(account.get());
    }
    ActiveAccount = active < GetCount() ? Accounts[size_t(active)].get() : nullptr;
}

void TAccessAccountsLib::SaveToIni(TCustomIniFile* ini, const QString& section) const
{
    for (int i = 0; i < GetCount(); ++i) {
        Accounts[size_t(i)]->WriteToIni(ini, section, i);
        if (Accounts[size_t(i)].get() == ActiveAccount)
            ini->WriteInteger(section, u"Active"_s, i);
    }
}

TAccessAccount* TAccessAccountsLib::AddAccount()
{
    Accounts.push_back(CreateAccount());
    return Accounts.back().get();
}

void TAccessAccountsLib::DeleteAccount(TAccessAccount* account)
{
    const auto it = std::find_if(Accounts.begin(), Accounts.end(),
                                 [account](const auto& p) { return p.get() == account; });
    if (it == Accounts.end())
        return;
    Accounts.erase(it);
    if (ActiveAccount == account)
        ActiveAccount = Accounts.empty() ? nullptr : Accounts.front().get();
}

void TAccessAccountsLib::Clear()
{
    ActiveAccount = nullptr;
    Accounts.clear();
}

void TRemoteFileStorageClient::RaiseAborted()
{
    throw EAbort(u"Operation aborted by user."_s);
}

bool TRemoteFileStorageClient::StoreArchiveOfKind(TRemoteFile** created,
                                                  const TStoreHandler& handler, bool database)
{
    if (!CurrentDirectory || !IsConnected() || !handler)
        return false;
    TMemoryStream stream;
    if (!handler(this, &stream))
        return false;
    stream.SetPosition(0);
    if (database)
        UploadDatabase(&stream, created);
    else
        UploadSettings(&stream, created);
    return true;
}

bool TRemoteFileStorageClient::StoreDatabaseArchive(TRemoteFile** created)
{
    return StoreArchiveOfKind(created, OnStoreDatabase, true);
}

bool TRemoteFileStorageClient::StoreSettingsArchive(TRemoteFile** created)
{
    return StoreArchiveOfKind(created, OnStoreSettings, false);
}

bool TRemoteFileStorageClient::RestoreArchive(TRemoteFile* item)
{
    if (!IsConnected() || !item)
        return false;
    const TRestoreHandler& handler = item->Kind == akDatabase   ? OnRestoreDatabase
                                     : item->Kind == akSettings ? OnRestoreSettings
                                                                : TRestoreHandler();
    if (!handler)
        return false;
    TMemoryStream stream;
    RetrieveArchive(item, &stream);
    // The name carries the size of what was stored: a cut or grown download is no archive to
    // restore from, whatever arrived.
    if (std::uint32_t(stream.Size()) != item->DataSize || stream.Size() > 0xFFFFFFFFll)
        throw EInvalidArchive(
            LanguageText(u"REMOTEFILESTORAGEERRORS", u"ErrorArchiveSize",
                         {QString::number(stream.Size()), QString::number(item->DataSize)}));
    stream.SetPosition(0);
    return handler(this, item, &stream);
}

bool TRemoteFileStorageClient::Progress(const TProgressHandler& handler, std::int64_t done)
{
    if (handler) {
        bool abort = false;
        handler(this, abort, done, TransferTotal);
        if (abort)
            RaiseAborted();
    }
    return true;
}

} // namespace Remotefilestorage
