// The lump-sum record's settings as its properties page reads and writes them, and the rate
// texts every lump-sum window shows.
#include "EwBookSettings.h"

#include "BookTestSupport.h"

#include "EwBook.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace Lgdataspace;

namespace {

TEST(LumpSumRateTexts, EveryRateHasItsLabelPickTextAndEditName)
{
    // The three lists run parallel to kLumpSumRates, so a rate added or moved there must be added
    // or moved in each of them.
    const QStringList labels{u"3"_s,    u"5,5"_s, u"8,5"_s, u"10"_s, u"12"_s,
                             u"12,5"_s, u"14"_s,  u"15"_s,  u"17"_s};
    const QStringList picks{u"3,0%"_s,  u"5,5%"_s,  u"8,5%"_s,  u"10,0%"_s, u"12,0%"_s,
                            u"12,5%"_s, u"14,0%"_s, u"15,0%"_s, u"17,0%"_s};
    // The name carries the rate times 100, padded to four digits: 5.5 gives 0550 and 12.5 gives
    // 1250.
    const QStringList edits{u"EAmount0300"_s, u"EAmount0550"_s, u"EAmount0850"_s,
                            u"EAmount1000"_s, u"EAmount1200"_s, u"EAmount1250"_s,
                            u"EAmount1400"_s, u"EAmount1500"_s, u"EAmount1700"_s};
    for (std::size_t i = 0; i < kLumpSumRateCount; ++i) {
        const double rate = kLumpSumRates[i];
        SCOPED_TRACE(rate);
        EXPECT_EQ(LumpSumRateLabel(rate), labels[int(i)]);
        EXPECT_EQ(LumpSumRatePickText(rate), picks[int(i)]);
        EXPECT_EQ(LumpSumAmountEditName(rate), edits[int(i)]);
        EXPECT_EQ(LumpSumRateIndex(rate), int(i));
    }
    // The lookup takes no near match: 12.50001 is not 12.5 and gives -1, as do zero and negative
    // rates.
    for (const double other : {12.50001, 0.0, 20.0, -3.0})
        EXPECT_EQ(LumpSumRateIndex(other), -1) << other;
}

class EwBookSettingsRules : public testing::Test
{
protected:
    static void SetUpTestSuite() { UseBookTestLanguage(); }
    void SetUp() override { UseLedgerFactory(); }

    // Built with the fixture, so the store exists before SetUp runs and lasts until the test ends.
    LedgerDatabase FDb;

    static EwBookSettingsValues Continuing()
    {
        EwBookSettingsValues v;
        v.Year = 2026;
        v.FirstMonth = 1;
        v.Continues = true;
        // Amounts is indexed like kLumpSumRates: 1 is 5.5 % and 8 is 17 %. The spaces and the
        // third decimal are there to exercise trimming and rounding.
        v.Amounts[1] = u" 234,565 "_s;
        v.Amounts[8] = u"99,99"_s;
        v.SkipFromHealth = u"150"_s;
        v.InitialItemPos = u"41"_s;
        v.DefaultRate = 12.5;
        v.VatTaxable = false;
        return v;
    }
};

TEST_F(EwBookSettingsRules, NewRecordTakesThePeriodAndMarksEarlierMonths)
{
    TEwBook record;
    EwBookSettingsValues v = Continuing();
    v.Year = 2027;
    v.FirstMonth = 3;
    SaveEwBookSettings(v, record);
    EXPECT_EQ(record.Year.GetValue(), 2027);
    // With March as the first month, January and February get status 1 and the other ten months 2.
    for (int m = 1; m <= 12; ++m)
        EXPECT_EQ(record.Months->FindMonth(m)->Status.GetValue(), m < 3 ? 1u : 2u) << m;
    // The half goes up, 234.565 to 234.57; rounding to the even digit would give 234.56.
    EXPECT_EQ(record.InitialAmounts->GetAmountAtRate(5.5), FloatToCurr(234.57));
    EXPECT_EQ(record.InitialAmounts->GetAmountAtRate(17.0), FloatToCurr(99.99));
    // The seven rates left blank get no entry at all, not an entry of zero.
    EXPECT_EQ(record.InitialAmounts->GetRatesCount(), 2);
    EXPECT_EQ(record.InitialSkipFromHealth.GetValue(), FloatToCurr(150));
    EXPECT_EQ(record.InitialItemPos.GetValue(), 41u);
    EXPECT_EQ(record.DefaultRate.GetValue(), 12.5);
    EXPECT_FALSE(record.VatTaxable.GetValue());

    // Loaded back as the page shows it: two decimals, nothing for a rate without an amount.
    const EwBookSettingsValues loaded = LoadEwBookSettings(record);
    EXPECT_EQ(loaded.Amounts[1], u"234,57"_s);
    EXPECT_TRUE(loaded.Amounts[0].isEmpty());
    EXPECT_EQ(loaded.Amounts[8], u"99,99"_s);
    EXPECT_EQ(loaded.SkipFromHealth, u"150,00"_s);
    EXPECT_EQ(loaded.InitialItemPos, u"41"_s);
    EXPECT_EQ(loaded.FirstMonth, 3);
    EXPECT_TRUE(loaded.Continues);
    EXPECT_EQ(loaded.DefaultRate, 12.5);
}

TEST_F(EwBookSettingsRules, StoredRecordKeepsItsYearAndEmptiedAmountsGo)
{
    TEwBook record;
    SaveEwBookSettings(Continuing(), record);
    // Set past the settings so that it differs from both the 2026 saved above and the 2030 offered
    // below.
    record.Year.SetValue(2024);
    record.Insert();
    ASSERT_NE(record.Id(), 0u);

    EwBookSettingsValues v = LoadEwBookSettings(record);
    v.Year = 2030;
    // Spaces alone count as empty, so the 5.5 % entry is removed and FindRate gives null.
    v.Amounts[1] = u"  "_s;
    v.Amounts[4] = u"10"_s;
    SaveEwBookSettings(v, record);
    EXPECT_EQ(record.Year.GetValue(), 2024);
    EXPECT_EQ(record.InitialAmounts->FindRate(5.5), nullptr);
    EXPECT_EQ(record.InitialAmounts->GetAmountAtRate(12.0), FloatToCurr(10));

    // Back to a record kept from the start: no opening amounts, the other openings stay.
    v.Continues = false;
    // These two texts must be ignored once Continues is false: 150 and 41 stay from the first
    // save.
    v.SkipFromHealth = u"1"_s;
    v.InitialItemPos = u"7"_s;
    SaveEwBookSettings(v, record);
    // The amounts go although v still holds texts for 12 % and 17 %.
    EXPECT_EQ(record.InitialAmounts->GetRatesCount(), 0);
    EXPECT_EQ(record.InitialSkipFromHealth.GetValue(), FloatToCurr(150));
    EXPECT_EQ(record.InitialItemPos.GetValue(), 41u);
    EXPECT_FALSE(record.HasExternalPredecessor.GetValue());
}

} // namespace
