/*
 * Checks the arithmetic behind invoice lines, interest and VAT identifiers. The line calculators
 * take a LineAmounts holding price, rate, quantity and discount, write net, VAT, gross and the
 * other unit price back into it, and return that unit price. Hand-worked rows come first, then
 * sweeps over many amounts, generated reference cases, and amounts at the edge of 64 bits, where a
 * result must be exact or refused by an exception. Raw amounts count ten-thousandths, so one cent
 * or grosz is 100.
 */
#include "InvoicingHelpers.h"

#include "DecimalReference.h"
#include "Exception.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

// Fit for everyday figures only: a double carries about 16 significant digits, so the tests at the
// edge of the reach build their 19-digit amounts with FromRaw instead.
Currency C(double amount)
{
    return FloatToCurr(amount);
}

} // namespace

TEST(InvoiceLine, FromNetPrice)
{
    // Rate is in per cent while Discount is a fraction, so 0.15 takes off 15 %. Unit is the price
    // on the other side of the VAT, here the gross unit price.
    struct Case
    {
        double Price, Rate, Quantity, Discount;
        int Decimals;
        double Net, Vat, Gross, Unit;
    };
    // The unit price is rounded apart from the line. With the 0.15 discount the gross is 20.91,
    // yet 2 × 10.46 would be 20.92, so neither may be derived from the other. In the 4-decimal row
    // only the unit price keeps four places (1.2345 × 1.08 = 1.33326 -> 1.3333); the values stay
    // in whole cents. A quantity of 0 clears the values but still gives a unit price, while a full
    // discount clears that as well.
    const Case cases[] = {
        {10.00, 23, 3, 0, 2, 30.00, 6.90, 36.90, 12.30},
        {10.00, -1, 3, 0, 2, 30.00, 0, 30.00, 10.00},
        {10.00, 23, 3, 0, 0, 30.00, 6.90, 36.90, 12.30},    // 0 decimals mean 2
        {10.00, 23, 2, 0.15, 2, 17.00, 3.91, 20.91, 10.46}, // 8.50 + 1.955 -> 1.96
        {1.2345, 8, 1, 0, 4, 1.23, 0.10, 1.33, 1.3333},
        {10.00, 23, 0, 0, 2, 0, 0, 0, 12.30},
        {10.00, 23, 3, 1, 2, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Price << " " << c.Rate << " " << c.Discount);
        // The fields are filled by position: the four empty braces are the results and Decimals
        // comes last, so reordering the struct would shift these values.
        LineAmounts line{C(c.Price), c.Rate, c.Quantity, c.Discount, {}, {}, {}, {}, c.Decimals};
        EXPECT_EQ(CalcAmountsFromNetPrice(line), C(c.Unit));
        EXPECT_EQ(line.NetValue, C(c.Net));
        EXPECT_EQ(line.VatValue, C(c.Vat));
        EXPECT_EQ(line.GrossValue, C(c.Gross));
        EXPECT_EQ(line.OtherUnitPrice, C(c.Unit));
        // The entered price must survive the call: the discount goes into the results, not back
        // into UnitPrice, or a second calculation would apply it twice.
        EXPECT_EQ(line.UnitPrice, C(c.Price));
    }
}

TEST(InvoiceLine, FromGrossPriceAddsBackUp)
{
    // 1.00 / 1.23 = 0.813 gives a net of 0.81, and its VAT of 0.1863 rounds to 0.19, so the two
    // add up to 1.00 again.
    LineAmounts line{C(1.00), 23, 1, 0, {}, {}, {}, {}, 2};
    EXPECT_EQ(CalcAmountsFromGrossPrice(line), C(0.81));
    EXPECT_EQ(line.NetValue, C(0.81));
    EXPECT_EQ(line.VatValue, C(0.19));
    EXPECT_EQ(line.GrossValue, C(1.00));
    // Over a range of gross amounts: the net plus its VAT gives the gross back whenever the cent
    // above the net would not, and is never more than a cent off.
    for (int cents = 1; cents < 5000; cents += 7) {
        for (const double rate : {23.0, 8.0, 5.0, 0.0}) {
            const Currency gross = Currency::FromRaw(cents * 100);
            const Currency net = NetFromGross(gross, rate, 2);
            const auto sum = [&](Currency n) { return n.Raw() + CalcVatFromNet(n, rate).Raw(); };
            const Currency above = Currency::FromRaw(net.Raw() + 100);
            // Some gross amounts have no matching net: at 23 % a net of 0.02 gives 0.02 and 0.03
            // gives 0.04, so nothing gives 0.03. A difference of one cent is therefore allowed,
            // but not when the next net up would have matched exactly.
            if (sum(above) != gross.Raw())
                EXPECT_LE(std::abs(sum(net) - gross.Raw()), 100) << cents << " at " << rate;
            else
                ADD_FAILURE() << "the cent above adds up: " << cents << " at " << rate;
        }
    }
    // A correction with a negative gross mirrors the positive one.
    EXPECT_EQ(NetFromGross(C(-1.00), 23, 2), C(-0.81));
}

// Every VAT amount that ends in exactly half a grosz rounds away from zero, also where the
// double product lies just below the half (0.50 × 23 % is 0.11499... in binary).
TEST(InvoiceLine, HalfGroszeRoundAwayFromZero)
{
    for (std::int64_t cents = 1; cents < 20000; ++cents) {
        for (const int rate : {23, 8, 5}) {
            // Whole-number arithmetic keeps the expected value independent of the doubles under
            // test: 50 cents at 23 % is 1150 hundredths, which ends in 50 and so is an exact half.
            const std::int64_t hundredths = cents * rate; // the VAT in 1/100 grosz
            if (hundredths % 100 != 50)
                continue;
            const Currency net = Currency::FromRaw(cents * 100);
            // Adding 50 and dividing by 100 rounds the half up to whole grosze, and the last
            // factor turns grosze into ten-thousandths: 1150 -> 12 -> 1200, which is 0.12.
            const std::int64_t expected = (hundredths + 50) / 100 * 100;
            ASSERT_EQ(CalcVatFromNet(net, rate).Raw(), expected) << cents << " @ " << rate;
            ASSERT_EQ(CalcVatFromNet(Currency::FromRaw(-net.Raw()), rate).Raw(), -expected);
            ASSERT_EQ(GrossFromNet(net, rate, 2).Raw(), net.Raw() + expected);
        }
    }
    LineAmounts line;
    line.UnitPrice = Currency::FromRaw(1000050); // 100.005
    // A rate of −1 charges no VAT, so the gross repeats the net and only the rounding of 100.005
    // to 100.01 is tested.
    line.VatRate = -1;
    line.Quantity = 1;
    CalcAmountsFromNetPrice(line);
    EXPECT_EQ(line.NetValue.Raw(), 1000100);
    EXPECT_EQ(line.GrossValue.Raw(), 1000100);
    // The line is used again with its quantity still 1; the second calculation has to replace the
    // earlier results, not add to them.
    line.UnitPrice = Currency::FromRaw(5000); // 0.50
    line.VatRate = 23;
    CalcAmountsFromNetPrice(line);
    EXPECT_EQ(line.VatValue.Raw(), 1200);
}

TEST(InvoiceLine, SmallFunctions)
{
    Currency a = C(10.00);
    ApplyDiscount(a, 2, 0.15);
    EXPECT_EQ(a, C(8.50));
    EXPECT_EQ(DiscountedAmount(C(10.00), 2, 1), Currency());
    // A negative discount counts as none, so it cannot raise the price.
    EXPECT_EQ(DiscountedAmount(C(10.00), 2, -0.1), C(10.00));
    EXPECT_EQ(CalcVatFromGross(C(123.00), 23), C(23.00));
    // Negative rates are codes, not percentages, and give no VAT.
    EXPECT_EQ(CalcVatFromGross(C(123.00), -2), Currency());
    EXPECT_EQ(CalcVatFromNet(C(100.00), 23), C(23.00));
    EXPECT_EQ(GrossFromNet(C(0.81), 23, 2), C(1.00));
    EXPECT_EQ(ProportionalAmount(C(100.00), 2, 1, 3), C(33.33));
    // A factor of 0 leaves the amount as it is instead of clearing it.
    EXPECT_EQ(ProportionalAmount(C(100.00), 2, 0, 3), C(100.00));
    // The inverse form multiplies by the last argument and divides by the one before it: 100.00 ×
    // 1 / 3 = 33.33, and below 10.00 × 3 / 2 = 15.00.
    EXPECT_EQ(InverseProportionalAmount(C(100.00), 2, 3, 1), C(33.33));
    EXPECT_EQ(InverseProportionalAmount(C(10.00), 2, 2, 3), C(15.00));
    // The divisor comes before the number of decimals here, the other way round from the
    // proportional functions.
    EXPECT_EQ(DivideAmount(C(10.00), 3, 2), C(3.33));
    double f = 1.5;
    ClampFraction(f);
    EXPECT_EQ(f, 1.0);
    f = -0.5;
    ClampFraction(f);
    EXPECT_EQ(f, 0.0);
    // Only −1, −2 and −3 pass through as codes. Any other negative rate tried, even −0.5, becomes
    // 0.
    for (const auto& [in, out] : {std::pair{-1.0, -1.0},
                                  {-2.0, -2.0},
                                  {-3.0, -3.0},
                                  {-4.0, 0.0},
                                  {-0.5, 0.0},
                                  {23.0, 23.0}}) {
        double r = in;
        NormalizeVatRate(r);
        EXPECT_EQ(r, out) << in;
    }
    EXPECT_EQ(CountDecimals(2.5), 1);
    EXPECT_EQ(CountDecimals(2.125), 3);
    // No decimals is reported as −1, not 0, and so is a fraction as small as 0.0000001.
    // CountFractionDigits, which works on text, gives 0 for a figure without a fraction.
    EXPECT_EQ(CountDecimals(2.0), -1);
    EXPECT_EQ(CountDecimals(0.0000001), -1);
    EXPECT_EQ(CountDecimals(-7.25), 2);
}

TEST(InvoiceLine, FractionDigitsFollowTheUserDecimalSeparator)
{
    // The default locale is shared by the whole process, so it is saved here and put back before
    // the checks; otherwise later tests would run under the wrong separator.
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    const int polish = CountFractionDigits(u"1 234,567"_s);
    const int none = CountFractionDigits(u"1234"_s);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const int english = CountFractionDigits(u"12.5"_s);
    QLocale::setDefault(saved);
    EXPECT_EQ(polish, 3);
    EXPECT_EQ(none, 0);
    EXPECT_EQ(english, 1);
}

TEST(Interest, DaysPerCalendarYearOver365)
{
    // Both end dates count, so this is 366 days at 100 a year: 100 × 366 / 365 = 100.27.
    EXPECT_EQ(CalcInterestForPeriod(C(1000), 0.1, EncodeDate(2024, 1, 1), EncodeDate(2024, 12, 31)),
              C(100.27));
    // 17 days of 2024 and 14 of 2025: 100 × 17 / 365 = 4.6575 and 100 × 14 / 365 = 3.8356.
    EXPECT_EQ(
        CalcInterestForPeriod(C(1000), 0.1, EncodeDate(2024, 12, 15), EncodeDate(2025, 1, 14)),
        C(8.49));
    // An end before the start gives zero, not negative interest, while equal dates count as one
    // day: 100 / 365 = 0.27.
    EXPECT_EQ(CalcInterestForPeriod(C(1000), 0.1, EncodeDate(2024, 1, 2), EncodeDate(2024, 1, 1)),
              Currency());
    EXPECT_EQ(CalcInterestForPeriod(C(1000), 0.1, EncodeDate(2024, 1, 1), EncodeDate(2024, 1, 1)),
              C(0.27));
}

TEST(VatIds, FiltersAndComparison)
{
    EXPECT_EQ(AlphanumericOnly("PL 123-456-78-90 ż"), "PL1234567890");
    QByteArray t = "a-b c";
    // The text is changed in place and the return value is the length left, not the number
    // removed, which would be 2 here.
    EXPECT_EQ(StripNonAlphanumeric(t), 3);
    EXPECT_EQ(t, "abc");
    // Only ASCII digits stay: the Arabic-Indic four goes out with the dash.
    QString d = u"12-3٤"_s;
    EXPECT_EQ(StripNonDigits(d), 3);
    EXPECT_TRUE(SameDigits(u"PL 526-000-12-46", u"5260001246"));
    EXPECT_FALSE(SameDigits(u"526", u"5261"));
    EXPECT_TRUE(IsEuVatCountryCode("PL"));
    // Greece uses EL as its VAT prefix, so its ISO code GR is refused. Case does not matter, but
    // the length has to be two.
    EXPECT_TRUE(IsEuVatCountryCode("el"));
    EXPECT_FALSE(IsEuVatCountryCode("GR"));
    EXPECT_FALSE(IsEuVatCountryCode("pol"));

    // With the last argument false the result orders the two, and 0 means the same identifier.
    // With true it is not a plain ordering: identical identifiers give 1, a prefix only on the
    // first gives 5 and one only on the second gives 0, so a caller must not read 0 as a match
    // there.
    EXPECT_GT(CompareVatIds("PL 123-456-78-90", "1234567890", false), 0);
    EXPECT_EQ(CompareVatIds("PL 123-456-78-90", "1234567890", true), 5);
    EXPECT_EQ(CompareVatIds("1234567890", "PL1234567890", true), 0);
    // An identifier made of separators alone equals an empty one, and empty ones sort after those
    // with content.
    EXPECT_EQ(CompareVatIds("", " - ", false), 0);
    EXPECT_EQ(CompareVatIds("1", "", false), -1);
    EXPECT_EQ(CompareVatIds("", "1", false), 1);
    EXPECT_EQ(CompareVatIds("123", "124", false), -1);
    EXPECT_EQ(CompareVatIds("DE 99", "DE99", false), 0);
    // Case and separators after the prefix do not make another identifier.
    EXPECT_EQ(CompareVatIds("de-123abc", "DE 123ABC", false), 0);
    EXPECT_EQ(CompareVatIds("De123aBc", "dE-123-AbC", true), 1);
    EXPECT_NE(CompareVatIds("DE 123ABC", "DE 123ABD", false), 0);
    // The digits agree, so the country prefixes decide.
    EXPECT_EQ(CompareVatIds("DE99", "PL99", false), -1);
    EXPECT_EQ(CompareVatIds("12", "123", false), -1);
    // Both opening with two digits: no prefixes, so a code-like start is not one.
    EXPECT_EQ(CompareVatIds("12AT", "12AT", true), 1);
}

// Products of an amount with a rate, a discount, a quantity or an exchange rate round on the
// decimal figures as typed: in binary 4.2105 and 0.575 lie just below their halves.
TEST(InvoiceLine, ProductsRoundOnTheTypedFigures)
{
    // 50.00 × 4.2105 is exactly 210.525; multiplying the binary values could land below the half
    // and give 210.52.
    EXPECT_EQ(ProportionalAmount(C(50.00), 2, 4.2105, 1), C(210.53));
    EXPECT_EQ(ProportionalAmount(C(-50.00), 2, 4.2105, 1), C(-210.53));
    EXPECT_EQ(InverseProportionalAmount(C(210.525), 2, 1, 1), C(210.53));
    // The discount is rounded first and then taken off. Rounding the remaining 0.575 directly
    // would give 0.58, a grosz more.
    EXPECT_EQ(DiscountedAmount(C(1.15), 2, 0.5), C(0.57)); // 1.15 - 0.58
    LineAmounts line{C(1.15), 0, 0.5, 0, {}, {}, {}, {}, 2};
    CalcAmountsFromNetPrice(line);
    EXPECT_EQ(line.NetValue, C(0.58));
    line = LineAmounts{C(2.01), 0, 1.5, 0, {}, {}, {}, {}, 2}; // 3.015
    CalcAmountsFromNetPrice(line);
    EXPECT_EQ(line.NetValue, C(3.02));
    EXPECT_EQ(DivideAmount(C(10.05), 2, 2), C(5.03));
    // A zero on either side of the ratio leaves the amount unchanged, so no division by 0 is
    // attempted.
    EXPECT_EQ(InverseProportionalAmount(C(100.00), 2, 0, 1), C(100.00));
    EXPECT_EQ(InverseProportionalAmount(C(100.00), 2, 4, 0), C(100.00));
}

namespace {

Currency Amount(const QString& text)
{
    return FloatToCurr(text.toDouble());
}

} // namespace

// The same rules computed by Python's decimal module over generated cases.
TEST(InvoiceLine, AgreesWithDecimalArithmetic)
{
    for (const auto& c : DecimalReferenceCases(u"proportional"_s, 2000, 11)) {
        // The inputs go into the trace so that a failing generated case can be repeated by hand.
        // ASSERT stops at the first one instead of reporting thousands.
        SCOPED_TRACE(c.Inputs.join(u' ').toStdString());
        const Currency value = Amount(c.Inputs[0]);
        const int decimals = c.Inputs[1].toInt();
        const double factor = c.Inputs[2].toDouble();
        const int divisor = c.Inputs[3].toInt();
        ASSERT_EQ(ProportionalAmount(value, decimals, factor, divisor), Amount(c.Expected[0]));
        ASSERT_EQ(InverseProportionalAmount(value, decimals, factor, divisor),
                  Amount(c.Expected[1]));
    }
    for (const auto& c : DecimalReferenceCases(u"discount"_s, 2000, 12)) {
        SCOPED_TRACE(c.Inputs.join(u' ').toStdString());
        ASSERT_EQ(
            DiscountedAmount(Amount(c.Inputs[0]), c.Inputs[1].toInt(), c.Inputs[2].toDouble()),
            Amount(c.Expected[0]));
    }
    for (const bool fromNet : {true, false}) {
        for (const auto& c :
             DecimalReferenceCases(fromNet ? u"netline"_s : u"grossline"_s, 3000, 13)) {
            SCOPED_TRACE(c.Inputs.join(u' ').toStdString());
            // The inputs come as price, rate, quantity, discount and decimals; the expected values
            // come as net, VAT, gross and the other unit price.
            LineAmounts line{Amount(c.Inputs[0]),
                             c.Inputs[1].toDouble(),
                             c.Inputs[2].toDouble(),
                             c.Inputs[3].toDouble(),
                             {},
                             {},
                             {},
                             {},
                             c.Inputs[4].toInt()};
            const Currency unit =
                fromNet ? CalcAmountsFromNetPrice(line) : CalcAmountsFromGrossPrice(line);
            ASSERT_EQ(line.NetValue, Amount(c.Expected[0]));
            ASSERT_EQ(line.VatValue, Amount(c.Expected[1]));
            ASSERT_EQ(line.GrossValue, Amount(c.Expected[2]));
            ASSERT_EQ(unit, Amount(c.Expected[3]));
            // LineValue is given only the line, so the calculation has to leave in it which side
            // the price was on.
            ASSERT_EQ(LineValue(line), fromNet ? line.NetValue : line.GrossValue);
        }
    }
    for (const auto& c : DecimalReferenceCases(u"vatfromgross"_s, 2000, 14)) {
        SCOPED_TRACE(c.Inputs.join(u' ').toStdString());
        ASSERT_EQ(CalcVatFromGross(Amount(c.Inputs[0]), c.Inputs[1].toDouble()),
                  Amount(c.Expected[0]));
    }
}

// Lines at the edge of an amount's reach: what fits is computed exactly, what does not is refused
// with the amounts' own message, never shown as a figure of the other sign.
TEST(InvoiceLine, AmountsPastTheReachAreRefused)
{
    struct Case
    {
        const char* Name;
        bool FromNet;
        // Kept as an integer because a double could not hold all 19 digits.
        std::int64_t Price; // ten-thousandths
        double Rate, Quantity;
        int Decimals;
        std::optional<std::array<std::int64_t, 4>> Values; // net, VAT, gross, other unit price
    };
    constexpr std::int64_t kTopGrosze = 9223372036854775800; // 922 337 203 685 477,58
    // Each refused row passes the limit in a different place. At 800 000 000 000 000,00 net and
    // VAT both fit, but the gross would be 9.84e18 against a limit of about 9.22e18. For half a
    // unit even the gross fits, at 5.535e18, and only the other unit price, 11.07e18, does not. In
    // the 3-decimal row rounding alone does it: the ending ,5807 becomes ,581.
    const Case cases[] = {
        {"net 800 000 000 000 000,00 at 23 %", true, 8000000000000000000, 23, 1, 2, std::nullopt},
        {"net −800 000 000 000 000,00 at 23 %", true, -8000000000000000000, 23, 1, 2, std::nullopt},
        {"two of 400 000 000 000 000,00 at 23 %", true, 4000000000000000000, 23, 2, 2,
         std::nullopt},
        {"half of a unit whose gross is past the reach", true, 9000000000000000000, 23, 0.5, 2,
         std::nullopt},
        {"the top net at 1 %", true, kTopGrosze, 1, 1, 2, std::nullopt},
        {"the top gross at 0 %, unit price to 3 decimals", false,
         std::numeric_limits<std::int64_t>::max(), 0, 1, 3, std::nullopt},
        {"the top net at 0 %", true, kTopGrosze, 0, 1, 2,
         std::array<std::int64_t, 4>{kTopGrosze, 0, kTopGrosze, kTopGrosze}},
        {"net 700 000 000 000 000,00 at 23 %", true, 7000000000000000000, 23, 1, 2,
         std::array<std::int64_t, 4>{7000000000000000000, 1610000000000000000, 8610000000000000000,
                                     8610000000000000000}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        LineAmounts line{
            Currency::FromRaw(c.Price), c.Rate, c.Quantity, 0, {}, {}, {}, {}, c.Decimals};
        try {
            c.FromNet ? CalcAmountsFromNetPrice(line) : CalcAmountsFromGrossPrice(line);
            if (!c.Values) {
                ADD_FAILURE() << "not refused: net " << line.NetValue.Raw() << ", gross "
                              << line.GrossValue.Raw() << ", other unit price "
                              << line.OtherUnitPrice.Raw();
                // Without this the checks below would read an empty optional.
                continue;
            }
            EXPECT_EQ(line.NetValue.Raw(), (*c.Values)[0]);
            EXPECT_EQ(line.VatValue.Raw(), (*c.Values)[1]);
            EXPECT_EQ(line.GrossValue.Raw(), (*c.Values)[2]);
            EXPECT_EQ(line.OtherUnitPrice.Raw(), (*c.Values)[3]);
        } catch (const Exception& e) {
            // An exception is right only for rows without values; for the others it is reported
            // with its text.
            EXPECT_FALSE(c.Values) << e.what();
            EXPECT_EQ(e.Message().toStdString(), Currency::OutOfRangeMessage().toStdString());
        }
    }
}

// Shares and per cents at the edge of an amount's reach: what fits is the exact product rounded
// once, anything past it (or a share that is no number) refused with the amounts' own message,
// never 0,00.
TEST(SharesAndPercents, PastTheReachAreRefused)
{
    struct Case
    {
        const char* Name;
        // ShareOf and PercentOf share this signature, so one table drives both; the whole is a
        // factor of 1 for the first and 100 for the second.
        Currency (*Product)(Currency, double);
        std::int64_t Amount; // ten-thousandths
        double Factor;
        std::optional<std::int64_t> Raw; // none: refused
    };
    constexpr std::int64_t kTop = std::numeric_limits<std::int64_t>::max();
    constexpr std::int64_t kLowest = std::numeric_limits<std::int64_t>::min();
    // Results are in whole grosze, so the whole of the top, ending in 5807, comes back ending in
    // 5800. Half of it ends in 7903.5 and gives 7900. Doubling 4611686018427387950 gives an ending
    // of 5900, only 93 ten-thousandths past the top, and must still be refused.
    const Case cases[] = {
        {"the whole of the top", &ShareOf, kTop, 1, 9223372036854775800},
        {"the whole of the lowest", &ShareOf, kLowest, 1, -9223372036854775800},
        {"a half of the top", &ShareOf, kTop, 0.5, 4611686018427387900},
        {"twice a half past the top's", &ShareOf, 4611686018427387950, 2, std::nullopt},
        {"a share just past the whole of the top", &ShareOf, kTop, 1.000001, std::nullopt},
        {"1e300 of a grosz", &ShareOf, 100, 1e300, std::nullopt},
        {"a share that is no number", &ShareOf, 10000, std::nan(""), std::nullopt},
        {"an endless share", &ShareOf, 10000, INFINITY, std::nullopt},
        {"100 % of the top", &PercentOf, kTop, 100, 9223372036854775800},
        {"100 % of the lowest", &PercentOf, kLowest, 100, -9223372036854775800},
        {"50 % of the top", &PercentOf, kTop, 50, 4611686018427387900},
        {"100,01 % of the top", &PercentOf, kTop, 100.01, std::nullopt},
        {"200 % of the lowest", &PercentOf, kLowest, 200, std::nullopt},
        {"a per cent that is no number", &PercentOf, 10000, std::nan(""), std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        try {
            const Currency got = c.Product(Currency::FromRaw(c.Amount), c.Factor);
            if (!c.Raw)
                ADD_FAILURE() << "not refused: " << got.Raw();
            else
                EXPECT_EQ(got.Raw(), *c.Raw);
        } catch (const ERangeError& e) {
            // Reaching this point with an expected figure is a failure: amounts that fit, the
            // lowest included, must not be refused.
            EXPECT_FALSE(c.Raw) << e.what();
            EXPECT_EQ(e.Message(), Currency::OutOfRangeMessage());
        }
    }
}
