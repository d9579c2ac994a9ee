// Payment reminders and demands, interest notes, statutory interest rates and appointed dates.
#include "Currencies.h"
#include "Customer.h"
#include "DateUtils.h"
#include "Dictionaries.h"
#include "GuiLingo.h"
#include "InterestNotes.h"
#include "InterestRates.h"
#include "InvoiceFixture.h"
#include "Languages.h"
#include "LibraryUnits.h"
#include "LingoExports.h"
#include "ModelTestSupport.h"
#include "Payments.h"
#include "Reminders.h"

#include <gtest/gtest.h>

#include <limits>
#include <map>

using namespace Qt::StringLiterals;

namespace {

// Checks interest, delays and due dates on reminders, demands and interest notes, mostly through
// tables of cases with results worked out beforehand. A test builds its document in memory, sets
// the header, the interest settings and the lines, then reads the results back from the lines or
// their list. Statutory rates and document languages are process-wide, so StatutoryRates and
// AppointedDateTexts load them for one test and release them afterwards. Reminder lines take the
// end date, document type and interest mode from the reminder that holds them. Dates are day
// numbers with the time as a fraction, so adding 1 moves one day.
TDateTime Day(int y, int m, int d)
{
    return EncodeDate(y, m, d);
}

// The statutory periods of the tests, in the process-wide list (loaded empty from a scripted
// store, then filled), added out of date order.
class StatutoryRates
{
public:
    StatutoryRates()
    {
        UseInvoicingFactory();
        // Drops whatever list an earlier test left behind, so that the GetList call below loads
        // anew through the scripted client, which has to be alive by then.
        ReleaseInterestRates();
        ScriptedClient client;
        // Answers every request with a column and no rows, which makes the loaded list empty.
        client.Reply = [](const TRequest&) {
            return QByteArray(R"(<result><columns><column symbol="2051" alias="id"/></columns>)"
                              R"(</result>)");
        };
        Rates = dynamic_cast<TInterestRatesList*>(InterestRates().GetList());
        // Only the first element names std::pair; the braces after it take their type from it. The
        // order is deliberately not by date, because the computation has to sort the periods
        // itself.
        for (const auto& [first, rate] : {std::pair{Day(2025, 1, 1), 0.1025},
                                          {Day(2023, 12, 21), 0.1125},
                                          {Day(2024, 7, 1), 0.1150}}) {
            TInterestRate* period = Rates->CreateItem();
            period->FirstDay().SetValue(first);
            period->Rate().SetValue(rate);
        }
    }
    // Releases the process-wide list so that these rates do not reach the next test. Rates points
    // into that list and must not be used after this.
    ~StatutoryRates() { ReleaseInterestRates(); }
    TInterestRatesList* Rates = nullptr;
};

// Interest at a yearly rate: pieces cut at year ends, each truncated at four decimals over a
// 365-day year, the sum rounded to 2 decimals (figures from Python's decimal).
struct InterestCase
{
    // The principal still owed, without any part already paid.
    double Amount;
    double Rate;
    // Both days are charged, so equal dates mean one day of interest: 999.99 × 0.0925 / 365 =
    // 0.2534, giving 0.25. A First after Last means no day at all and zero interest.
    TDateTime First, Last;
    double Interest;
};
// The first row shows the cut at the year end: one day of 2024 gives 0.2739 and two days of 2025
// give 0.5479, together 0.8218, rounded to 0.82. The second shows that a leap year is still
// divided by 365: 366 days at 10% on 1000 give 100.27, not 100.00.
const InterestCase kInterestCases[] = {
    {1000, 0.10, Day(2024, 12, 31), Day(2025, 1, 2), 0.82},
    {1000, 0.10, Day(2024, 1, 1), Day(2024, 12, 31), 100.27},
    {12345.67, 0.1125, Day(2023, 11, 15), Day(2025, 2, 10), 1727.55},
    {999.99, 0.0925, Day(2025, 3, 1), Day(2025, 3, 1), 0.25},
    {500, 0.08, Day(2025, 3, 2), Day(2025, 3, 1), 0},
    {250000, 0.1575, Day(2019, 12, 15), Day(2021, 1, 14), 42827.05},
};

// A reminder of a chosen document type in currency 1. The type decides about interest: in these
// tests 15 charges it and 14 does not.
struct ReminderFixture
{
    explicit ReminderFixture(std::uint32_t type)
    {
        UseInvoicingFactory();
        Reminder.Header()->DocumentType().SetValue(type);
        Reminder.Header()->BaseCurrency().SetValue(1);
    }
    // Appends a line and returns it, already in the reminder's list, so that a test can go on
    // setting its fields. The amount is the full one; what is pending is the amount less the paid
    // part.
    TReminderRecord& Add(double amount, TDateTime maturity, double paid = 0)
    {
        TReminderRecord& line = *Reminder.GetRecords()->CreateItem();
        line.InvoiceNumber().SetAsString(u"FV/1"_s);
        line.Amount().SetValue(Pln(amount));
        line.Paid().SetValue(Pln(paid));
        line.Maturity().SetValue(maturity);
        return line;
    }
    TReminder Reminder;
};

} // namespace

TEST(Interest, AtAYearlyRateOnDemandsAndNotes)
{
    for (const InterestCase& c : kInterestCases) {
        SCOPED_TRACE(testing::Message() << c.Amount << " " << c.Rate);
        // Mode 1 takes the rate from the document's settings and mode 2 from the line itself. The
        // place that should be ignored holds 0.5, so reading the wrong one gives a visibly
        // different amount.
        for (const std::uint32_t mode : {1u, 2u}) {
            ReminderFixture demand(15);
            // A demand charges interest up to its issue date, whereas the note below charges up to
            // the payment date of the line.
            demand.Reminder.Header()->IssueDate().SetValue(c.Last);
            demand.Reminder.VindicationData()->InterestMode().SetValue(mode);
            demand.Reminder.VindicationData()->Rate().SetValue(mode == 1 ? c.Rate : 0.5);
            // Adding 10 to the amount and paying 10 leaves the amount of the case, which proves
            // that interest is counted on the pending part. Maturity is the day before First
            // because interest starts on the day after maturity.
            TReminderRecord& line = demand.Add(c.Amount + 10, c.First - 1, 10);
            line.Rate().SetValue(mode == 1 ? 0.5 : c.Rate);
            EXPECT_EQ(line.GetInterestAmount(), Pln(c.Interest)) << mode;

            TInterestNote note;
            note.VindicationData()->InterestMode().SetValue(mode);
            note.VindicationData()->Rate().SetValue(mode == 1 ? c.Rate : 0.5);
            TInterestNoteRecord& charged = *note.GetRecords()->CreateItem();
            charged.Amount().SetValue(Pln(c.Amount));
            charged.Maturity().SetValue(c.First - 1);
            charged.PaymentDate().SetValue(c.Last);
            charged.Rate().SetValue(mode == 1 ? 0.5 : c.Rate);
            EXPECT_EQ(charged.GetInterestAmount(), Pln(c.Interest)) << mode;
        }
    }
}

// Runs the same figures through the list directly and through a demand, which finds the rates in
// the process-wide list that the rates object below fills.
TEST(Interest, AtStatutoryRates)
{
    struct Case
    {
        double Amount;
        TDateTime First, Last;
        double Interest;
    };
    // Each period's piece rounded, then added (figures from Python's decimal).
    const Case cases[] = {
        {1000, Day(2024, 6, 1), Day(2025, 1, 31), 75.93},
        {5000, Day(2023, 1, 1), Day(2023, 12, 31), 16.95},
        {5000, Day(2023, 12, 1), Day(2024, 1, 10), 32.36},
        {77.77, Day(2024, 7, 1), Day(2024, 7, 1), 0.02},
        {1000, Day(2024, 12, 31), Day(2025, 1, 2), 0.88},
        {1000, Day(2022, 1, 1), Day(2022, 12, 31), 0},
    };
    // Has to outlive the loop, since its destructor releases the list that the demands read.
    StatutoryRates rates;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Amount << " " << c.First);
        EXPECT_EQ(rates.Rates->ComputeInterest(Pln(c.Amount), c.First, c.Last), Pln(c.Interest));
        ReminderFixture demand(15);
        demand.Reminder.Header()->IssueDate().SetValue(c.Last);
        // The mode is not set here: a new demand starts with 3, the statutory rates, and the next
        // expectation depends on that.
        EXPECT_EQ(demand.Reminder.VindicationData()->InterestMode().GetValue(), 3u);
        EXPECT_EQ(demand.Add(c.Amount, c.First - 1).GetInterestAmount(), Pln(c.Interest));
    }
    // Sorted by the computation; each period ends the day before the next, the last in 2100.
    EXPECT_EQ(rates.Rates->GetItem(0)->FirstDay().GetValue(), Day(2023, 12, 21));
    EXPECT_EQ(rates.Rates->GetItem(0)->GetEndDate(), Day(2024, 6, 30));
    EXPECT_EQ(rates.Rates->GetItem(2)->GetEndDate(), Day(2100, 1, 1));
    // The end of a period follows from its neighbour in the list, so a period outside a list has
    // none and returns 0.
    TInterestRate loose;
    EXPECT_EQ(loose.GetEndDate(), 0.0);
}

// Uses one late line, one due on the issue date and one deleted, so that each total shows which
// lines it counts.
TEST(Reminder, DelayOverdueAndTotals)
{
    ReminderFixture demand(15);
    TReminder& reminder = demand.Reminder;
    reminder.Header()->IssueDate().SetValue(Day(2025, 1, 2));
    reminder.VindicationData()->InterestMode().SetValue(1);
    reminder.VindicationData()->Rate().SetValue(0.10);
    // The time of day in the maturity must not shorten the delay: from 30 December at 18:00 to 2
    // January is 2.25 days, but 3 calendar days are expected.
    TReminderRecord& late = demand.Add(1200, Day(2024, 12, 30) + 0.75, 200);
    TReminderRecord& due = demand.Add(300, Day(2025, 1, 2));
    TReminderRecord& gone = demand.Add(5000, Day(2020, 1, 1));
    // The deleted line stays in the list. It is large and years late, so any total that counted it
    // would be far off.
    gone.SetDeleted(true);
    EXPECT_EQ(late.GetDelay(), 3);
    EXPECT_EQ(late.GetPendingAmount(), Pln(1000));
    EXPECT_EQ(late.GetOverdueAmount(), Pln(1000));
    EXPECT_EQ(late.GetInterestAmount(), Pln(0.82));
    // Due on the reminder's day: no delay, nothing overdue, interest for no day.
    EXPECT_EQ(due.GetDelay(), 0);
    // The 300 is pending but not overdue, which is why the pending total below is 1300 while the
    // overdue total is 1000.
    EXPECT_EQ(due.GetOverdueAmount(), Currency());
    EXPECT_EQ(due.GetInterestAmount(), Currency());
    const TReminderRecordsList& lines = *reminder.GetRecords();
    EXPECT_EQ(lines.GetPaidAmount(), Pln(200));
    EXPECT_EQ(lines.GetPendingAmount(), Pln(1300));
    EXPECT_EQ(lines.GetOverdueAmount(), Pln(1000));
    EXPECT_EQ(lines.GetInterestAmount(), Pln(0.82));
    // The total to pay is the overdue amount plus interest, 1000 + 0.82. The 300 that is not yet
    // late stays out of it.
    EXPECT_EQ(lines.GetTotalAmount(), Pln(1000.82));
    // A payment reminder charges no interest.
    reminder.Header()->DocumentType().SetValue(14);
    EXPECT_EQ(late.GetInterestAmount(), Currency());
    EXPECT_EQ(lines.GetTotalAmount(), Pln(1000));
    // Outside a reminder a line has no delay and no interest.
    TReminderRecord loose;
    loose.Maturity().SetValue(Day(2000, 1, 1));
    EXPECT_EQ(loose.GetDelay(), 0);
    EXPECT_EQ(loose.GetInterestAmount(), Currency());
}

// Days late between two days of the calendar; a stored value that is no day (out of years 1 to
// 9999, or not a number) makes nothing late instead of a count that overflows.
TEST(Reminder, DaysLateOnlyBetweenDaysOfTheCalendar)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double infinity = std::numeric_limits<double>::infinity();
    const struct
    {
        TDateTime Maturity, Paid;
        int Days;
    } cases[] = {
        {Day(2024, 12, 30) + 0.75, Day(2025, 1, 2), 3},
        {Day(2025, 1, 2), Day(2024, 12, 30), 0},
        {EncodeDate(1, 1, 1), EncodeDate(9999, 12, 31), 3652058},
        {0, 2.97116e9, 0},
        {-3e9, Day(2025, 1, 2), 0},
        {EncodeDate(1, 1, 1) - 1, Day(2025, 1, 2), 0},
        {Day(2025, 1, 2), EncodeDate(9999, 12, 31) + 1, 0},
        {nan, Day(2025, 1, 2), 0},
        {Day(2025, 1, 2), infinity, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DaysLate(c.Maturity, c.Paid), c.Days) << c.Maturity << " " << c.Paid;

    // The same guard seen through a line: the issue date is the end of the delay, so an impossible
    // one gives 0 days.
    ReminderFixture demand(15);
    demand.Reminder.Header()->IssueDate().SetValue(2.97116e9);
    EXPECT_EQ(demand.Add(1200, Day(2024, 12, 30)).GetDelay(), 0);
}

// Spoils one field per row and expects exactly its bit: 0x01 for the document number, 0x08 for the
// issuer's tax id, 0x10 for the recipient's country and 0x80 for a line's invoice number. Text
// made only of spaces counts as missing.
TEST(Reminder, MissingDataAndLinks)
{
    struct Case
    {
        const char16_t* Number;
        const char16_t* TaxId;
        std::uint32_t Country;
        const char16_t* LineNumber;
        std::uint32_t Flags;
    };
    const Case cases[] = {
        {u"W/1", u"123", 616, u"FV/1", 0},  {u"", u"123", 616, u"FV/1", 0x01},
        {u"W/1", u" ", 616, u"FV/1", 0x08}, {u"W/1", u"123", 0, u"FV/1", 0x10},
        {u"W/1", u"123", 616, u"  ", 0x80},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << &c - cases);
        // Reminders and interest notes must report the same flags, so both are filled and asked
        // through their common base class.
        for (const bool note : {false, true}) {
            ReminderFixture r(14);
            TInterestNote n;
            // The cast gives both branches a common type; without it the conditional would have
            // two different document classes and would not compile.
            TVindicationDocument& document =
                note ? static_cast<TVindicationDocument&>(n) : r.Reminder;
            document.Header()->Number().SetAsString(QString::fromUtf16(c.Number));
            document.GetIssuer()->Name().SetAsString(u"Firma"_s);
            document.GetIssuer()->Address().SetAsString(u"Rynek 1"_s);
            document.GetIssuer()->TaxId().SetAsString(QString::fromUtf16(c.TaxId));
            // The recipient's tax id is left unset in every row, and the complete first row still
            // expects no flag.
            document.GetRecipient()->Name().SetAsString(u"Dłużnik"_s);
            document.GetRecipient()->Address().SetAsString(u"Polna 2"_s);
            document.GetRecipient()->Country().SetValue(c.Country);
            if (note)
                n.GetRecords()->CreateItem()->InvoiceNumber().SetAsString(
                    QString::fromUtf16(c.LineNumber));
            else
                r.Add(1, Day(2025, 1, 1))
                    .InvoiceNumber()
                    .SetAsString(QString::fromUtf16(c.LineNumber));
            EXPECT_EQ(document.GetMissingDataFlags(), c.Flags) << note;
            EXPECT_FALSE(document.HasLinkedRecords());
        }
    }
    ReminderFixture r(14);
    TReminderRecord& line = r.Add(1, Day(2025, 1, 1));
    // An invoice id is not enough for a link; the line needs the invoice type as well.
    line.InvoiceId().SetValue(5);
    EXPECT_FALSE(r.Reminder.HasLinkedRecords());
    line.InvoiceType().SetValue(1);
    EXPECT_TRUE(r.Reminder.HasLinkedRecords());
}

// A reminder line filled from an invoice in the reminder's currency, or recalculated into it.
TEST(Reminder, FilledFromAnInvoice)
{
    struct Case
    {
        std::uint32_t InvoiceCurrency;
        bool Recalculated;
        std::uint32_t SecondCurrency;
        bool Filled;
        double Amount, Paid;
    };
    // Gross 1230.00 (2 × 615.00), 200.00 paid; EUR at 4.30 per 1.
    const Case cases[] = {
        {1, false, 0, true, 1230, 200},
        {2, true, 1, true, 5289, 860},
        {2, false, 1, false, 0, 0},
        {2, true, 3, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << &c - cases);
        InvoiceFixture invoice(kGrossMode);
        invoice.Invoice().SetId(44);
        invoice.Header().Number().SetAsString(u"FV/44"_s);
        invoice.Header().IssueDate().SetValue(Day(2025, 2, 1));
        invoice.Header().BaseCurrency().SetValue(c.InvoiceCurrency);
        invoice.Header().Recalculate().SetValue(c.Recalculated);
        invoice.Header().RecalcCurrency().SetValue(c.SecondCurrency);
        invoice.Header().ExchangeRate().SetValue(4.3);
        invoice.Add({615, TProduct::kGrossGiven, 23, 2});
        TPayment* payment = invoice.Invoice().GetInvoicePayments()->CreateItem();
        payment->Amount().SetValue(Pln(200));
        // Payment 14 days after the issue date of 1 February gives the maturity of 15 February
        // expected below.
        TPaymentTerms& terms = *invoice.Invoice().GetPaymentTerms();
        terms.PaymentMode().SetValue(1);
        terms.Rule().SetValue(TPaymentTerms::kDays);
        terms.Count().SetValue(14);

        ReminderFixture reminder(15);
        reminder.Reminder.VindicationData()->Rate().SetValue(0.115);
        TReminderRecord& line = *reminder.Reminder.GetRecords()->CreateItem();
        line.FillFromInvoice(invoice.Invoice(), reminder.Reminder);
        EXPECT_EQ(line.IsLinked(), c.Filled);
        // A refused invoice must leave the line untouched: not even the rate is copied, although
        // the reminder has 0.115 set.
        if (!c.Filled) {
            EXPECT_TRUE(line.InvoiceNumber().IsEmpty());
            EXPECT_EQ(line.Rate().GetValue(), 0.0);
            continue;
        }
        EXPECT_EQ(line.InvoiceNumber().GetAsString(), u"FV/44"_s);
        EXPECT_EQ(line.InvoiceType().GetValue(), 1u);
        EXPECT_EQ(line.InvoiceDate().GetValue(), Day(2025, 2, 1));
        EXPECT_EQ(line.Maturity().GetValue(), Day(2025, 2, 15));
        EXPECT_EQ(line.Amount().GetValue(), Pln(c.Amount));
        EXPECT_EQ(line.Paid().GetValue(), Pln(c.Paid));
        EXPECT_EQ(line.Rate().GetValue(), 0.115);
    }
}

// An interest note gets one line for each payment made after maturity, in the order of the
// payments.
TEST(InterestNote, LinesForLatePayments)
{
    struct Case
    {
        bool Store;
        std::vector<std::pair<int, double>> Payments; // days after maturity, amount
        std::vector<std::pair<int, double>> Lines;    // delay, amount
    };
    // In the third row the early payment and the one of zero are skipped, and the rest keep their
    // order, unsorted by delay. An invoice paid on time adds no line. Without stored payment
    // information, or without payments, a single line with no delay and a zero amount is added
    // instead, and any payments present are ignored.
    const Case cases[] = {
        {true, {{0, 100}}, {}},
        {true, {{1, 100}}, {{1, 100}}},
        {true, {{-3, 50}, {10, 300}, {2, 0}, {5, 100}, {40, 20}}, {{10, 300}, {5, 100}, {40, 20}}},
        {false, {{10, 300}}, {{0, 0}}},
        {true, {}, {{0, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << &c - cases);
        InvoiceFixture invoice(kGrossMode);
        invoice.Invoice().SetId(8);
        invoice.Header().Number().SetAsString(u"FV/8"_s);
        // No payment terms are set, so the invoice matures on its issue date and the days of a
        // case count from there.
        invoice.Header().IssueDate().SetValue(Day(2025, 3, 1));
        invoice.Data().StorePaymentInformation().SetValue(c.Store);
        for (const auto& [days, amount] : c.Payments) {
            TPayment* payment = invoice.Invoice().GetInvoicePayments()->CreateItem();
            payment->DatePaid().SetValue(Day(2025, 3, 1) + days);
            payment->Amount().SetValue(Pln(amount));
        }
        TInterestNote note;
        note.Header()->BaseCurrency().SetValue(1);
        note.VindicationData()->Rate().SetValue(0.1);
        note.GetRecords()->AddForInvoice(invoice.Invoice());
        const auto lines = note.GetRecords()->LiveRecords();
        // Stops the test on a mismatch, because the loop below indexes both lists by the same
        // position.
        ASSERT_EQ(lines.size(), c.Lines.size());
        for (std::size_t i = 0; i < lines.size(); ++i) {
            EXPECT_EQ(lines[i]->GetDelay(), c.Lines[i].first);
            EXPECT_EQ(lines[i]->Amount().GetValue(), Pln(c.Lines[i].second));
            EXPECT_EQ(lines[i]->Maturity().GetValue(), Day(2025, 3, 1));
            EXPECT_EQ(lines[i]->InvoiceNumber().GetAsString(), u"FV/8"_s);
            EXPECT_EQ(lines[i]->Rate().GetValue(), 0.1);
            EXPECT_TRUE(lines[i]->Inserted());
            EXPECT_TRUE(lines[i]->IsLinked());
        }
    }
}

TEST(InterestNote, ForeignInvoicesAndPayments)
{
    UseInvoicingFactory();
    InvoiceFixture invoice(kGrossMode);
    invoice.Invoice().SetId(9);
    invoice.Header().IssueDate().SetValue(Day(2025, 3, 1));
    invoice.Header().BaseCurrency().SetValue(2);
    invoice.Header().ExchangeRate().SetValue(4.2567);
    invoice.Header().Denominator().SetValue(1);
    invoice.Data().StorePaymentInformation().SetValue(true);
    TPayment* payment = invoice.Invoice().GetInvoicePayments()->CreateItem();
    payment->DatePaid().SetValue(invoice.Header().IssueDate().GetValue() + 30);
    // Pln only makes the number here; the payment is in the invoice's currency 2 and is converted
    // when the line is made.
    payment->Amount().SetValue(Pln(99.99));
    TInterestNote note;
    note.Header()->BaseCurrency().SetValue(1);
    note.GetRecords()->AddForInvoice(invoice.Invoice());
    // The invoice is in another currency and is not recalculated, so nothing is added. The list
    // has to be empty here because the next call adds to the same one.
    EXPECT_EQ(note.GetRecords()->GetCount(), 0);
    invoice.Header().Recalculate().SetValue(true);
    invoice.Header().RecalcCurrency().SetValue(1);
    note.GetRecords()->AddForInvoice(invoice.Invoice());
    ASSERT_EQ(note.GetRecords()->GetCount(), 1);
    // 99.99 × 4.2567 = 425.627...
    EXPECT_EQ(note.GetRecords()->GetItem(0)->Amount().GetValue(), Pln(425.63));

    // The note's own payments count against its interest.
    note.VindicationData()->InterestMode().SetValue(1);
    // A yearly rate of 0.365 is 0.001 a day, so 30 days on 425.63 give 12.7689, rounded to 12.77.
    // Paying 2.77 then leaves exactly 10.
    note.VindicationData()->Rate().SetValue(0.365);
    const Currency interest = note.GetRecords()->GetInterestAmount();
    EXPECT_EQ(interest, Pln(12.77));
    TPayment* paid = note.GetPayments()->CreateItem();
    paid->Amount().SetValue(Pln(2.77));
    EXPECT_EQ(note.GetPayments()->GetRemainingAmount(), Pln(10));
    EXPECT_EQ(note.GetPayments()->GetDocument(), &note);
}

// A note made with the last argument true has its header and settings but no list of records, and
// its document type stays 0 where an ordinary note gets 16. Code that receives such a note must
// check the records for null.
TEST(InterestNote, BareKeepsItsHeaderAndSettings)
{
    UseInvoicingFactory();
    TInterestNote bare(nullptr, 0, true);
    ASSERT_NE(bare.Header(), nullptr);
    ASSERT_NE(bare.VindicationData(), nullptr);
    EXPECT_EQ(bare.GetRecords(), nullptr);
    EXPECT_EQ(bare.Header()->DocumentType().GetValue(), 0u);
    TInterestNote note;
    EXPECT_EQ(note.Header()->DocumentType().GetValue(), 16u);
    EXPECT_NE(note.GetPaymentTerms(), nullptr);
}

TEST(AppointedDate, ComputedDates)
{
    struct Case
    {
        std::uint32_t Unit;
        int Count;
        TDateTime Base;
        TDateTime Date;
    };
    // Unit 0 returns the base and ignores the count. Units 1 and 2 add days and weeks, and unit 1
    // shows the time of day being kept. Unit 3 adds months, drops the time even for a count of 0,
    // and falls back to the last day of a shorter month: 31 January plus one month is 28 February,
    // or 29 in 2024. An unknown unit gives 0.
    const Case cases[] = {
        {0, 5, Day(2025, 1, 31) + 0.5, Day(2025, 1, 31) + 0.5},
        {1, 10, Day(2025, 1, 31) + 0.5, Day(2025, 2, 10) + 0.5},
        {2, 3, Day(2025, 12, 20), Day(2026, 1, 10)},
        {3, 1, Day(2025, 1, 31) + 0.5, Day(2025, 2, 28)},
        {3, 1, Day(2024, 1, 31), Day(2024, 2, 29)},
        {3, 13, Day(2025, 3, 15), Day(2026, 4, 15)},
        {3, 0, Day(2025, 3, 15) + 0.25, Day(2025, 3, 15)},
        {3, -1, Day(2025, 3, 31), Day(2025, 2, 28)},
        {3, -14, Day(2025, 3, 31), Day(2024, 1, 31)},
        {4, 1, Day(2025, 3, 31), 0},
    };
    UseInvoicingFactory();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Unit << " " << c.Count);
        TAppointedDate appointed;
        appointed.Unit().SetValue(c.Unit);
        appointed.Count().SetValue(c.Count);
        EXPECT_EQ(appointed.ComputeDate(c.Base), c.Date);
    }
}

// Loads four small document languages before each test. Polish, English and German have words for
// payment periods; the Dutch code has none, so its texts fall back to a date.
class AppointedDateTexts : public testing::Test
{
protected:
    static constexpr int kPolish = 0;
    static constexpr int kEnglish = 1;
    static constexpr int kGerman = 2;
    static constexpr int kDutch = 5;

    void SetUp() override
    {
        UseInvoicingFactory();
        const std::map<int, QByteArray> languages = {
            {1, "[HEAD]\nSymbol=PL\nName=Polski\n[PAYMENTS]\nPaymentDateToWords=PL\n"},
            {2, "[HEAD]\nSymbol=EN\nName=English\n[PAYMENTS]\nPaymentDateToWords=EN\n"},
            {3, "[HEAD]\nSymbol=DE\nName=Deutsch\n[PAYMENTS]\nPaymentDateToWords=De\n"},
            {6, "[HEAD]\nSymbol=NL\nName=Nederlands\n[NUMBERS]\nDateFormat=dd-mm-yyyy\n"
                "[PAYMENTS]\nPaymentDateToWords=NL\n"},
        };
        // Pairs each language constant with the key of its definition above, for example kDutch,
        // 5, with 6.
        LoadTestDocLanguages(languages, {{kPolish, 1}, {kEnglish, 2}, {kGerman, 3}, {kDutch, 6}});
    }
    // Runs even after a failed assertion, so the languages do not stay loaded for later tests.
    void TearDown() override { UnloadTestLanguages(); }
};

TEST_F(AppointedDateTexts, WordsOfTheLanguage)
{
    struct Case
    {
        int Language;
        std::uint32_t Unit;
        int Count;
        const char16_t* Text;
    };
    // Polish needs three forms, as in 1 tydzień, 3 tygodnie and 5 tygodni, where English and
    // German get by with two.
    const Case cases[] = {
        {kPolish, 1, 1, u"1 dzień"},    {kPolish, 1, 3, u"3 dni"},
        {kPolish, 2, 1, u"1 tydzień"},  {kPolish, 2, 3, u"3 tygodnie"},
        {kPolish, 2, 5, u"5 tygodni"},  {kPolish, 2, 22, u"22 tygodni"},
        {kPolish, 3, 4, u"4 miesiące"}, {kPolish, 3, 12, u"12 miesięcy"},
        {kEnglish, 1, 1, u"1 day"},     {kEnglish, 1, 2, u"2 days"},
        {kEnglish, 2, 7, u"7 weeks"},   {kEnglish, 3, 1, u"1 month"},
        {kGerman, 1, 2, u"2 Tage"},     {kGerman, 2, 1, u"1 Woche"},
        {kGerman, 3, 6, u"6 Monate"},   {kEnglish, 1, -2, u"-2 day"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.Text).toStdString());
        // The words follow the active document language, so it has to be set before the text is
        // asked for.
        ActivateDocLang(c.Language);
        TAppointedDate appointed;
        appointed.Unit().SetValue(c.Unit);
        appointed.Count().SetValue(c.Count);
        QString text;
        appointed.GetDateText(text, Day(2025, 1, 31), false);
        EXPECT_EQ(text, QString::fromUtf16(c.Text));
    }
}

TEST_F(AppointedDateTexts, DatesWhereNoWordsApply)
{
    TAppointedDate appointed;
    appointed.Unit().SetValue(TAppointedDate::kDays);
    appointed.Count().SetValue(3);
    QString text;
    ActivateDocLang(kDutch);
    appointed.GetDateText(text, Day(2025, 1, 31), false);
    // The expected text is made while the same language is active, so both sides use its date
    // format. Three days after 31 January is 3 February.
    EXPECT_EQ(text, DateToText(Day(2025, 2, 3), false));
    EXPECT_FALSE(text.contains(u"3 "_s));
    ActivateDocLang(kPolish);
    // With true as the last argument the date is written even though Polish has words for the
    // period.
    appointed.GetDateText(text, Day(2025, 1, 31), true);
    EXPECT_EQ(text, DateToText(Day(2025, 2, 3), false));
    appointed.Unit().SetValue(TAppointedDate::kDate);
    // The text still holds the date from the call above, so this also proves that a date of 0
    // clears it.
    appointed.GetDateText(text, 0, false);
    EXPECT_TRUE(text.isEmpty());
}
