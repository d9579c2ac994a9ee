// The VAT groups of one invoice: keys of four values, rates compared exactly, insertion order.
#include "KsefImportItems.h"

#include <gtest/gtest.h>

using namespace Kseftolgconverter;

namespace {

Currency Zl(double amount)
{
    return Currency::FromRaw(std::int64_t(amount * 10000));
}

TEST(VatQualificationsMap, GroupsByAllFourKeysAndRatesExactly)
{
    TVatQualificationsMap map;
    EXPECT_TRUE(map.QualificationItems.empty());
    map.Add(1, 0, 0, 0, 23, Zl(100), Zl(23));
    map.Add(1, 0, 0, 0, 8, Zl(50), Zl(4));
    map.Add(4, 0, 0, 0, 0, Zl(10), Zl(0));
    map.Add(1, 0, 0, 0, 23, Zl(-30), Zl(-6.9));
    map.Add(2, 0, 0, 0, -2, Zl(1), {});
    map.Add(2, 2, 0, 0, -2, Zl(2), {}); // differs in the legal bases only
    map.Add(4, 0, 0, 0, -1, Zl(5), {}); // exempt is not the zero rate
    ASSERT_EQ(map.QualificationItems.size(), 4u);
    const TVatQualificationItem& domestic = map.QualificationItems[0];
    ASSERT_EQ(domestic.RateItems.size(), 2u);
    EXPECT_EQ(domestic.RateItems[0].Rate, 23);
    EXPECT_EQ(domestic.RateItems[0].NetAmount, Zl(70));
    EXPECT_EQ(domestic.RateItems[0].VatAmount, Zl(16.1));
    EXPECT_EQ(domestic.RateItems[1].Rate, 8);
    EXPECT_EQ(domestic.GetNetTotal(), Zl(120));
    EXPECT_EQ(map.QualificationItems[1].RateItems.size(), 2u);
    EXPECT_EQ(map.QualificationItems[2].LegalBases, 0u);
    EXPECT_EQ(map.QualificationItems[3].LegalBases, 2u);
    EXPECT_EQ(TVatQualificationItem{}.GetNetTotal(), Currency());
}

} // namespace
