// The stored KSeF authentication and its commands, without widgets: the code tables, the
// completeness rule and the queries as tables of cases, then every command end to end against
// the fake KSeF service with scripted windows, and a sweep for secrets left in clear.
#include "AppSettings.h"
#include "DataProtection.h"
#include "DateUtils.h"
#include "Ksef2Client.h"
#include "Ksef2Commons.h"
#include "KsefTestSupport.h"
#include "ScriptedUi.h"
#include "TempDir.h"

#include <QDirIterator>
#include <QFile>

#include <gtest/gtest.h>

#include <deque>

using namespace Qt::StringLiterals;
using namespace Ksef2client;

namespace {

// A char16_t literal, which is why its users wrap it in QString::fromUtf16.
constexpr auto kNip = u"5265877635";

// A data-protection key other than the settings' one.
QString OtherKeyFile()
{
    // Static, so the folder outlives the call and the returned path stays usable until the process
    // ends.
    static const TempDir dir;
    return dir.File(u"other.key"_s);
}

// --- code tables

TEST(Ksef2Codes, ClientAndSettingsCodesMeetOneStepApart)
{
    struct Case
    {
        int (*ToStored)(int);
        int (*ToClient)(int);
        int Client;
        int Stored;
    };
    // Each row is checked in both directions: the client's mode 1 must be stored as 2, and a
    // stored 2 must come back as 1.
    const Case cases[] = {
        {Ksef2ModeToStored, StoredToKsef2Mode, 1, 2},
        {Ksef2ModeToStored, StoredToKsef2Mode, 2, 3},
        {Ksef2ContextTypeToStored, StoredToKsef2ContextType, 0, 1},
        {Ksef2ContextTypeToStored, StoredToKsef2ContextType, 1, 2},
        {Ksef2ContextTypeToStored, StoredToKsef2ContextType, 2, 3},
        {Ksef2CredentialTypeToStored, StoredToKsef2CredentialType, 0, 1},
        {Ksef2CredentialTypeToStored, StoredToKsef2CredentialType, 1, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Client);
        EXPECT_EQ(c.ToStored(c.Client), c.Stored);
        EXPECT_EQ(c.ToClient(c.Stored), c.Client);
    }
    // The test environment is stored but never restored: anything but production is demo.
    EXPECT_EQ(Ksef2ModeToStored(0), 1);
    EXPECT_EQ(StoredToKsef2Mode(1), 1);
}

TEST(Ksef2Codes, TrimmingTakesEveryCharacterBelow33)
{
    // Codes up to 32 go from both ends, control characters as well as spaces. A text made only of
    // them becomes empty, while the space inside "a b" stays.
    EXPECT_EQ(TrimKsef2Text(u"\x01\t \x1f token \r\n\x20"_s), u"token"_s);
    EXPECT_EQ(TrimKsef2Text(u" \t\x02\x1f "_s), QString());
    EXPECT_EQ(TrimKsef2Text(u"a b"_s), u"a b"_s);
    // The whole part counts days from 1899-12-30, so 46036 is 2026-01-14. The half is noon, and 1
    // / 86400 of a day adds one second.
    EXPECT_EQ(DateTimeToSecondsText(46036.5 + 1.0 / 86400), u"2026-01-14 12:00:01"_s);
}

// --- the stored state

class Ksef2StoredState : public testing::Test
{
protected:
    // The key file is chosen before any secret is sealed, and it lies in this test's own folder.
    // The settings, the client and the change hook are shared by the process, so each test starts
    // by renewing them.
    void SetUp() override
    {
        SetDataProtectionKeyFile(FDir.File(u"keys/data-protection.key"_s));
        RecreateSettings();
        RecreateKsef2Client();
        OnKsef2SettingsChanged = nullptr;
    }
    // The hook goes first because Ksef2CommandsTest installs one that captures the fixture, which
    // must not be called once the test is gone. FDir is a member, so the key's folder still exists
    // while this runs.
    void TearDown() override
    {
        OnKsef2SettingsChanged = nullptr;
        RecreateKsef2Client();
        RecreateSettings();
        SetDataProtectionKeyFile({});
    }

    // Fills in what HasCompleteStoredKsef2Auth asks for, in stored codes: mode 3 is production and
    // context type 2 is the client's 1. The token validities are left alone, and the restore tests
    // depend on that.
    static void StoreComplete(TMySettings& s)
    {
        s.SetKsefSecret(&MySettingsValues::KsefStoredAccessToken, u"access-1"_s);
        s.SetKsefSecret(&MySettingsValues::KsefStoredRefreshToken, u"refresh-1"_s);
        s.KsefStoredMode = 3;
        s.KsefStoredContextType = 2;
        s.KsefStoredContextId = u"PL5265877635"_s;
    }

    TempDir FDir;
};

TEST_F(Ksef2StoredState, CompletenessNeedsEveryPart)
{
    struct Case
    {
        const char* Name;
        void (*Change)(TMySettings&);
        bool Complete;
    };
    // Each case starts complete and changes one part. Modes 2 and 3 and context types 1 to 3 pass,
    // so 1 for the mode and 0 and 4 for the context type probe the values just outside.
    const Case cases[] = {
        {"all there", [](TMySettings&) {}, true},
        {"demo", [](TMySettings& s) { s.KsefStoredMode = 2; }, true},
        {"internal context", [](TMySettings& s) { s.KsefStoredContextType = 3; }, true},
        {"test environment", [](TMySettings& s) { s.KsefStoredMode = 1; }, false},
        {"no context id", [](TMySettings& s) { s.KsefStoredContextId = u" \t"_s; }, false},
        {"context type 0", [](TMySettings& s) { s.KsefStoredContextType = 0; }, false},
        {"context type 4", [](TMySettings& s) { s.KsefStoredContextType = 4; }, false},
        {"blank access token",
         [](TMySettings& s) {
             // This token is sealed properly and does open, but nothing is left of it after
             // trimming, so it counts as absent.
             s.SetKsefSecret(&MySettingsValues::KsefStoredAccessToken, u" \x01\r\n"_s);
         },
         false},
        {"no refresh token", [](TMySettings& s) { s.KsefStoredRefreshToken.clear(); }, false},
        // Written in clear by hand or by an older copy: it does not open, so it is not used.
        {"access token in clear", [](TMySettings& s) { s.KsefStoredAccessToken = u"access-1"_s; },
         false},
        {"refresh token sealed under another key",
         [](TMySettings& s) {
             // Has the same base64 form as a valid entry but another key, so it fails on opening
             // and not on decoding.
             s.KsefStoredRefreshToken = QString::fromLatin1(
                 DataProtector(OtherKeyFile()).Seal("refresh-1").value().toBase64());
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Fresh settings for each case, so a change made by one row cannot spoil the next.
        RecreateSettings();
        StoreComplete(Settings());
        c.Change(Settings());
        EXPECT_EQ(HasCompleteStoredKsef2Auth(Settings()), c.Complete);
    }
}

TEST_F(Ksef2StoredState, FourQueriesFollowClientAndSettings)
{
    struct Case
    {
        bool Authenticated;
        bool Stored;
        bool Missing;
        bool CanRestore;
        bool HasStored;
    };
    // Missing is the opposite of Authenticated. CanRestore needs a stored state and a client that
    // is not authenticated, while HasStored is true for either of the two.
    const Case cases[] = {
        {false, false, true, false, false},
        {false, true, true, true, true},
        {true, false, false, false, true},
        {true, true, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Authenticated << c.Stored);
        RecreateSettings();
        RecreateKsef2Client();
        if (c.Stored)
            StoreComplete(Settings());
        if (c.Authenticated) {
            // The two tokens are enough for the client to count as authenticated, so no service is
            // needed here.
            GetKsef2Client().AccessToken = u"a"_s;
            GetKsef2Client().RefreshToken = u"r"_s;
        }
        EXPECT_EQ(IsKsef2Authenticated(), c.Authenticated);
        EXPECT_EQ(IsKsef2AuthMissing(), c.Missing);
        EXPECT_EQ(CanRestoreKsef2Auth(), c.CanRestore);
        EXPECT_EQ(HasStoredKsef2Auth(), c.HasStored);
    }
}

TEST_F(Ksef2StoredState, StoreSealsTheTokensAndReadingGivesClientCodes)
{
    TKsef2Client& client = GetKsef2Client();
    client.AccessToken = u"access-xyz"_s;
    client.RefreshToken = u"refresh-xyz"_s;
    client.AccessTokenValidUntil = 46000.25;
    client.RefreshTokenValidUntil = 46007.25;
    client.Mode = 2;
    client.ContextType = 2;
    client.ContextValue = u"ABC123"_s;
    StoreKsef2Auth(Settings(), client);
    const TMySettings& s = Settings();
    EXPECT_FALSE(s.KsefStoredAccessToken.contains(u"access"_s));
    EXPECT_FALSE(s.KsefStoredRefreshToken.contains(u"refresh"_s));
    // The client's mode 2 and context type 2 are both stored as 3, and reading below has to give 2
    // again for each.
    EXPECT_EQ(s.KsefStoredMode, 3);
    EXPECT_EQ(s.KsefStoredContextType, 3);
    EXPECT_TRUE(HasCompleteStoredKsef2Auth(s));

    const TAuthDataParams read = ReadStoredKsef2Auth(s);
    EXPECT_EQ(read.AccessToken, u"access-xyz"_s);
    EXPECT_EQ(read.RefreshToken, u"refresh-xyz"_s);
    EXPECT_EQ(read.AccessTokenValidUntil, 46000.25);
    EXPECT_EQ(read.RefreshTokenValidUntil, 46007.25);
    EXPECT_EQ(read.Mode, 2);
    EXPECT_EQ(read.ContextType, 2);
    EXPECT_EQ(read.ContextValue, u"ABC123"_s);

    // Through the settings file and back.
    const QString ini = FDir.File(u"lg.ini"_s);
    Settings().SaveToFile(ini);
    // The tokens' own texts: three letters alone turn up in a sealed form's base64 by chance.
    const QByteArray written = FDir.Read(u"lg.ini"_s);
    EXPECT_FALSE(written.contains("access-xyz") || written.contains("refresh-xyz"));
    // Drops the values in memory, so the token read below can only come from the file. The key
    // file stays the same, which lets the sealed text open again.
    RecreateSettings();
    Settings().LoadFromFile(ini);
    EXPECT_EQ(ReadStoredKsef2Auth(Settings()).RefreshToken, u"refresh-xyz"_s);

    ClearStoredKsef2Auth(Settings());
    const TMySettings& cleared = Settings();
    EXPECT_TRUE(cleared.KsefStoredAccessToken.isEmpty());
    EXPECT_TRUE(cleared.KsefStoredRefreshToken.isEmpty());
    EXPECT_TRUE(cleared.KsefStoredContextId.isEmpty());
    EXPECT_EQ(cleared.KsefStoredAccessTokenValidity, 0);
    EXPECT_EQ(cleared.KsefStoredRefreshTokenValidity, 0);
    // Clearing puts the codes back to 2 and 1 and not to 0. A cleared state is therefore
    // recognised by its missing tokens and context id, not by its mode.
    EXPECT_EQ(cleared.KsefStoredMode, 2);
    EXPECT_EQ(cleared.KsefStoredContextType, 1);
}

// --- the commands against the fake service

class ScriptedWindows : public Ksef2CommandWindows
{
public:
    // An empty NewAuth plays the user who cancels the window; the call is recorded either way.
    std::optional<NewKsef2AuthRequest> AskNewAuth(QWidget*) override
    {
        Calls << u"new"_s;
        return NewAuth;
    }
    void StoreNewAuthSettings() override { Calls << u"store settings"_s; }
    // Records the stored code and not the client's, so production shows up as "expired 3".
    int ShowExpiredWarning(QWidget*, int storedMode, TDateTime validity) override
    {
        Calls << u"expired %1"_s.arg(storedMode);
        ExpiredValidity = validity;
        return ExpiredAnswer;
    }
    // Keeps the status and the reply as the client holds them at the time of the call, so a test
    // can check what the window would have had to show.
    int ShowException(QWidget*, const QString& message, const TKsef2Client& client) override
    {
        Calls << u"exception %1"_s.arg(client.LastErrorStatus);
        Shown = message;
        ShownReply = client.LastErrorReply;
        return 1;
    }
    int ShowCryptoError(QWidget*, const QString& message, const QString& details) override
    {
        Calls << u"crypto"_s;
        Shown = message;
        ShownDetails = details;
        return 1;
    }
    // An empty KeyPassword plays a cancelled prompt and leaves the caller's password untouched.
    bool AskPrivateKeyPassword(QWidget*, QString& password) override
    {
        Calls << u"key password"_s;
        if (KeyPassword.isEmpty())
            return false;
        password = KeyPassword;
        return true;
    }

    std::optional<NewKsef2AuthRequest> NewAuth;
    int ExpiredAnswer = 2;
    TDateTime ExpiredValidity = 0;
    QString KeyPassword;
    // One list for all the windows, so a test checks their order as well as their number.
    QStringList Calls;
    QString Shown;
    QByteArray ShownReply;
    QString ShownDetails;
};

// Runs the commands against one fake service shared by the suite, with scripted message boxes and
// windows. Several tests call SetUp again for each case; that renews the settings, the client and
// the service's script, but not FUi, FWindows or FSaves, which a test resets or compares itself.
class Ksef2CommandsTest : public Ksef2StoredState
{
protected:
    static void SetUpTestSuite()
    {
        UseKsefTestLanguage();
        FService = new FakeKsef;
    }
    static void TearDownTestSuite()
    {
        delete FService;
        FService = nullptr;
    }

    // The base part runs first because it clears the hook and recreates the client; the other way
    // round, the hook and the password handler installed here would be lost.
    void SetUp() override
    {
        Ksef2StoredState::SetUp();
        // Replaces the client's pauses with nothing, so its waits take no time in the tests.
        TKsef2Client::SetPause([](int) {});
        // The service is shared, so the script of the test before is overwritten here.
        FService->Script("{}");
        // Counts the saves and really writes the file, which the restart test loads later. The
        // commands are expected to ask for silent saves only.
        OnKsef2SettingsChanged = [this](bool silent) {
            EXPECT_TRUE(silent);
            ++FSaves;
            Settings().SaveToFile(FDir.File(u"lg.ini"_s));
        };
        // The handler belongs to this client object. A test that recreates the client and then
        // uses an encrypted key has to install it again.
        GetKsef2Client().OnPrivateKeyPassword = [this](TKsef2Client&, QString& password,
                                                       bool& cancel) {
            FCommands.AskPrivateKeyPassword(nullptr, password, cancel);
        };
    }
    // The pause is static on TKsef2Client and would otherwise outlast this fixture.
    void TearDown() override
    {
        TKsef2Client::SetPause(nullptr);
        Ksef2StoredState::TearDown();
    }

    // Uses the client's codes: mode 1 is demo and credential type 1 is the token. Once stored, the
    // mode reads 2 and the context type 1.
    static NewKsef2AuthRequest TokenRequest(bool storeSession)
    {
        NewKsef2AuthRequest r;
        r.Mode = 1;
        r.ContextType = 0;
        r.Identifier = QString::fromUtf16(kNip);
        r.CredentialType = 1;
        r.CredentialToken = u"ksef-token"_s;
        r.StoreSession = storeSession;
        return r;
    }
    // Production with a certificate, and with the encrypted key file, so that creating it has to
    // ask for the password.
    NewKsef2AuthRequest CertificateRequest(bool storeSession) const
    {
        NewKsef2AuthRequest r = TokenRequest(storeSession);
        r.Mode = 2;
        r.CredentialType = 0;
        r.CredentialToken.clear();
        r.CerFilePath = FService->File(u"signer.pem"_s);
        r.KeyFilePath = FService->File(u"signer-key-encrypted.pem"_s);
        return r;
    }
    // Returns the file's content untrimmed, since it must match the key's password exactly.
    static QString KeyPassword()
    {
        QFile file(FService->File(u"signer-password.txt"_s));
        file.open(QIODevice::ReadOnly);
        return QString::fromUtf8(file.readAll());
    }
    // The texts of the message boxes asked so far.
    QStringList Asked() const
    {
        QStringList texts;
        for (const ScriptedUi::Asked& a : FUi.Questions())
            texts << a.Text;
        return texts;
    }
    // Creates a stored authentication through the command.
    void CreateStored()
    {
        // Leaves traces that callers allow for: one message in Asked, a "new" in the windows'
        // calls and one save. The client also stays authenticated afterwards.
        FWindows.NewAuth = TokenRequest(true);
        FUi.AnswerMessage(kIdOk);
        ASSERT_TRUE(FCommands.CreateNewAuth(nullptr));
        ASSERT_TRUE(HasCompleteStoredKsef2Auth(Settings()));
    }

    static FakeKsef* FService;
    ScriptedUi FUi;
    ScriptedWindows FWindows;
    // Declared after FUi and FWindows because it is built from them, and members are constructed
    // in the order of declaration.
    Ksef2Commands FCommands{FUi, FWindows};
    int FSaves = 0;
};

FakeKsef* Ksef2CommandsTest::FService = nullptr;

TEST_F(Ksef2CommandsTest, CreateWithTokenStoresTheSessionSealed)
{
    FWindows.NewAuth = TokenRequest(true);
    FWindows.NewAuth->StoreSettings = true;
    FUi.AnswerMessage(kIdOk);
    ASSERT_TRUE(FCommands.CreateNewAuth(nullptr));
    // The settings are stored only because StoreSettings was set above; the certificate test
    // leaves it off and sees no such call.
    EXPECT_EQ(FWindows.Calls, (QStringList{u"new"_s, u"store settings"_s}));
    EXPECT_EQ(FSaves, 1);
    // The fake service collects what it finds wrong with the requests; comparing the joined text
    // prints all of it on a failure.
    EXPECT_EQ(FService->Problems().join(u'\n').toStdString(), "");
    const TKsef2Client& client = GetKsef2Client();
    EXPECT_TRUE(client.IsAuthenticated());
    EXPECT_EQ(client.Mode, 1);
    const TAuthDataParams stored = ReadStoredKsef2Auth(Settings());
    EXPECT_EQ(stored.AccessToken, client.AccessToken);
    EXPECT_EQ(stored.RefreshToken, client.RefreshToken);
    EXPECT_EQ(stored.ContextValue, QString::fromUtf16(kNip));
    EXPECT_EQ(Settings().KsefStoredMode, 2);
    ASSERT_EQ(FUi.Questions().size(), 1u);
    // The time must be the refresh token's validity, not the access token's, written in UTC to the
    // second.
    EXPECT_EQ(FUi.Questions()[0].Text,
              u"Uwierzytelnienie w środowisku demonstracyjnym KSeF zostało pomyślnie utworzone z "
              "ważnością maksymalnie do "_s +
                  DateTimeToSecondsText(client.RefreshTokenValidUntil) + u" UTC."_s);
    EXPECT_EQ(FUi.Questions()[0].Flags & MessageFlags::kIconMask, MessageFlags::kIconInformation);
}

TEST_F(Ksef2CommandsTest, CreateWithCertificateAsksTheKeyPasswordAndClearsAnEarlierStore)
{
    CreateStored();
    // CreateNewAuth returns false for a client that is already authenticated, so a fresh one is
    // needed. The stored state from CreateStored remains.
    RecreateKsef2Client();
    GetKsef2Client().OnPrivateKeyPassword = [this](TKsef2Client&, QString& password, bool& cancel) {
        FCommands.AskPrivateKeyPassword(nullptr, password, cancel);
    };
    // Removes the "new" left by CreateStored, so the list below shows this command alone.
    FWindows.Calls.clear();
    FWindows.NewAuth = CertificateRequest(false);
    FWindows.KeyPassword = KeyPassword();
    FUi.AnswerMessage(kIdOk);
    ASSERT_TRUE(FCommands.CreateNewAuth(nullptr));
    EXPECT_EQ(FWindows.Calls, (QStringList{u"new"_s, u"key password"_s}));
    EXPECT_EQ(GetKsef2Client().Mode, 2);
    EXPECT_FALSE(HasCompleteStoredKsef2Auth(Settings()));
    EXPECT_TRUE(Settings().KsefStoredAccessToken.isEmpty());
    // This 2 is the value left by clearing. Had the production session been stored, its mode 2
    // would read 3 here.
    EXPECT_EQ(Settings().KsefStoredMode, 2);
    EXPECT_TRUE(Asked().last().startsWith(
        u"Uwierzytelnienie w środowisku produkcyjnym KSeF zostało pomyślnie utworzone"_s));
}

TEST_F(Ksef2CommandsTest, CreateEndsEarlyOrShowsTheFailure)
{
    struct Case
    {
        const char* Name;
        const char* Script;
        bool Authenticated; // the client already is
        bool Cancel;        // the window is cancelled
        bool Certificate;
        QString KeyPassword;
        QStringList Calls;
        const char16_t* Shown; // start of the message shown
    };
    // A refusal by the service goes to the exception window, while an unreadable certificate or
    // key goes to the crypto window. The first two cases end before the service matters.
    const Case cases[] = {
        {"already authenticated", "{}", true, false, false, {}, {}, u""},
        {"window cancelled", "{}", false, true, false, {}, {u"new"_s}, u""},
        {"token refused by the service",
         R"({"token": "another"})",
         false,
         false,
         false,
         {},
         {u"new"_s, u"exception 400"_s},
         u"Błąd HTTP 400 zwrócony przez https://127.0.0.1:"},
        {"service certificate unreadable",
         R"({"certificate": "bm90IGEgY2VydGlmaWNhdGU="})",
         false,
         false,
         false,
         {},
         {u"new"_s, u"crypto"_s},
         u"Nie można wczytać certyfikatu klucz publicznego."},
        {"wrong key password",
         "{}",
         false,
         false,
         true,
         u"złe hasło"_s,
         {u"new"_s, u"key password"_s, u"crypto"_s},
         u"Nie można wczytać klucza prywatnego"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        SetUp();
        // Comes after SetUp, which would overwrite it with the empty script.
        FService->Script(c.Script);
        FWindows = ScriptedWindows();
        // Gives each case an earlier stored state, so the checks below can show that a failed
        // creation neither replaces nor clears it.
        StoreComplete(Settings());
        const QString before = Settings().KsefStoredAccessToken;
        if (c.Authenticated) {
            GetKsef2Client().AccessToken = u"a"_s;
            GetKsef2Client().RefreshToken = u"r"_s;
        }
        if (!c.Cancel)
            FWindows.NewAuth = c.Certificate ? CertificateRequest(true) : TokenRequest(true);
        FWindows.KeyPassword = c.KeyPassword;
        EXPECT_FALSE(FCommands.CreateNewAuth(nullptr));
        EXPECT_EQ(FWindows.Calls, c.Calls);
        const QString shown = QString::fromUtf16(c.Shown);
        // Only the start is compared, because the rest of the text varies, such as the port in the
        // service's address. An empty expectation means that no message may be shown at all.
        EXPECT_TRUE(shown.isEmpty() ? FWindows.Shown.isEmpty() : FWindows.Shown.startsWith(shown))
            << FWindows.Shown.toStdString();
        EXPECT_EQ(Settings().KsefStoredAccessToken, before);
        EXPECT_EQ(FSaves, 0);
        EXPECT_TRUE(FUi.Questions().empty());
        if (!c.Calls.isEmpty() && c.Calls.last().startsWith(u"exception"_s)) {
            EXPECT_FALSE(FWindows.ShownReply.isEmpty());
        }
        if (c.Calls.contains(u"crypto"_s)) {
            EXPECT_FALSE(FWindows.ShownDetails.isEmpty());
        }
    }
}

// The service goes in the middle of a command: the command tells the user in Polish why, keeps
// what was stored, and returns; nothing leaves it for the event loop.
TEST_F(Ksef2CommandsTest, AServiceThatVanishesMidCommandIsToldAndLeavesNothingChanged)
{
    struct Case
    {
        const char* Name;
        const char* Script;
        bool Revoke;
    };
    const Case cases[] = {
        {"create: the challenge", R"({"replies": {"POST auth/challenge": [{"vanish": true}]}})",
         false},
        {"create: the token", R"({"replies": {"POST auth/token/redeem": [{"vanish": true}]}})",
         false},
        {"revoke", R"({"replies": {"DELETE auth/sessions/current": [{"vanish": true}]}})", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        SetUp();
        FWindows = ScriptedWindows();
        // The authentication is created while the service still answers; the script that makes it
        // vanish is loaded afterwards.
        if (c.Revoke)
            CreateStored();
        FService->Script(c.Script);
        const QString before = Settings().KsefStoredAccessToken;
        // FSaves keeps counting across the cases and CreateStored adds one, so the comparison is
        // with the count just before the command.
        const int saves = FSaves;
        if (c.Revoke) {
            FUi.AnswerMessage(kIdYes); // the question first
            FUi.AnswerMessage(kIdOk);
            EXPECT_FALSE(FCommands.RevokeAuth(nullptr));
            // A failed revocation must not drop the client's tokens, or the user could not try
            // again.
            EXPECT_TRUE(GetKsef2Client().IsAuthenticated());
        } else {
            FWindows.NewAuth = TokenRequest(true);
            FUi.AnswerMessage(kIdOk);
            EXPECT_FALSE(FCommands.CreateNewAuth(nullptr));
            EXPECT_FALSE(GetKsef2Client().IsAuthenticated());
        }
        // Every scripted answer was asked for: two boxes for a revocation, the question and the
        // failure, and one for a creation.
        EXPECT_TRUE(FUi.ScriptUsedUp());
        // A lost connection is told in a plain message box, unlike an HTTP error, which goes to
        // the exception window.
        EXPECT_TRUE(Asked().last().startsWith(
            u"Połączenie z serwerem 127.0.0.1 zostało przerwane w trakcie operacji."_s))
            << Asked().last().toStdString();
        EXPECT_TRUE(Asked().last().contains(u"Szczegóły techniczne: "_s));
        EXPECT_EQ(Settings().KsefStoredAccessToken, before);
        EXPECT_EQ(FSaves, saves);
    }
}

TEST_F(Ksef2CommandsTest, RestoreAfterRestartReachesTheServiceAndRevokeClears)
{
    CreateStored();
    const QString refresh = GetKsef2Client().RefreshToken;
    // A new start of the program: a fresh client, the settings from the file.
    RecreateKsef2Client();
    RecreateSettings();
    // The hook from SetUp wrote this file when the authentication was created, and the key file
    // has not changed since.
    Settings().LoadFromFile(FDir.File(u"lg.ini"_s));
    ASSERT_TRUE(CanRestoreKsef2Auth());

    // The first answer accepts the prompt, the second closes the message that reports success.
    FUi.AnswerMessage(kIdYes);
    FUi.AnswerMessage(kIdOk);
    ASSERT_TRUE(FCommands.RestoreStoredAuth(nullptr));
    EXPECT_TRUE(IsKsef2Authenticated());
    EXPECT_EQ(GetKsef2Client().RefreshToken, refresh);
    EXPECT_EQ(GetKsef2Client().Mode, 1);
    // Skips the first text, which is the success message of CreateStored.
    EXPECT_EQ(Asked().mid(1),
              (QStringList{u"Zostanie przywrócony wcześniejszy stan uwierzytelnienia w KSeF na "
                           "podstawie informacji zapisanych w ustawieniach programu. Jeśli te "
                           "informacje są prawidłowe i nadal ważne, będzie można połączyć się z "
                           "KSeF bez konieczności ponownego uwierzytelnienia. Kontynuować?"_s,
                           u"Informacje o uwierzytelnieniu zapisane w ustawieniach programu "
                           "zostały przywrócone."_s}));

    FUi.AnswerMessage(kIdYes);
    FUi.AnswerMessage(kIdOk);
    const int saves = FSaves;
    ASSERT_TRUE(FCommands.RevokeAuth(nullptr));
    EXPECT_EQ(FService->Problems().join(u'\n').toStdString(), "");
    EXPECT_FALSE(IsKsef2Authenticated());
    // True for an authenticated client as well as for a stored state, so false shows that revoking
    // cleared both.
    EXPECT_FALSE(HasStoredKsef2Auth());
    EXPECT_EQ(FSaves, saves + 1);
    EXPECT_EQ(Asked().last(), u"Uwierzytelnienie w KSeF zostało pomyślnie unieważnione."_s);
}

TEST_F(Ksef2CommandsTest, RestoreOfAnExpiredAuthenticationAsksFirst)
{
    struct Case
    {
        const char* Name;
        int Answer;
        bool Result;
        QStringList Calls;
    };
    // Yes leads to a new authentication, No goes on with restoring, and cancel ends the command.
    // The 3 in each call is the stored code of production.
    const Case cases[] = {
        {"make new", kIdYes, true, {u"expired 3"_s, u"new"_s}},
        {"restore anyway", kIdNo, true, {u"expired 3"_s}},
        {"cancel", kIdCancel, false, {u"expired 3"_s}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        SetUp();
        FWindows = ScriptedWindows();
        StoreComplete(Settings());
        // Dates count in days, so this is exactly one day in the past.
        const TDateTime validity = NowUtc() - 1;
        Settings().KsefStoredRefreshTokenValidity = validity;
        FWindows.ExpiredAnswer = c.Answer;
        FWindows.NewAuth = TokenRequest(true);
        // Choosing to restore anyway still passes the usual prompt and its confirmation, hence two
        // answers. A new authentication shows only its success message.
        if (c.Answer == kIdNo) {
            FUi.AnswerMessage(kIdYes);
            FUi.AnswerMessage(kIdOk);
        }
        if (c.Answer == kIdYes)
            FUi.AnswerMessage(kIdOk);
        EXPECT_EQ(FCommands.RestoreStoredAuth(nullptr), c.Result);
        EXPECT_EQ(FWindows.Calls, c.Calls);
        EXPECT_EQ(FWindows.ExpiredValidity, validity);
        EXPECT_TRUE(FUi.ScriptUsedUp());
    }
}

TEST_F(Ksef2CommandsTest, RestoreRefusedOrDeclinedChangesNothing)
{
    StoreComplete(Settings());
    // Without a context id the stored state is incomplete, so the command returns before it asks
    // anything.
    Settings().KsefStoredContextId.clear();
    EXPECT_FALSE(FCommands.RestoreStoredAuth(nullptr));
    EXPECT_TRUE(FUi.Questions().empty());

    StoreComplete(Settings());
    FUi.AnswerMessage(kIdNo); // no validity: no expiry check, the prompt at once
    EXPECT_FALSE(FCommands.RestoreStoredAuth(nullptr));
    EXPECT_EQ(FUi.Questions().size(), 1u);
    EXPECT_FALSE(IsKsef2Authenticated());
    EXPECT_TRUE(FWindows.Calls.isEmpty());
}

TEST_F(Ksef2CommandsTest, WipeAsksUnlessSilentAndAlwaysSaves)
{
    struct Case
    {
        const char* Name;
        bool Silent;
        std::deque<int> Answers;
        bool Result;
        std::size_t Questions;
    };
    // The confirmed case has two boxes, the question and the message afterwards. The silent one
    // shows neither, and a declined one ends after the question.
    const Case cases[] = {
        {"silent", true, {}, true, 0},
        {"confirmed", false, {kIdYes, kIdOk}, true, 2},
        {"declined", false, {kIdNo}, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        SetUp();
        // Assigning over FUi drops earlier questions and leftover answers, while FCommands goes on
        // using the same object.
        FUi = ScriptedUi();
        FSaves = 0;
        StoreComplete(Settings());
        // The client is authenticated too, so the case also shows that wiping ends the live
        // session and not just the stored one.
        GetKsef2Client().AccessToken = u"a"_s;
        GetKsef2Client().RefreshToken = u"r"_s;
        for (int answer : c.Answers)
            FUi.AnswerMessage(answer);
        EXPECT_EQ(FCommands.WipeStoredAuth(c.Silent), c.Result);
        EXPECT_EQ(FUi.Questions().size(), c.Questions);
        EXPECT_EQ(IsKsef2Authenticated(), !c.Result);
        EXPECT_EQ(HasCompleteStoredKsef2Auth(Settings()), !c.Result);
        EXPECT_EQ(FSaves, c.Result ? 1 : 0);
        // Each wait cursor must have been taken off again, on the declined path as well.
        EXPECT_EQ(FUi.WaitCursorDepth(), 0);
    }
    // Nothing to wipe: false without a question.
    SetUp();
    FUi = ScriptedUi();
    EXPECT_FALSE(FCommands.WipeStoredAuth(false));
    EXPECT_TRUE(FUi.Questions().empty());
}

TEST_F(Ksef2CommandsTest, RevokeRefusedByTheServiceKeepsEverything)
{
    CreateStored();
    // Loaded after CreateStored, so only the revocation meets the refusal.
    FService->Script(
        R"({"replies": {"DELETE auth/sessions/current": [{"status": 429, "json": {"status": 429, "detail": "Za dużo"}}]}})");
    const QString access = GetKsef2Client().AccessToken;
    const QString stored = Settings().KsefStoredAccessToken;
    const int saves = FSaves;
    // One answer is enough: the refusal is shown by the exception window, which is scripted in
    // FWindows and not here.
    FUi.AnswerMessage(kIdYes);
    EXPECT_FALSE(FCommands.RevokeAuth(nullptr));
    EXPECT_EQ(FWindows.Calls.last(), u"exception 429"_s);
    EXPECT_EQ(GetKsef2Client().AccessToken, access);
    EXPECT_EQ(Settings().KsefStoredAccessToken, stored);
    EXPECT_EQ(FSaves, saves);

    // The stored state is still there, but revoking needs an authenticated client, so the command
    // stops at once.
    RecreateKsef2Client();
    EXPECT_FALSE(FCommands.RevokeAuth(nullptr)); // nothing to revoke: no question
    EXPECT_TRUE(FUi.ScriptUsedUp());
}

// KeyPassword is empty at first, which plays the cancelled prompt. The second half shows that a
// given password is passed on and leaves the flag false.
TEST_F(Ksef2CommandsTest, PrivateKeyPasswordCancelSetsTheFlagOnly)
{
    QString password = u"unchanged"_s;
    bool cancelled = false;
    FCommands.AskPrivateKeyPassword(nullptr, password, cancelled);
    EXPECT_TRUE(cancelled);
    EXPECT_EQ(password, u"unchanged"_s);
    FWindows.KeyPassword = u"p"_s;
    cancelled = false;
    FCommands.AskPrivateKeyPassword(nullptr, password, cancelled);
    EXPECT_FALSE(cancelled);
    EXPECT_EQ(password, u"p"_s);
}

// Every command once, then no token, password or key in the settings file, the messages the
// process logged or the files left in its temporary folder.
TEST_F(Ksef2CommandsTest, NoSecretIsLeftInClear)
{
    TempDir temp;
    // Points the temporary folder at an empty one of the test's own, so the files found there
    // later come from this run.
    const ScopedEnv tmpdir("TMPDIR", temp.Path().toUtf8());
    // A Qt message handler is a plain function pointer, so the lambda cannot capture; a static
    // list is reachable without it. Being static, it is cleared before use.
    static QStringList logged;
    logged.clear();
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext&, const QString& text) { logged << text; });
    QStringList secrets{u"ksef-token"_s, KeyPassword()};
    QFile key(FService->File(u"signer-key.pem"_s));
    key.open(QIODevice::ReadOnly);
    const QList<QByteArray> keyLines = key.readAll().split('\n');
    // The line after the PEM header is the first one with key data. If it were missing, value(1)
    // would give an empty text, which the length check below catches.
    secrets << QString::fromLatin1(keyLines.value(1));

    // Has to run while the client still holds its tokens, before it is recreated, revoked or
    // wiped.
    const auto collect = [&] {
        secrets << GetKsef2Client().AccessToken << GetKsef2Client().RefreshToken;
    };
    FWindows.NewAuth = TokenRequest(true);
    FWindows.NewAuth->StoreSettings = true;
    FUi.AnswerMessage(kIdOk);
    ASSERT_TRUE(FCommands.CreateNewAuth(nullptr));
    collect();
    // Puts a credential token among the settings as well, so the saved file has one to be checked
    // for.
    Settings().SetKsefSecret(&MySettingsValues::KsefDemoCredentialToken, u"ksef-token"_s);
    RecreateKsef2Client();
    GetKsef2Client().OnPrivateKeyPassword = [this](TKsef2Client&, QString& password, bool& cancel) {
        FCommands.AskPrivateKeyPassword(nullptr, password, cancel);
    };
    FWindows.NewAuth = CertificateRequest(true);
    FWindows.KeyPassword = KeyPassword();
    FUi.AnswerMessage(kIdOk);
    ASSERT_TRUE(FCommands.CreateNewAuth(nullptr));
    collect();
    // A fresh client without tokens, as after a restart, so that the stored state can be restored.
    RecreateKsef2Client();
    FUi.AnswerMessage(kIdYes);
    FUi.AnswerMessage(kIdOk);
    ASSERT_TRUE(FCommands.RestoreStoredAuth(nullptr));
    FUi.AnswerMessage(kIdYes);
    FUi.AnswerMessage(kIdOk);
    ASSERT_TRUE(FCommands.RevokeAuth(nullptr));
    CreateStored();
    collect();
    ASSERT_TRUE(FCommands.WipeStoredAuth(true));
    // Stores an authentication once more after the wipe, so the file saved below holds sealed
    // tokens instead of cleared fields.
    CreateStored();
    collect();
    Settings().SaveToFile(FDir.File(u"lg.ini"_s));
    // The former handler is back before the checks, so what they print is not collected in the
    // list they go through.
    qInstallMessageHandler(previous);

    QStringList files{FDir.File(u"lg.ini"_s)};
    for (QDirIterator it(temp.Path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
         it.hasNext();)
        files << it.next();
    for (const QString& secret : secrets) {
        // An empty text is contained in every other one and a very short one could turn up by
        // chance, so either would make the searches below meaningless.
        ASSERT_GE(secret.size(), 8) << secret.toStdString();
        // Shows just the first eight characters, enough to tell which secret was found.
        SCOPED_TRACE(secret.left(8).toStdString());
        for (const QString& path : files) {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
            EXPECT_FALSE(file.readAll().contains(secret.toUtf8())) << path.toStdString();
        }
        for (const QString& line : logged)
            EXPECT_FALSE(line.contains(secret)) << line.toStdString();
        // The message boxes are searched too, since a text shown to the user could carry a token.
        for (const QString& text : Asked())
            EXPECT_FALSE(text.contains(secret)) << text.toStdString();
    }
}

} // namespace
