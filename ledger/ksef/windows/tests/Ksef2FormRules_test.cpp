// The rules behind the KSeF windows that collect environment, context and credentials.
#include "AppSettings.h"
#include "DataProtection.h"
#include "GuiLingo.h"
#include "Ksef2FormRules.h"
#include "KsefTestSupport.h"
#include "ScriptedUi.h"
#include "TempDir.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Each test gets its own key file in a temporary directory and newly created settings, so neither
// sealed tokens nor stored paths pass from one test to the next. The settings and the key file
// path are reached through free functions rather than through the fixture, which is why both ends
// of a test have to reset them.
class Ksef2FormRules : public testing::Test
{
protected:
    static void SetUpTestSuite() { UseKsefTestLanguage(); }
    void SetUp() override
    {
        // The key path is set before the settings are rebuilt, so whatever is sealed from here on
        // uses the key of this test.
        SetDataProtectionKeyFile(FDir.File(u"keys/data-protection.key"_s));
        RecreateSettings();
    }
    void TearDown() override
    {
        // TearDown runs before the fixture's members are destroyed, so the key path is dropped
        // while FDir still exists.
        RecreateSettings();
        SetDataProtectionKeyFile({});
    }
    TempDir FDir;
};

TEST_F(Ksef2FormRules, EachEnvironmentKeepsItsOwnCredentials)
{
    TMySettings& s = Settings();
    // Environment 2 is the demo and 3 is production, as the settings fields checked below show.
    // The spaces around the token are deliberate: it has to come back as "demo-token".
    StoreKsef2AccessCredentials(s, 2, {2, u" demo-token "_s, u"/d.cer"_s, u"/d.key"_s});
    EXPECT_EQ(s.KsefMode, 2);
    StoreKsef2AccessCredentials(s, 3, {1, u"prod-token"_s, u"/p.cer"_s, u"/p.key"_s});
    StoreKsef2OfflinePaths(s, 2, {u"/do.cer"_s, u"/do.key"_s});
    StoreKsef2OfflinePaths(s, 3, {u"/po.cer"_s, u"/po.key"_s});
    // The calls switched between the environments, and the mode follows the last one, which stored
    // paths for 3.
    EXPECT_EQ(s.KsefMode, 3);
    EXPECT_TRUE(s.KsefConfigure);
    // The tokens are kept sealed only.
    EXPECT_FALSE(s.KsefDemoCredentialToken.contains(u"demo"_s));
    EXPECT_FALSE(s.KsefCredentialToken.contains(u"prod"_s));

    struct Case
    {
        int Environment;
        int Type;
        QString Token, Cer, Key, OfflineCer, OfflineKey;
    };
    // Each value differs between the two rows, so a field read from the wrong environment or a
    // certificate swapped with a key cannot pass.
    const Case cases[] = {
        {2, 2, u"demo-token"_s, u"/d.cer"_s, u"/d.key"_s, u"/do.cer"_s, u"/do.key"_s},
        {3, 1, u"prod-token"_s, u"/p.cer"_s, u"/p.key"_s, u"/po.cer"_s, u"/po.key"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Environment);
        const auto access = LoadKsef2AccessCredentials(s, c.Environment);
        // The result is dereferenced on the next lines, so an empty one has to end the test here.
        ASSERT_TRUE(access);
        EXPECT_EQ(access->CredentialTypeId, c.Type);
        EXPECT_EQ(access->CredentialToken, c.Token);
        EXPECT_EQ(access->CerFilePath, c.Cer);
        EXPECT_EQ(access->KeyFilePath, c.Key);
        const auto offline = LoadKsef2OfflinePaths(s, c.Environment);
        ASSERT_TRUE(offline);
        EXPECT_EQ(offline->CerFilePath, c.OfflineCer);
        EXPECT_EQ(offline->KeyFilePath, c.OfflineKey);
    }

    // No environment checked: only KsefConfigure changes.
    RecreateSettings();
    StoreKsef2AccessCredentials(Settings(), 0, {2, u"t"_s, u"/x"_s, u"/y"_s});
    StoreKsef2OfflinePaths(Settings(), 0, {u"/x"_s, u"/y"_s});
    EXPECT_TRUE(Settings().KsefConfigure);
    // Freshly created settings already hold mode 2, and storing for environment 0 leaves it at
    // that.
    EXPECT_EQ(Settings().KsefMode, 2);
    EXPECT_TRUE(Settings().KsefDemoCredentialToken.isEmpty());
    EXPECT_TRUE(Settings().KsefDemoOfflineCerFilePath.isEmpty());
    // An environment that is neither 2 nor 3 loads as an empty result, not as a set of empty
    // strings.
    EXPECT_FALSE(LoadKsef2AccessCredentials(Settings(), 0));
    EXPECT_FALSE(LoadKsef2OfflinePaths(Settings(), 1));
}

TEST_F(Ksef2FormRules, FormCodesAreTheClients)
{
    // The columns are the environment, the second argument and the expected mode. Environments 2
    // and 3 become 1 and 2; with no environment, the second argument decides between reading it as
    // demo (1) and reporting 0.
    const int modes[][3] = {{2, 1, 1}, {3, 1, 2}, {0, 1, 1}, {0, 0, 0}, {1, 0, 0}};
    for (const auto& m : modes)
        EXPECT_EQ(Ksef2FormMode(m[0], m[1]), m[2]) << m[0];
    // Context ids start at 1 in the form and at 0 in the request, so 3 becomes 2. The values just
    // outside the range, 0 and 4, both fall back to 0.
    const int contexts[][2] = {{1, 0}, {2, 1}, {3, 2}, {0, 0}, {4, 0}};
    for (const auto& c : contexts)
        EXPECT_EQ(Ksef2FormContextType(c[0]), c[1]) << c[0];
}

TEST_F(Ksef2FormRules, SessionFormGivesOnlyTheChosenCredential)
{
    // The token and both file paths are filled at once, so the result shows which of them the
    // credential type lets through.
    Ksef2SessionForm form{0,           3,           u" 12-AB \t"_s, 2,    u" tok "_s,
                          u"/c.cer"_s, u"/k.key"_s, true,           false};
    NewKsef2AuthRequest r = ReadKsef2SessionForm(form);
    EXPECT_EQ(r.Mode, 1); // no environment checked reads as demo
    EXPECT_EQ(r.ContextType, 2);
    EXPECT_EQ(r.Identifier, u"12-AB"_s);
    EXPECT_EQ(r.CredentialType, 1);
    EXPECT_EQ(r.CredentialToken, u"tok"_s);
    EXPECT_TRUE(r.CerFilePath.isEmpty());
    EXPECT_TRUE(r.KeyFilePath.isEmpty());
    EXPECT_TRUE(r.StoreSession);

    form.Environment = 3;
    // The token is still in the form, but type 1 stands for the certificate files, so it must not
    // reach the request.
    form.CredentialTypeId = 1;
    r = ReadKsef2SessionForm(form);
    EXPECT_EQ(r.Mode, 2);
    EXPECT_EQ(r.CredentialType, 0);
    EXPECT_TRUE(r.CredentialToken.isEmpty());
    EXPECT_EQ(r.CerFilePath, u"/c.cer"_s);
    EXPECT_EQ(r.KeyFilePath, u"/k.key"_s);
}

TEST_F(Ksef2FormRules, ConfirmationChecksInOrderAndStopsAtTheFirstFault)
{
    const QString cer = FDir.Write(u"a.cer"_s, "x");
    const QString key = FDir.Write(u"a.key"_s, "x");
    const QString missing = FDir.File(u"none.cer"_s);
    struct Case
    {
        const char* Name;
        // In order: the identifier, whether the files are checked, the certificate and key paths,
        // whether the token is checked, and the token.
        Ksef2FormInputs Inputs;
        std::vector<int> Answers;
        bool Passed;
        // Set when a required field is empty; declining a question about a missing file leaves it
        // at None.
        Ksef2FormField Focus;
        QStringList Keys; // what was asked or told, in order
    };
    // The first row leaves everything empty and turns both checks on, yet expects a single
    // message. This proves that the identifier comes first and that the first fault ends the
    // check.
    const Case cases[] = {
        {"no identifier",
         {u" \t"_s, true, {}, {}, true, {}},
         {kIdOk},
         false,
         Ksef2FormField::Identifier,
         {u"ErrorNoIdentifier"_s}},
        {"no certificate path",
         {u"1"_s, true, u" "_s, key, false, {}},
         {kIdOk},
         false,
         Ksef2FormField::CerFilePath,
         {u"ErrorNoCerFilePath"_s}},
        {"no key path",
         {u"1"_s, true, cer, {}, false, {}},
         {kIdOk},
         false,
         Ksef2FormField::KeyFilePath,
         {u"ErrorNoKeyFilePath"_s}},
        {"both files there",
         {u"1"_s, true, cer, key, false, {}},
         {},
         true,
         Ksef2FormField::None,
         {}},
        {"missing certificate accepted, key missing declined",
         {u"1"_s, true, missing, missing, false, {}},
         {kIdYes, kIdNo},
         false,
         Ksef2FormField::None,
         {u"NonExistentCerFilePrompt"_s, u"NonExistentKeyFilePrompt"_s}},
        {"missing certificate declined",
         {u"1"_s, true, missing, key, false, {}},
         {kIdNo},
         false,
         Ksef2FormField::None,
         {u"NonExistentCerFilePrompt"_s}},
        {"missing files accepted",
         {u"1"_s, true, missing, missing, false, {}},
         {kIdYes, kIdYes},
         true,
         Ksef2FormField::None,
         {u"NonExistentCerFilePrompt"_s, u"NonExistentKeyFilePrompt"_s}},
        {"no token",
         {u"1"_s, false, {}, {}, true, u"\r\n"_s},
         {kIdOk},
         false,
         Ksef2FormField::CredentialToken,
         {u"ErrorNoCredentialToken"_s}},
        {"token without paths",
         {u"1"_s, false, {}, {}, true, u"t"_s},
         {},
         true,
         Ksef2FormField::None,
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        ScriptedUi ui;
        // The answers are queued before the call because the check asks its questions while it
        // runs.
        for (int answer : c.Answers)
            ui.AnswerMessage(answer);
        const Ksef2FormCheck check =
            CheckKsef2FormInputs(c.Inputs, ui, "NEWCLIENTSIDEKSEF2SESSIONWND");
        EXPECT_EQ(check.Passed, c.Passed);
        EXPECT_EQ(check.Focus, c.Focus);
        // The loop below indexes the questions by the position of the keys, so the counts must
        // agree before it starts.
        ASSERT_EQ(ui.Questions().size(), static_cast<std::size_t>(c.Keys.size()));
        for (qsizetype i = 0; i < c.Keys.size(); ++i) {
            const QByteArray k = c.Keys[i].toLatin1();
            EXPECT_EQ(ui.Questions()[i].Text,
                      GTL_LngStrW("NEWCLIENTSIDEKSEF2SESSIONWND", k.constData()));
            // Two empty strings would satisfy the comparison above, so a text missing from the
            // language has to be caught separately.
            EXPECT_FALSE(ui.Questions()[i].Text.isEmpty()) << k.constData();
            // An empty field is an error that stops the form, while a file that does not exist is
            // a warning the user may accept.
            const unsigned expected =
                k.startsWith("Error") ? MessageFlags::kIconError : MessageFlags::kIconWarning;
            EXPECT_EQ(ui.Questions()[i].Flags & MessageFlags::kIconMask, expected);
        }
    }
}

} // namespace
