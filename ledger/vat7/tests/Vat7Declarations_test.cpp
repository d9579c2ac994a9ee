/*
 * Tests the VAT-7 declaration object by itself, with amounts written straight into its fields
 * instead of gathered from books. Creation, clearing and the factory are checked in loops over
 * kVat7Forms, so a form added to that table is picked up there, while rounding runs on version 18
 * alone. The totals are table driven: the amounts of a TotalsCase go into a fresh declaration
 * through Set, and the getters are then compared with figures worked out by hand. Positions shift
 * between versions, so a position number means something only together with its form.
 */
#include "Vat7Declarations.h"

#include "LedgerTestSupport.h"
#include "LedgerValues.h"
#include "LgDataObjectFactory.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

using namespace Lgdataspace;

namespace {

Currency Zl(double value)
{
    return Amount(value);
}

// The fatal assertion leaves this helper only, not the test that called it. A position without an
// amount property is reported by number, the null pointer is not used, and the caller goes on with
// its next position.
void Set(Vat7Declaration& d, int position, double value)
{
    TCurrencyProperty* amount = d.Data()->Amount(position);
    ASSERT_NE(amount, nullptr) << position;
    amount->SetValue(FloatToCurr(value));
}

} // namespace

// Checks the declaration against the form's own field table. The static casts rely on Kind fixing
// the property class of a field.
TEST(Vat7Declarations, NewDeclarationOfEveryFormIsEmptyAndWhole)
{
    for (const Vat7Form& form : kVat7Forms) {
        SCOPED_TRACE(form.PrintScript);
        const auto d = MakeVat7Declaration(form);
        EXPECT_EQ(d->ObjectType(), form.DeclarationClassId);
        ASSERT_NE(d->Data(), nullptr);
        EXPECT_EQ(d->Data()->ObjectType(), form.DataClassId);
        ASSERT_NE(d->GetDeclarationData(), nullptr);
        EXPECT_EQ(d->GetDeclarationData()->Owner(), d->Data());
        const Vat7Data& data = *d->Data();
        EXPECT_EQ(data.Month.GetValue(), 0u);
        EXPECT_EQ(data.Quarter.GetValue(), 0u);
        EXPECT_EQ(data.Year.GetValue(), 0u);
        EXPECT_FALSE(data.Quarterly.GetValue());
        for (const Vat7Field& field : form.Fields) {
            const TObjectProperty* p = data.Field(field.Position);
            ASSERT_NE(p, nullptr);
            EXPECT_EQ(p->PropertyId(), Vat7PropertyId(form, field));
            // Unlike amounts and flags, the filling date starts with a value, the current day.
            // Kinds without a branch here, such as counts and texts, are checked for presence and
            // property id alone.
            if (field.Kind == Vat7FieldKind::FillDate) {
                EXPECT_EQ(static_cast<const TDateProperty*>(p)->GetValue(), Today());
            } else if (field.Kind == Vat7FieldKind::Amount) {
                EXPECT_EQ(data.AmountOf(field.Position), Currency());
            } else if (field.Kind == Vat7FieldKind::Flag) {
                EXPECT_FALSE(static_cast<const TBooleanProperty*>(p)->GetValue());
            }
        }
        // The range runs past the positions a form computes, so a number with no computed amount
        // must answer zero instead of failing.
        for (int computed = 0; computed < 100; ++computed)
            EXPECT_EQ(d->ComputedAmount(computed), Currency());

        // Without a data object there is nothing to add up, so a total must throw rather than
        // return a zero that would pass for a real result.
        Vat7Declaration bare(form, nullptr, 0, true, false);
        EXPECT_EQ(bare.Data(), nullptr);
        EXPECT_EQ(bare.GetChildCount(), 0);
        EXPECT_THROW(bare.GetOutputTaxTotal(), std::logic_error);
    }
}

// Raw counts ten-thousandths of a złoty: 5000 is 0.50 and becomes 10000, which is 1.00. The case
// 12.50 gives 13.00, where rounding halves to even would give 12.00, and -0.50 goes to -1.00. One
// unit below the half, 4999, drops to 0.
TEST(Vat7Declarations, RoundAmountsTakesHalvesAwayFromZero)
{
    const struct
    {
        std::int64_t Raw, Expected;
    } kCases[] = {
        {5000, 10000},    {-5000, -10000},       {4999, 0},        {-4999, 0},
        {125000, 130000}, {-125000, -130000},    {124999, 120000}, {120000, 120000},
        {0, 0},           {99995000, 100000000}, {-1, 0},
    };
    const auto d = MakeVat7Declaration(Vat7FormOf(Vat7Version::V18));
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.Raw);
        EXPECT_EQ(RoundToWholeZloty(Currency::FromRaw(c.Raw)).Raw(), c.Expected);
        d->Data()->Amount(19)->SetValue(Currency::FromRaw(c.Raw));
        d->Data()->Amount(61)->SetValue(Currency::FromRaw(c.Raw));
        d->Data()->RoundAmounts();
        EXPECT_EQ(d->Data()->Amount(19)->GetValue().Raw(), c.Expected);
        EXPECT_EQ(d->Data()->Amount(61)->GetValue().Raw(), c.Expected);
    }
}

// The fields get a value first, since a new declaration is already blank and clearing it would
// prove nothing. The date is a fixed past day for the same reason: a reset to the current day
// would show.
TEST(Vat7Declarations, ClearAmountsLeavesHeaderDateAndOldestTexts)
{
    for (const Vat7Form& form : kVat7Forms) {
        SCOPED_TRACE(form.PrintScript);
        const auto d = MakeVat7Declaration(form);
        Vat7Data& data = *d->Data();
        data.TaxOffice = u"Urząd Skarbowy Kraków-Podgórze"_s;
        data.Correction.SetValue(true);
        data.Year.SetValue(2016);
        auto& date = static_cast<TDateProperty&>(*data.FieldOfKind(Vat7FieldKind::FillDate));
        date.SetValue(EncodeDate(2016, 2, 20));
        for (const Vat7Field& field : form.Fields) {
            TObjectProperty& p = *data.Field(field.Position);
            // The kinds left over after amounts, flags, counts and the date are the texts, which
            // are set through SetAsString. The date is passed over so that it keeps the value
            // given above.
            if (field.Kind == Vat7FieldKind::Amount)
                static_cast<TCurrencyProperty&>(p).SetValue(FloatToCurr(12.5));
            else if (field.Kind == Vat7FieldKind::Flag || field.Kind == Vat7FieldKind::VatZdFlag)
                static_cast<TBooleanProperty&>(p).SetValue(true);
            else if (field.Kind == Vat7FieldKind::Count)
                static_cast<TUnsignedIntegerProperty&>(p).SetValue(3);
            else if (field.Kind != Vat7FieldKind::FillDate)
                p.SetAsString(u"Anna"_s);
        }
        data.ClearAmounts();
        EXPECT_EQ(data.TaxOffice.GetAsString(), u"Urząd Skarbowy Kraków-Podgórze"_s);
        EXPECT_TRUE(data.Correction.GetValue());
        EXPECT_EQ(data.Year.GetValue(), 2016u);
        EXPECT_EQ(date.GetValue(), EncodeDate(2016, 2, 20));
        // One comparison serves both outcomes: in the oldest form isEmpty() must be false for the
        // texts, in the later forms true.
        const bool keepsTexts = form.Version == Vat7Version::Oldest;
        for (const Vat7Field& field : form.Fields) {
            SCOPED_TRACE(field.Position);
            const QString text = data.Field(field.Position)->GetAsString();
            switch (field.Kind) {
            case Vat7FieldKind::FillDate:
                break;
            case Vat7FieldKind::FirstName:
            case Vat7FieldKind::LastName:
            case Vat7FieldKind::Email:
            case Vat7FieldKind::Unused:
            case Vat7FieldKind::Phone:
                EXPECT_EQ(text.isEmpty(), !keepsTexts);
                break;
            case Vat7FieldKind::Amount:
                EXPECT_EQ(data.AmountOf(field.Position), Currency());
                break;
            case Vat7FieldKind::Count:
                EXPECT_EQ(
                    static_cast<TUnsignedIntegerProperty*>(data.Field(field.Position))->GetValue(),
                    0u);
                break;
            case Vat7FieldKind::Flag:
            case Vat7FieldKind::VatZdFlag:
                EXPECT_FALSE(data.Flag(field.Position)->GetValue());
                break;
            }
        }
    }
}

// Totals with figures for every form: stored amounts by position, the seven computed amounts.
struct TotalsCase
{
    Vat7Version Version;
    std::vector<std::pair<int, double>> Stored;
    // The cases fill these members by order, not by name, so reordering them would shift the
    // figures without a compile error.
    double OutNet, OutTax, In, Payable, Surplus, Refunds, Carried;
};

class Vat7Totals : public testing::TestWithParam<TotalsCase>
{
};

TEST_P(Vat7Totals, FollowTheFormRules)
{
    const TotalsCase& c = GetParam();
    const auto d = MakeVat7Declaration(Vat7FormOf(c.Version));
    for (auto [position, value] : c.Stored)
        Set(*d, position, value);
    EXPECT_EQ(d->GetOutputNetTotal(), Zl(c.OutNet));
    EXPECT_EQ(d->GetOutputTaxTotal(), Zl(c.OutTax));
    EXPECT_EQ(d->GetInputTaxTotal(), Zl(c.In));
    // Output 1000 less input 400 and the deductions 100 and 50 leaves 450. The result is not held
    // at zero: output 1000, input 900 and a deduction of 150 give -50.
    EXPECT_EQ(d->GetTaxPayable(), Zl(c.Payable));
    // Input 800 less output 500 plus 40 (C) gives 340. When output is the larger, the surplus is
    // zero.
    EXPECT_EQ(d->GetInputTaxSurplus(), Zl(c.Surplus));
    EXPECT_EQ(d->GetRefundTotal(), Zl(c.Refunds));
    // The surplus less the refunds, 340 - 160 = 180. It may go below zero: no surplus and refunds
    // of 60 give -60.
    EXPECT_EQ(d->GetCarryForward(), Zl(c.Carried));
    const Vat7Form& f = d->Form();
    EXPECT_EQ(d->ComputedAmount(f.OutputTaxTotalPosition), Zl(c.OutTax));
    EXPECT_EQ(d->ComputedAmount(f.CarryForwardPosition), Zl(c.Carried));
}

using V = Vat7Version;
// The first case uses mostly powers of two, so a missed or doubled position shows in the sum, and
// puts 1000 and 500 on positions that must not count: net comes to 11958 and tax to 4441. In the
// longer version 15 case the two 999s do that job for the input, where 1 + 2 + 3 + 4 + 5 + 6 = 21;
// with an output of 5 the surplus is 16. A negative output raises the surplus: 0 - (-500) = 500.
INSTANTIATE_TEST_SUITE_P(
    Cases, Vat7Totals,
    testing::Values(
        // the "w tym" amounts count in no total; 44 is subtracted
        TotalsCase{V::Oldest,
                   {{20, 1},    {21, 2},   {22, 1000}, {23, 4},    {24, 1000},
                    {25, 8},    {26, 16},  {27, 32},   {28, 64},   {29, 128},
                    {30, 256},  {31, 512}, {32, 1024}, {33, 2048}, {34, 4096},
                    {35, 8192}, {36, 1},   {37, 2},    {38, 3},    {39, 500},
                    {40, 500},  {41, 5},   {42, 7},    {43, 11},   {44, 13}},
                   1 + 2 + 4 + 8 + 32 + 128 + 512 + 1024 + 2048 + 8192 + 2 + 5,
                   16 + 64 + 256 + 4096 + 1 + 3 + 7 + 11 - 13,
                   0,
                   16 + 64 + 256 + 4096 + 1 + 3 + 7 + 11 - 13,
                   0,
                   0,
                   0},
        // the oldest form's stock-taking input (48) counts; payable after A and B
        TotalsCase{V::Oldest,
                   {{30, 1000},
                    {47, 100},
                    {48, 200},
                    {50, 50},
                    {52, 25},
                    {53, -5},
                    {54, 30},
                    {56, 100},
                    {57, 50}},
                   0,
                   1000,
                   400,
                   450,
                   0,
                   0,
                   0},
        // equal totals: no surplus in the oldest form, C in the others
        TotalsCase{V::Oldest,
                   {{30, 500}, {52, 500}, {59, 100}, {62, 10}, {63, 20}, {64, 30}},
                   0,
                   500,
                   500,
                   0,
                   0,
                   60,
                   -60},
        TotalsCase{V::V15, {{20, 500}, {44, 500}, {52, 100}}, 0, 500, 500, 0, 100, 0, 100},
        TotalsCase{V::V16, {{20, 500}, {45, 500}, {53, 200}}, 0, 500, 500, 0, 200, 0, 200},
        TotalsCase{V::V17, {{20, 500}, {46, 500}, {55, 200}}, 0, 500, 500, 0, 200, 0, 200},
        // version 15: 37 subtracted, 40..47 the input
        TotalsCase{V::V15,
                   {{10, 1},
                    {12, 1000},
                    {14, 1000},
                    {16, 10},
                    {33, 5},
                    {35, 7},
                    {36, 3},
                    {37, 20},
                    {40, 1},
                    {41, 999},
                    {42, 2},
                    {43, 999},
                    {44, 3},
                    {45, 4},
                    {46, 5},
                    {47, 6}},
                   1,
                   10 + 5 + 7 + 3 - 20,
                   21,
                   0,
                   21 - 5,
                   0,
                   16},
        // version 16: 37 added, 38 subtracted
        TotalsCase{
            V::V16, {{20, 900}, {37, 100}, {38, 50}, {51, 30}, {50, 20}}, 0, 950, 0, 900, 0, 0, 0},
        // versions 17 and 18: 38 and 39 subtracted, both art. 89b corrections count
        TotalsCase{V::V17, {{38, 500}}, 0, -500, 0, 0, 500, 0, 500},
        TotalsCase{V::V18, {{38, 500}}, 0, -500, 0, 0, 500, 0, 500},
        TotalsCase{
            V::V18, {{20, 1000}, {49, 100}, {50, 200}, {42, 50}}, 0, 1000, 350, 650, 0, 0, 0},
        // out 500, in 800, C 40, refunds 100 + 60
        TotalsCase{V::V17,
                   {{20, 500}, {46, 800}, {55, 40}, {58, 100}, {59, 60}},
                   0,
                   500,
                   800,
                   0,
                   340,
                   160,
                   180},
        // version 18 counts the VAT-account refund
        TotalsCase{V::V18,
                   {{20, 500}, {46, 800}, {55, 40}, {58, 70}, {59, 100}, {60, 60}, {61, 5}},
                   0,
                   500,
                   800,
                   0,
                   340,
                   235,
                   105},
        // out 1000, in 900, A 150: payable -50
        TotalsCase{V::V18, {{20, 1000}, {46, 900}, {52, 150}}, 0, 1000, 900, -50, 0, 0, 0}));

TEST(Vat7Declarations, FactoryMakesTheOlderFormsByClassId)
{
    UseLedgerFactory();
    RegisterVat7Classes();
    // The second registration must change nothing; the checks below run after both calls.
    RegisterVat7Classes();
    TLgDataObjectFactory& factory = *LgDataObjectFactory();
    for (const Vat7Form& form : kVat7Forms) {
        SCOPED_TRACE(form.PrintScript);
        // A bare object comes without its children: the declaration has no Data and the data no
        // Company. A full one has both.
        for (const bool bare : {false, true}) {
            auto data = factory.CreateObject(form.DataClassId, bare);
            auto declaration = factory.CreateObject(form.DeclarationClassId, bare);
            if (form.Version == Vat7Version::V18) {
                EXPECT_EQ(data, nullptr);
                EXPECT_EQ(declaration, nullptr);
                continue;
            }
            ASSERT_NE(data, nullptr);
            ASSERT_NE(declaration, nullptr);
            // Addresses are compared, not contents: the object must refer to the entry of
            // kVat7Forms itself. The cast to a reference throws std::bad_cast if the factory made
            // an object of another class.
            EXPECT_EQ(&dynamic_cast<Vat7Data&>(*data).Form(), &form);
            auto& d = dynamic_cast<Vat7Declaration&>(*declaration);
            EXPECT_EQ(&d.Form(), &form);
            EXPECT_EQ(d.Data() == nullptr, bare);
            EXPECT_EQ(dynamic_cast<Vat7Data&>(*data).Company == nullptr, bare);
        }
    }
    // a class the table already fills keeps its own maker
    RegisterLedgerClass(21, nullptr);
    // The registration above passed a null maker, so getting an object back shows that the earlier
    // maker is still in place.
    EXPECT_NE(factory.CreateObject(21, false), nullptr);
}
