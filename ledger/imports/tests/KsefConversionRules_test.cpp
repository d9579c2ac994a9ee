// The wizard's decisions without its window: the file list, sizes, the period, the checks of
// "Dalej >>" in their order, the authentication label, and the settings page's values with the
// tokens stored sealed.
#include "KsefConversionRules.h"
#include "KsefImportTestSupport.h"

#include "AppSettings.h"
#include "DataProtection.h"
#include "DateUtils.h"
#include "Exception.h"
#include "StoredValues.h"
#include "TempDir.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Plain values go straight into the rule functions, and the answers are compared as text, dates or
// stored fields. The file list works on real files in a temporary directory, because size and
// modification time come from disk. The settings cases go through a full cycle of save, inspect
// and load; their fixture points the data protection key at a file of its own directory, so
// sealing and unsealing within a test use the same key. Messages of the step check are compared by
// their opening words only, which leaves the rest of the wording free to change.
TEST(KsefConversionFiles, NamesCompareExactlyAndDuplicatesOfABatchAreCaught)
{
    TempDir dir;
    const QString a = dir.Write(u"a.xml"_s, QByteArray(1536, 'x'));
    const QString upper = dir.Write(u"A.xml"_s, {});
    KsefConversionFiles files;
    EXPECT_TRUE(files.Add(a));
    EXPECT_FALSE(files.Add(a));
    EXPECT_TRUE(files.Add(upper)); // another file on Linux
    ASSERT_EQ(files.Files().size(), 2u);
    EXPECT_EQ(files.Files()[0].FileName, u"a.xml"_s);
    EXPECT_EQ(files.Files()[0].FilePath, dir.Path() + u'/');
    EXPECT_EQ(files.Files()[0].Size, 1536);
    EXPECT_GT(files.Files()[0].Modified, 0);
    // A file that cannot be opened throws instead of becoming an empty row; the list checked next
    // still holds just the two earlier files.
    EXPECT_THROW(files.Add(dir.File(u"missing.xml"_s)), EFOpenError);
    EXPECT_EQ(files.Paths(), QStringList({a, upper}));
    // Row 7 does not exist and row 1 is named twice: A.xml goes once, the rest is ignored and
    // a.xml stays at row 0.
    files.Remove({1, 7, 1});
    EXPECT_EQ(files.Paths(), QStringList({a}));
    files.Clear();
    EXPECT_EQ(files.Paths(), QStringList());
}

TEST(KsefConversionRules, SizesAndPeriods)
{
    EXPECT_EQ(FileSizeText(0), u"0K"_s);
    // Sizes round to the nearest 1024 bytes with halves going up: 511 is just under half and gives
    // 0K, 512 gives 1K, 1536 is one and a half and gives 2K.
    EXPECT_EQ(FileSizeText(511), u"0K"_s);
    EXPECT_EQ(FileSizeText(512), u"1K"_s);
    EXPECT_EQ(FileSizeText(1536), u"2K"_s);
    EXPECT_EQ(DateTimeToDBText(MonthStart(2024, 2)), "2024-02-01 00:00:00");
    EXPECT_EQ(DateTimeToDBText(MonthEnd(2024, 2)), "2024-02-29 23:59:59");
    EXPECT_EQ(DateTimeToDBText(MonthEnd(2100, 12)), "2100-12-31 23:59:59");
    // The text form stops at seconds, so the milliseconds are checked by comparison: the end of
    // the month lies after 23:59:59.998, and an invoice from the last second still belongs to it.
    EXPECT_GT(MonthEnd(2025, 1), EncodeDate(2025, 1, 31) + EncodeTime(23, 59, 59, 998));
}

TEST(KsefConversionRules, NextChecksInOrderThenAsks)
{
    const QString auth = u"Aby kontynuować import danych z KSeF"_s;
    const QString kinds = u"Należy wybrać przynajmniej jeden rodzaj faktury"_s;
    const QString files = u"Aby kontynuować import danych z dokumentów XML"_s;
    const QString targets = u"Należy wybrać co najmniej jeden rodzaj księgowań"_s;
    const QString foreign = u"Wybrano opcję zaimportowania z KSeF faktur obcych"_s;
    const QString online = u"Program połączy się teraz z usługą KSeF online"_s;
    // Choices are filled by position and members left out keep the struct's defaults. The first
    // row breaks three rules at once and expects only the authentication error, which fixes the
    // order of the checks.
    const struct
    {
        const char* Name;
        KsefConversionChoices Choices;
        QString Error;
        QStringList Questions;
    } cases[] = {
        {"online_unauthenticated_first", {1, 1, false, 0, 0, false, false}, auth, {}},
        {"online_without_kinds", {1, 1, true, 0, 0}, kinds, {}},
        {"files_none_even_unauthenticated", {2, 1, false, 0, 0}, files, {}},
        {"no_target", {2, 1, false, 0, 1, false, false}, targets, {}},
        {"online_book", {1, 1, true, 1, 0}, {}, {online}},
        {"lump_sum_buyer_side", {1, 2, true, 1, 0, true, true, 1}, {}, {foreign, online}},
        {"lump_sum_buyer_side_without_the_record",
         {1, 2, true, 1, 0, false, true, 1},
         {},
         {online}},
        {"lump_sum_foreign_files", {2, 2, false, 0, 3, true, true, 0, true}, {}, {foreign}},
        {"own_files", {2, 2, false, 0, 3, true, true, 1, false}, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const KsefConversionStep step = CheckKsefConversion(c.Choices);
        EXPECT_TRUE(c.Error.isEmpty() ? step.Error.isEmpty() : step.Error.startsWith(c.Error))
            << step.Error.toStdString();
        // The counts must match before the loop, which indexes the expected questions by the size
        // of the actual ones.
        ASSERT_EQ(step.Questions.size(), c.Questions.size());
        for (qsizetype i = 0; i < step.Questions.size(); ++i)
            EXPECT_TRUE(step.Questions[i].startsWith(c.Questions[i]));
    }
}

TEST(KsefConversionRules, ActiveAuthenticationLabel)
{
    // Without authentication the identifier passed in is ignored.
    EXPECT_EQ(ActiveKsefAuthenticationText(false, 2, 0, u"x"_s),
              u"Aktualne uwierzytelnienie: BRAK"_s);
    EXPECT_EQ(ActiveKsefAuthenticationText(true, 2, 0, u"5265877635"_s),
              u"Aktualne uwierzytelnienie: [KSEF-PROD-NIP-5265877635]"_s);
    EXPECT_EQ(ActiveKsefAuthenticationText(true, 0, 1, u"DE1"_s),
              u"Aktualne uwierzytelnienie: [KSEF-DEMO-NIPVATUE-DE1]"_s);
    // Modes 0 and 1 both read as DEMO. Context type 7 has no name, so its place stays empty
    // between the two hyphens.
    EXPECT_EQ(ActiveKsefAuthenticationText(true, 1, 7, u"W"_s),
              u"Aktualne uwierzytelnienie: [KSEF-DEMO--W]"_s);
}

class KsefSettingsValuesTest : public testing::Test
{
protected:
    // The key path is set for the whole process, so TearDown has to clear it before the next test.
    void SetUp() override { SetDataProtectionKeyFile(FDir.File(u"keys/key"_s)); }
    void TearDown() override { SetDataProtectionKeyFile({}); }
    TempDir FDir;
    TMySettings FSettings;
};

TEST_F(KsefSettingsValuesTest, TokensAreStoredSealedAndTrimmedOnlyWhenConfigured)
{
    KsefSettingsValues values = LoadKsefSettingsValues(FSettings);
    EXPECT_FALSE(values.Configure);
    EXPECT_TRUE(values.StoreSession);
    EXPECT_EQ(values.Mode, 2);
    values.DemoCredentialToken = u"  demo-token  "_s;
    values.CredentialToken = u"prod-token"_s;
    values.Mode = 3;
    values.StoreSession = false;
    values.AccessCerFilePath = u" /tmp/a.cer "_s;
    SaveKsefSettingsValues(values, FSettings);
    // Not configured: nothing but the switch is written.
    EXPECT_FALSE(FSettings.KsefConfigure);
    EXPECT_TRUE(FSettings.KsefDemoCredentialToken.isEmpty());
    // The 3 set above is not written: the stored mode keeps its default of 2.
    EXPECT_EQ(FSettings.KsefMode, 2);
    EXPECT_TRUE(FSettings.KsefStoreSession);

    values.Configure = true;
    SaveKsefSettingsValues(values, FSettings);
    EXPECT_TRUE(FSettings.KsefConfigure);
    EXPECT_EQ(FSettings.KsefMode, 3);
    EXPECT_FALSE(FSettings.KsefStoreSession);
    EXPECT_EQ(FSettings.KsefAccessCerFilePath, u"/tmp/a.cer"_s);
    EXPECT_FALSE(FSettings.KsefDemoCredentialToken.isEmpty());
    // The stored text must not carry the token in readable form; that it can still be recovered is
    // shown by loading it again below.
    EXPECT_FALSE(FSettings.KsefDemoCredentialToken.contains(u"demo-token"_s));
    EXPECT_FALSE(FSettings.KsefCredentialToken.contains(u"prod-token"_s));
    const KsefSettingsValues again = LoadKsefSettingsValues(FSettings);
    EXPECT_EQ(again.DemoCredentialToken, u"demo-token"_s);
    EXPECT_EQ(again.CredentialToken, u"prod-token"_s);
    EXPECT_EQ(again.Mode, 3);

    // Another machine's sealed token reads as empty and saves as empty.
    FSettings.KsefDemoCredentialToken = u"AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA"_s;
    // Unlike 3, which survived the round trip above, a stored mode of 1 loads as 2.
    FSettings.KsefMode = 1;
    const KsefSettingsValues foreign = LoadKsefSettingsValues(FSettings);
    EXPECT_TRUE(foreign.DemoCredentialToken.isEmpty());
    EXPECT_EQ(foreign.Mode, 2);
    // Configure is still true from the earlier save, so this one writes the token fields and
    // replaces the unreadable text with an empty one.
    SaveKsefSettingsValues(foreign, FSettings);
    EXPECT_TRUE(FSettings.KsefDemoCredentialToken.isEmpty());
}

} // namespace
