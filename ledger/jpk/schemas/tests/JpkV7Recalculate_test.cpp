// The declaration's totals and settlement in every version: one table of entered positions and
// the totals each version derives from them.
#include "JpkV7Support.h"
#include "XsdErrors.h"

#include <gtest/gtest.h>

#include <optional>
#include <utility>
#include <vector>

namespace {

using Entries = std::vector<std::pair<const char*, std::int64_t>>;

struct Totals
{
    std::int64_t P_37, P_38, P_48, P_51, P_53, P_62;
    int Reports = 0;
};

struct RecalculateCase
{
    const char* Name;
    Entries Entered;
    Totals Expected;
    // Where version 1's surplus rule (P_48 − P_38 + P_52, whatever was deducted) gives other
    // totals than the later versions' (which add back P_49 and P_50).
    std::optional<Totals> Version1 = std::nullopt;
    // Entries only version 3 has.
    Entries Version3 = {};
    std::optional<Totals> Expected3 = std::nullopt;
    const char* Omitted = nullptr; // a position marked omitted before the run
};

const RecalculateCase kCases[] = {
    {"nothing entered", {}, {0, 0, 0, 0, 0, 0}},
    {"output equals input", {{"P_16", 500}, {"P_41", 500}}, {0, 500, 500, 0, 0, 0}},
    {"tax payable after the deductions",
     {{"P_16", 1500}, {"P_41", 1000}, {"P_49", 100}},
     {0, 1500, 1000, 400, 0, 0}},
    {"a refund beyond the surplus goes negative",
     {{"P_16", 1500}, {"P_41", 1000}, {"P_49", 100}, {"P_54", 50}},
     {0, 1500, 1000, 400, 0, -50, 1}},
    {"a surplus carried forward after a refund",
     {{"P_16", 1000}, {"P_41", 1200}, {"P_52", 30}, {"P_54", 100}},
     {0, 1000, 1200, 0, 230, 130}},
    {"lines that are parts of others take no part",
     {{"P_12", 7}, {"P_14", 9}, {"P_40", 11}, {"P_42", 13}},
     {0, 0, 0, 0, 0, 0}},
    {"corrections lower the output tax",
     {{"P_16", 100}, {"P_35", 30}, {"P_36", 20}},
     {0, 50, 0, 50, 0, 0},
     std::nullopt,
     {{"P_360", 10}},
     Totals{0, 40, 0, 40, 0, 0}},
    {"bases and taxes of several rates",
     {{"P_19", 500}, {"P_20", 100}, {"P_43", 30}, {"P_49", 20}},
     {500, 100, 30, 50, 0, 0}},
    {"input above output with a refund",
     {{"P_20", 30}, {"P_43", 100}, {"P_52", 5}, {"P_54", 40}},
     {0, 30, 100, 0, 75, 35}},
    {"equal taxes with deductions entered",
     {{"P_20", 100}, {"P_43", 100}, {"P_49", 7}, {"P_50", 3}, {"P_52", 5}},
     {0, 100, 100, 0, 15, 15},
     Totals{0, 100, 100, 0, 5, 5}},
    {"deductions beyond the tax due",
     {{"P_20", 100}, {"P_43", 60}, {"P_49", 30}, {"P_50", 20}, {"P_52", 5}},
     {0, 100, 60, -10, 15, 15, 1},
     Totals{0, 100, 60, -10, 0, 0, 1}},
    {"a reduction of input tax", {{"P_41", 100}, {"P_46", -30}}, {0, 0, 70, 0, 70, 70}},
    {"negative tax bases", {{"P_10", -40}, {"P_11", 15}}, {-25, 0, 0, 0, 0, 0}},
    {"fourteen-digit amounts stay exact",
     {{"P_16", 99999999999998}, {"P_18", 1}, {"P_41", 12345678901234}},
     {0, 99999999999999, 12345678901234, 87654321098765, 0, 0}},
    {"a total beyond fourteen digits",
     {{"P_16", 99999999999999}, {"P_18", 1}},
     {0, 100000000000000, 0, 100000000000000, 0, 0, 2}},
    {"an omitted position still counts",
     {{"P_16", 500}},
     {0, 500, 0, 500, 0, 0},
     std::nullopt,
     {},
     std::nullopt,
     "P_16"},
};

std::int64_t Whole(TXsdElement* position)
{
    return position->Value()->GetValue().AsCurrency().Raw() / Currency::kScale;
}

TEST(JpkV7Recalculate, DerivesTheTotalsOfEveryVersionExactly)
{
    for (JpkV7Schema schema : kJpkV7Schemas)
        for (const RecalculateCase& c : kCases) {
            SCOPED_TRACE(std::string(c.Name) + ", version " + std::to_string(int(schema) + 1));
            auto jpk = MakeJpkV7(schema);
            int reports = 0;
            jpk->Binding().OnInvalidValue = [&](TXsdValue*, const QString&, bool& raise) {
                ++reports;
                raise = false;
            };
            Entries entered = c.Entered;
            Totals expected = c.Expected;
            if (schema == JpkV7Schema::V1 && c.Version1)
                expected = *c.Version1;
            if (schema == JpkV7Schema::V3 && c.Expected3) {
                entered.insert(entered.end(), c.Version3.begin(), c.Version3.end());
                expected = *c.Expected3;
            }
            for (const auto& [name, amount] : entered) {
                TMultiVar v;
                v.SetAsInt64(amount);
                jpk->Position(QLatin1String(name))->Value()->SetValue(v);
            }
            if (c.Omitted)
                jpk->Position(QLatin1String(c.Omitted))->Absent = true;
            ASSERT_EQ(reports, 0) << "the entries themselves are valid";

            // A second run reads only what the first did not write: the same totals.
            for (int run = 0; run < 2; ++run) {
                reports = 0;
                jpk->Recalculate();
                EXPECT_EQ(Whole(jpk->Position(QStringLiteral("P_37"))), expected.P_37);
                EXPECT_EQ(Whole(jpk->Position(QStringLiteral("P_38"))), expected.P_38);
                EXPECT_EQ(Whole(jpk->Position(QStringLiteral("P_48"))), expected.P_48);
                EXPECT_EQ(Whole(jpk->Position(QStringLiteral("P_51"))), expected.P_51);
                EXPECT_EQ(Whole(jpk->Position(QStringLiteral("P_53"))), expected.P_53);
                EXPECT_EQ(Whole(jpk->Position(QStringLiteral("P_62"))), expected.P_62);
                EXPECT_EQ(reports, expected.Reports);
            }
            if (c.Omitted) {
                EXPECT_TRUE(jpk->Position(QLatin1String(c.Omitted))->Absent);
            }
        }
}

// Without a handler that tolerates it, a rejected total ends the run: the totals stored before it
// keep their new values, the later ones their old.
TEST(JpkV7Recalculate, ARaisedReportStopsAtThePositionItConcerns)
{
    for (JpkV7Schema schema : kJpkV7Schemas) {
        SCOPED_TRACE(int(schema) + 1);
        auto jpk = MakeJpkV7(schema);
        const auto set = [&](const char* name, std::int64_t amount) {
            TMultiVar v;
            v.SetAsInt64(amount);
            jpk->Position(QLatin1String(name))->Value()->SetValue(v);
        };
        set("P_53", 77);
        set("P_20", 100);
        set("P_43", 60);
        set("P_49", 50);
        EXPECT_THROW(jpk->Recalculate(), EXsdValueOutOfRange);
        EXPECT_EQ(Whole(jpk->Position(QStringLiteral("P_48"))), 60);
        EXPECT_EQ(Whole(jpk->Position(QStringLiteral("P_53"))), 77);
    }
}

// The first total a box's amount would carry past what a box holds, or past the amounts' reach on
// the way, in every version: a box at the top beside another, a correction turning the tax due,
// the surplus of version 1's rule and the later ones', the stored boxes alone.
TEST(JpkV7Recalculate, NamesTheFirstTotalPastWhatItsBoxHolds)
{
    constexpr std::int64_t kTop = 99'999'999'999'999;
    constexpr std::int64_t kReach = 922'337'203'685'477;
    const struct
    {
        Entries Stored;
        const char* Position; // null: the stored boxes alone
        std::int64_t Typed;
        const char* Past; // null: none
    } kPastCases[] = {
        {{}, "P_10", kTop, nullptr},
        {{{"P_10", kTop}}, "P_11", kTop, "P_37"},
        {{{"P_10", kTop}}, "P_11", -1, nullptr},
        {{{"P_10", kTop}, {"P_11", kTop}}, "P_11", 0, nullptr},
        {{{"P_41", kTop}}, "P_43", kTop, "P_48"},
        {{{"P_20", kTop}}, "P_44", -kTop, "P_51"},
        {{{"P_43", kTop}}, "P_20", -kTop, "P_53"},
        {{{"P_43", kTop}, {"P_20", -kTop}}, "P_52", 1, "P_53"},
        {{{"P_10", kReach}, {"P_11", kReach}}, nullptr, 0, "P_37"},
        {{{"P_10", kReach}, {"P_11", kReach}}, "P_43", 1, "P_37"},
        {{{"P_10", kReach}}, "P_11", -kReach, nullptr},
    };
    const Currency most = Currency::FromUnits(kTop, 0);
    for (JpkV7Schema schema : kJpkV7Schemas)
        for (const auto& c : kPastCases) {
            SCOPED_TRACE(std::string(c.Position ? c.Position : "-") + " " +
                         std::to_string(c.Typed) + ", version " + std::to_string(int(schema) + 1));
            auto jpk = MakeJpkV7(schema);
            jpk->Binding().OnInvalidValue = [](TXsdValue*, const QString&, bool& raise) {
                raise = false;
            };
            for (const auto& [name, amount] : c.Stored) {
                TMultiVar v;
                v.SetAsInt64(amount);
                jpk->Position(QLatin1String(name))->Value()->SetValue(v);
            }
            const char* past =
                jpk->FirstTotalPast(c.Position, Currency::FromUnits(c.Typed, 0), most);
            EXPECT_STREQ(past, c.Past);
        }
}

} // namespace
