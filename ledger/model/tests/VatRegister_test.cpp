/*
 * Checks how a VAT register's record list answers questions about rates and positions once some
 * records are marked deleted. Each test installs the ledger factory, lets the list create its
 * records, marks one or more deleted and compares the list's answers with fixed ones. Rate
 * questions skip deleted records, while lookup by position comes in two forms, one counting them
 * and one not.
 */
#include "LedgerTestSupport.h"
#include "VatRegister.h"

#include <gtest/gtest.h>

using namespace Lgdataspace;

namespace {

// Rates and Deleted run in parallel, one entry per record, so they must have equal length.
// Distinct gives both the expected rates and their order.
struct RegisterCase
{
    const char* Name;
    std::vector<double> Rates;
    std::vector<bool> Deleted;
    std::vector<double> Distinct;
    int Positive;
};

TEST(VatRegister, DistinctRatesOfTheUndeletedRecordsAscending)
{
    const RegisterCase cases[] = {
        {"empty", {}, {}, {}, 0},
        {"duplicates and a deleted rate", {23, 8, 23, 5}, {false, false, false, true}, {8, 23}, 2},
        {"zero and exempt (negative) rates count, not as positive",
         {0, -1, 23, 0},
         {false, false, false, false},
         {-1, 0, 23},
         1},
        {"every record deleted", {23}, {true}, {}, 0},
    };
    UseLedgerFactory(); // the list makes its records by class id
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TVatRegister reg;
        for (std::size_t i = 0; i < c.Rates.size(); ++i) {
            auto* record = dynamic_cast<TVatRegisterRecord*>(reg.Records->CreateItem());
            ASSERT_NE(record, nullptr);
            record->TaxRate.SetValue(c.Rates[i]);
            if (c.Deleted[i])
                record->SetDeleted(true);
        }
        EXPECT_EQ(reg.Records->GetTaxRates(), c.Distinct);
        EXPECT_EQ(reg.Records->GetTaxRateCount(), int(c.Distinct.size()));
        EXPECT_EQ(reg.Records->GetPositiveTaxRateCount(), c.Positive);
        for (std::size_t i = 0; i < c.Distinct.size(); ++i)
            EXPECT_EQ(reg.Records->GetTaxRate(int(i)), c.Distinct[i]);
        // An index past the end or below zero gives 0, which a record may also carry as its rate,
        // so callers should bound the index by GetTaxRateCount.
        EXPECT_EQ(reg.Records->GetTaxRate(int(c.Distinct.size())), 0.0);
        EXPECT_EQ(reg.Records->GetTaxRate(-1), 0.0);
    }
}

TEST(VatRegister, RecordsByPositionWithAndWithoutDeleted)
{
    UseLedgerFactory();
    TVatRegister reg;
    auto* first = dynamic_cast<TVatRegisterRecord*>(reg.Records->CreateItem());
    auto* second = dynamic_cast<TVatRegisterRecord*>(reg.Records->CreateItem());
    ASSERT_TRUE(first && second);
    first->SetDeleted(true);
    EXPECT_EQ(reg.Records->GetRecord(0), first);
    EXPECT_EQ(reg.Records->GetRecord(1), second);
    EXPECT_EQ(reg.Records->GetRecord(2), nullptr);
    // With the first of two records deleted, undeleted position 0 is the second record and
    // position 1 is already past the end.
    EXPECT_EQ(reg.Records->GetUndeletedRecord(0), second);
    EXPECT_EQ(reg.Records->GetUndeletedRecord(1), nullptr);
    EXPECT_EQ(reg.Records->GetRecord(-1), nullptr);
}

} // namespace
