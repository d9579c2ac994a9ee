// Archive names, account lists in remote.ini and the registry of clients.
#include "FtpStorageClient.h"
#include "RemoteFileStorage.h"
#include "TempDir.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace Remotefilestorage;

namespace {

// One row of the table. A refused name has null for its version and display name, which is allowed
// because the test returns before reading them.
struct NameCase
{
    const char16_t* Name;
    bool Recognised;
    TArchiveKind Kind;
    const char16_t* Version;
    std::uint32_t DataSize;
    const char16_t* DisplayName;
};

// Makes each row a test of its own, so one failing name does not hide the others.
class ArchiveNames : public testing::TestWithParam<NameCase>
{
};

TEST_P(ArchiveNames, AreRecognisedByTheirPatternOnly)
{
    const NameCase& c = GetParam();
    TRemoteFile file(nullptr);
    file.Name = QString::fromUtf16(c.Name);
    // Kept to show that a refused name leaves the version as it was.
    const QString versionBefore = file.Version;
    EXPECT_EQ(file.ParseName(), c.Recognised);
    EXPECT_EQ(file.Kind, c.Kind);
    EXPECT_EQ(file.IsArchive(), c.Recognised);
    if (!c.Recognised) {
        EXPECT_EQ(file.Version, versionBefore);
        // Without a recognised pattern the name itself is shown, so an ordinary file stays
        // identifiable in a list.
        EXPECT_EQ(file.GetDisplayName(), file.Name);
        return;
    }
    EXPECT_EQ(file.Version, QString::fromUtf16(c.Version));
    EXPECT_EQ(file.DataSize, c.DataSize);
    EXPECT_EQ(file.GetDisplayName(), QString::fromUtf16(c.DisplayName));
}

// The version is three pairs of digits, and a zero last part is dropped: 120600 gives 12.6, 120601
// gives 12.6.1 and 010203 gives 1.2.3. Lower case is accepted. The refused rows each break one
// rule: month 13, hour 24, an unknown prefix, eight version digits, a two-digit ending, an added
// extension, a digit of another script, and a name with no pattern at all.
INSTANTIATE_TEST_SUITE_P(
    Table, ArchiveNames,
    testing::Values(
        NameCase{u"lg_120600_dat_20260305140709_20345_007", true, akDatabase, u"12.6", 20345,
                 u"Varsona Ledgerline 12.6"},
        NameCase{u"LG_120601_INI_20260305140709_5_999", true, akSettings, u"12.6.1", 5,
                 u"Varsona Ledgerline 12.6.1"},
        NameCase{u"BW_010203_DAT_20260305140709_0_000", true, akDatabase, u"1.2.3", 0,
                 u"Billwise 1.2.3"},
        // 4294967296 + 7: only the low 32 bits stay.
        NameCase{u"WM_120600_DAT_20260305140709_4294967303_001", true, akDatabase, u"12.6", 7,
                 u"Varsona Stockroom 12.6"},
        NameCase{u"LG_120600_DAT_20261305140709_1_000", false, akUnknown, nullptr, 0, nullptr},
        NameCase{u"LG_120600_DAT_20260305240709_1_000", false, akUnknown, nullptr, 0, nullptr},
        NameCase{u"XX_120600_DAT_20260305140709_1_000", false, akUnknown, nullptr, 0, nullptr},
        NameCase{u"LG_12060000_DAT_20260305140709_1_000", false, akUnknown, nullptr, 0, nullptr},
        NameCase{u"LG_120600_DAT_20260305140709_1_00", false, akUnknown, nullptr, 0, nullptr},
        NameCase{u"LG_120600_DAT_20260305140709_1_000.bck", false, akUnknown, nullptr, 0, nullptr},
        NameCase{u"LG_120600_DAT_20260305140709_\u0661_000", false, akUnknown, nullptr, 0, nullptr},
        NameCase{u"notes.txt", false, akUnknown, nullptr, 0, nullptr}));

TEST(ArchiveName, IsMadeFromTheFileAndReadBack)
{
    TRemoteFile file(nullptr);
    file.AppId = 18;
    file.Version = u"12.6"_s;
    file.Kind = akDatabase;
    file.DataSize = 0;
    // Has no milliseconds, because the name keeps whole seconds and the time read back is compared
    // for equality.
    file.TimeStamp = ComposeDateTime(EncodeDate(2026, 3, 5), EncodeTime(14, 7, 9, 0));
    ASSERT_TRUE(file.MakeName());
    EXPECT_TRUE(file.Name.startsWith(u"LG_120600_DAT_20260305140709_0_"_s))
        << file.Name.toStdString();
    // The checked start has 31 characters. The three that follow are not predicted here, only
    // counted, and ParseName below must accept them.
    EXPECT_EQ(file.Name.size(), 34);
    TRemoteFile back(nullptr);
    back.Name = file.Name;
    ASSERT_TRUE(back.ParseName());
    EXPECT_EQ(back.TimeStamp, file.TimeStamp);

    // A fourth version part gives a name that is not read back; an unknown product or kind
    // makes none.
    file.Version = u"12.6.1.4"_s;
    ASSERT_TRUE(file.MakeName());
    back.Name = file.Name;
    EXPECT_FALSE(back.ParseName());
    // The name from the last success; both failed attempts below must leave it untouched.
    const QString before = file.Name;
    file.AppId = 17;
    EXPECT_FALSE(file.MakeName());
    // The known product is put back so that the next failure comes from the kind alone.
    file.AppId = 18;
    file.Kind = akUnknown;
    EXPECT_FALSE(file.MakeName());
    EXPECT_EQ(file.Name, before);
}

TEST(RemoteDirectory, OwnsFindsAndDeletesItsItems)
{
    TRemoteDirectory root(nullptr);
    // The items are created with new and never deleted here: once added, they belong to the root.
    auto* a = new TRemoteFile(&root);
    a->Name = u"a"_s;
    auto* b = new TRemoteDirectory(&root);
    b->Name = u"B"_s;
    root.Add(a);
    root.Add(b);
    EXPECT_TRUE(root.IsRoot());
    EXPECT_FALSE(b->IsRoot());
    EXPECT_EQ(root.FindByName(u"B"_s), b);
    // The search distinguishes upper and lower case.
    EXPECT_EQ(root.FindByName(u"b"_s), nullptr);
    // After this call the pointer serves only as an address to look for; the item must not be used
    // again.
    EXPECT_TRUE(root.Delete(a));
    EXPECT_FALSE(root.Contains(a));
    EXPECT_EQ(root.GetCount(), 1);
    // A directory's display name is its name in brackets.
    b->ParseName();
    EXPECT_EQ(b->GetDisplayName(), u"[B]"_s);
}

TEST(AccountList, ReadsUpToTheFirstGapAndItsActiveAccount)
{
    struct Case
    {
        const char* Ini;
        int Count;
        int Active; // -1: none
    };
    // The first row stops at the missing 002, so "d" is not read. An Active past the end (5 of 2)
    // selects none, while -1 or no Active key selects the first account. An empty list has no
    // active account even with Active=0.
    const Case cases[] = {
        {"[S]\nSessionName000=a\nSessionName001=b\nSessionName003=d\nActive=1\n", 2, 1},
        {"[S]\nSessionName000=a\nSessionName001=b\nActive=5\n", 2, -1},
        {"[S]\nSessionName000=a\nSessionName001=b\nActive=-1\n", 2, 0},
        {"[S]\nSessionName000=a\n", 1, 0},
        {"[S]\nActive=0\n", 0, -1},
        {"", 0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Ini);
        TMemIniFile ini;
        ini.SetBytes(c.Ini);
        TFtpAccountsLib accounts;
        // Loading replaces the list: if this account stayed, each count would be one too high.
        accounts.AddAccount();
        accounts.LoadFromIni(&ini, u"S"_s);
        // Checked first, because GetAccount below needs an index that exists.
        ASSERT_EQ(accounts.GetCount(), c.Count);
        EXPECT_EQ(accounts.ActiveAccount, c.Active < 0 ? nullptr : accounts.GetAccount(c.Active));
    }
}

TEST(AccountList, DeletingTheActiveAccountActivatesTheFirst)
{
    TFtpAccountsLib accounts;
    TAccessAccount* first = accounts.AddAccount();
    TAccessAccount* second = accounts.AddAccount();
    accounts.SetActiveAccount(second);
    EXPECT_EQ(accounts.ActiveAccount, second);
    TFtpAccount stranger;
    // An account that is not in the list is ignored, so the active one can't point outside it.
    accounts.SetActiveAccount(&stranger);
    EXPECT_EQ(accounts.ActiveAccount, second);
    // Deleting the active account moves the choice to the first one left, or to none once the list
    // is empty, so no pointer to a deleted account remains.
    accounts.DeleteAccount(second);
    EXPECT_EQ(accounts.ActiveAccount, first);
    accounts.DeleteAccount(first);
    EXPECT_EQ(accounts.ActiveAccount, nullptr);
}

TEST(FtpAccount, ReadsDefaultsAndBringsValuesIntoRange)
{
    struct Case
    {
        const char* Ini;
        int Port;
        int TlsMode;
        int TlsVersion;
        int NoopInterval;
    };
    // Ports 0, 70000 and -5 fall back to 21, TLS modes 3 and -1 to 1, and TLS versions 0 and 4 to
    // 3. Values in range, such as mode 2 or version 1, are kept. A missing NoopInterval gives 60,
    // but a stored 0 stays 0.
    const Case cases[] = {
        {"SessionName000=a\n", 21, 1, 3, 60},
        {"SessionName000=a\nPort000=0\nTLSMode000=3\nTLSVersion000=0\nNoopInterval000=0\n", 21, 1,
         3, 0},
        {"SessionName000=a\nPort000=70000\nTLSMode000=2\nTLSVersion000=1\n", 21, 2, 1, 60},
        {"SessionName000=a\nPort000=-5\nTLSMode000=-1\nTLSVersion000=4\n", 21, 1, 3, 60},
        {"SessionName000=a\nPort000=990\n", 990, 1, 3, 60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Ini);
        TMemIniFile ini;
        ini.SetBytes(QByteArray("[FTPFILESTORAGE]\n") + c.Ini);
        TFtpStorageClient client;
        client.ReadSettings(&ini);
        const TFtpAccount* account = client.Accounts.GetFtpAccount(0);
        EXPECT_EQ(account->Port, c.Port);
        EXPECT_EQ(account->TLSMode, c.TlsMode);
        EXPECT_EQ(account->TLSVersion, c.TlsVersion);
        EXPECT_EQ(account->NoopInterval, c.NoopInterval);
        // No row has a key for it, so this is the default.
        EXPECT_TRUE(account->Passive);
    }
}

TEST(RemoteStorageSettings, KeepOtherSectionsAndDropDeletedAccounts)
{
    TempDir dir;
    // The mail section belongs to no client registered here, so saving has to carry it over
    // untouched.
    const QString path =
        dir.Write(u"remote.ini"_s, "[EMAILFILESTORAGE]\r\nSessionName000=mail\r\n"
                                   "[FTPFILESTORAGE]\r\nSessionName000=a\r\nSessionName001=b\r\n"
                                   "SessionName002=c\r\nHost002=c.example\r\nActive=2\r\n");
    TRemoteFileStorage registry;
    TFtpStorageClient client;
    EXPECT_TRUE(registry.RegisterClient(&client));
    // The same client is refused the second time and the count stays at one.
    EXPECT_FALSE(registry.RegisterClient(&client));
    EXPECT_EQ(registry.GetClientCount(), 1);
    registry.LoadSettings(path);
    ASSERT_EQ(client.Accounts.GetCount(), 3);
    // Removing the middle account moves "c" from position 2 to 1. Its keys must be written under
    // 001 and Active must follow it from 2 to 1.
    client.Accounts.DeleteAccount(client.Accounts.GetAccount(1));
    registry.SaveSettings(path);

    TMemIniFile saved(path);
    EXPECT_EQ(saved.ReadString(u"EMAILFILESTORAGE"_s, u"SessionName000"_s, {}), u"mail"_s);
    QStringList keys = saved.ReadSection(u"FTPFILESTORAGE"_s);
    // Twelve keys for each of the two remaining accounts and one for Active make 25. A key left
    // over from the old third account would raise the number.
    EXPECT_EQ(keys.size(), 2 * 12 + 1);
    EXPECT_FALSE(saved.ValueExists(u"FTPFILESTORAGE"_s, u"SessionName002"_s));
    EXPECT_EQ(saved.ReadString(u"FTPFILESTORAGE"_s, u"Host001"_s, {}), u"c.example"_s);
    EXPECT_EQ(saved.ReadInteger(u"FTPFILESTORAGE"_s, u"Active"_s, -1), 1);

    // A missing file changes nothing and raises nothing.
    TFtpStorageClient fresh;
    TRemoteFileStorage other;
    other.RegisterClient(&fresh);
    other.LoadSettings(dir.File(u"missing.ini"_s));
    EXPECT_EQ(fresh.Accounts.GetCount(), 0);
}

TEST(RemoteStorageRegistry, StartsEmptyAfterEachRecreation)
{
    // Clears whatever other tests in the same process may have left in the shared registry and
    // client.
    RecreateRemoteFileStorage();
    RecreateFtpStorageClient();
    // Two rounds, each with a new registry and a new client. If the registry survived the second
    // round, it would hold two entries instead of one.
    for (int company = 0; company < 2; ++company) {
        RecreateRemoteFileStorage();
        RecreateFtpStorageClient();
        GetRemoteFileStorage().RegisterClient(GetFtpStorageClient());
    }
    EXPECT_EQ(GetRemoteFileStorage().GetClientCount(), 1);
    // The entry must be the client of the last round, the one GetFtpStorageClient now returns.
    EXPECT_EQ(GetRemoteFileStorage().GetClient(0), GetFtpStorageClient());
}

} // namespace
