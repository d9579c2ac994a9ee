// The book settings page and the booking dialogs without their windows, and the account choice.
#include "BookAccounts.h"
#include "BookSettings.h"
#include "BookTestSupport.h"
#include "BookingDialogRules.h"

#include "Book.h"
#include "NumberUtils.h"
#include "Payroll.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace Lgdataspace;

namespace {

TEST(BookSettings, FirstMonthAndContinuation)
{
    UseBookTestLanguage(); // the Polish locale the typed amounts are written in
    UseLedgerFactory();
    TBook book;
    // May is closed beforehand to show that saving opens the months from FirstMonth on but leaves
    // a closed one alone. The loop below therefore expects 1 for January to March, 4 for May and 2
    // for April and June to December.
    book.Months->FindMonth(5)->Status.SetValue(TBookMonth::Closed);
    BookSettingsValues v = LoadBookSettings(book);
    v.Year = 2024;
    v.FirstMonth = 4;
    v.Continues = true;
    v.Openings[0] = u"1 234,50"_s;
    v.InitialItemPos = u"17"_s;
    SaveBookSettings(v, book);
    EXPECT_EQ(book.Year.GetValue(), 2024);
    EXPECT_EQ(book.InitialSales.GetValue(), FloatToCurr(1234.5));
    EXPECT_EQ(book.InitialItemPos.GetValue(), 17u);
    for (int m = 1; m <= 12; ++m)
        EXPECT_EQ(book.Months->FindMonth(m)->Status.GetValue(), m < 4 ? 1u : m == 5 ? 4u : 2u) << m;

    // Back to a start at the beginning of the year: the openings go, whatever the edits hold.
    v.Continues = false;
    SaveBookSettings(v, book);
    EXPECT_EQ(book.InitialSales.GetValue(), Currency());
    EXPECT_EQ(book.InitialItemPos.GetValue(), 0u);
    // The reloaded edit must hold zero in the same text form CurrencyToText gives with these
    // arguments, so the comparison does not depend on how zero is written.
    EXPECT_EQ(LoadBookSettings(book).Openings[0], CurrencyToText(Currency(), 2, true, false));

    // Both opposite pairs of flags are tried: Period is enabled for the first pair and Openings
    // for the second, never both at once.
    EXPECT_TRUE(BookSettingsEnabledFor(true, false).Period);
    EXPECT_FALSE(BookSettingsEnabledFor(false, true).Period);
    EXPECT_TRUE(BookSettingsEnabledFor(false, true).Openings);
    EXPECT_FALSE(BookSettingsEnabledFor(true, false).Openings);
}

TEST(BookSettings, InitialItemPosIsAWholeNumberFromOne)
{
    // The accepted range is 1 to 2147483647, the largest 32-bit signed value; one more is refused.
    // Blanks around the number are tolerated, while empty text, a fraction or trailing letters are
    // not.
    const struct
    {
        bool Continues;
        const char16_t* Text;
        bool Accepted;
    } cases[] = {
        {true, u"1", true},   {true, u" 17 ", true}, {true, u"2147483647", true},
        {true, u"0", false},  {true, u"-5", false},  {true, u"2147483648", false},
        {true, u"", false},   {true, u"1,5", false}, {true, u"12a", false},
        {false, u"-5", true}, // not stored when the record starts the year
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.Text).toStdString());
        EXPECT_EQ(InitialItemPosError(c.Continues, QString::fromUtf16(c.Text)).isEmpty(),
                  c.Accepted);
    }
}

TEST(BookAccounts, ItemsAndCodes)
{
    // Positions run from 0 to 6 and differ from the account codes: the last position holds code 9.
    // A code without a position gives -1, and a position outside the list gives 0.
    EXPECT_EQ(BookAccountItems().size(), 7u);
    EXPECT_EQ(BookAccountIndex(9), 6);
    EXPECT_EQ(BookAccountIndex(7), -1);
    EXPECT_EQ(BookAccountAt(6), 9u);
    EXPECT_EQ(BookAccountAt(7), 0u);
    EXPECT_EQ(BookAccountAt(-1), 0u);
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(BookAccountIndex(BookAccountAt(i)), i);
}

TEST(BookingDialogs, PayrollTextsByKind)
{
    UseBookTestLanguage();
    LedgerDatabase db;
    TPayroll payroll;
    // The first month and year are the payroll's, the second pair the period it is booked in.
    // Contributions get day 15; the other two kinds get the last day of the booking month, 29 for
    // February 2024 (a leap year) and 30 for April.
    const PayrollBookingTexts contributions = PayrollBookingTextsFor(payroll, 2, 3, 2024, 4, 2024);
    EXPECT_EQ(contributions.Title, u"Ubezp. społ. pracowników 03.2024"_s);
    EXPECT_EQ(contributions.BookingDay, u"15"_s);
    const PayrollBookingTexts salaries = PayrollBookingTextsFor(payroll, 0, 12, 2023, 2, 2024);
    EXPECT_EQ(salaries.Title, u"Wynagrodzenia 12.2023"_s);
    EXPECT_EQ(salaries.BookingDay, u"29"_s);
    const PayrollBookingTexts individual = PayrollBookingTextsFor(payroll, 1, 12, 2023, 4, 2024);
    EXPECT_TRUE(individual.Title.isEmpty());
    EXPECT_EQ(individual.BookingDay, u"30"_s);
    EXPECT_EQ(individual.Amount, salaries.Amount);
}

TEST(BookingDialogs, RefusedBookings)
{
    struct Case
    {
        int day;
        bool receipt;
        std::uint32_t mode;
        bool refused;
    };
    // The bookings go into April 2024, which has 30 days, so day 31 is refused like day 0. With
    // the receipt flag set, mode 1 is refused on a valid day and mode 2 passes.
    const Case cases[] = {{31, false, 0, true}, {0, false, 2, true},  {30, false, 0, false},
                          {30, true, 1, true},  {30, true, 2, false}, {1, false, 0, false}};
    for (const Case& c : cases) {
        // The trace number identifies the failing case: day 30 with mode 1 shows as 3001.
        SCOPED_TRACE(c.day * 100 + c.mode);
        EXPECT_EQ(PayrollBookingError(c.day, 4, 2024, c.receipt, c.mode).has_value(), c.refused);
    }
    // Zero as second argument is refused only together with a true flag.
    EXPECT_TRUE(DepreciationBookingError(true, 0).has_value());
    EXPECT_FALSE(DepreciationBookingError(true, 2).has_value());
    EXPECT_FALSE(DepreciationBookingError(false, 0).has_value());
    EXPECT_EQ(DepreciationTitle(2, 2024), u"Amortyzacja 02.2024"_s);
}

} // namespace
