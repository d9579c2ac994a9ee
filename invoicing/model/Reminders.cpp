/*
 * Reminders list unpaid invoices and work out, for each line, what is pending, how late it is and
 * what interest it bears. A line is filled from an invoice in the reminder's currency, then
 * derives its figures on demand by climbing to the owning reminder for the issue date and interest
 * settings. The list sums these figures over its live lines, and the reminder reports missing data
 * from them. Lateness is measured against the reminder's issue date, not the current day. The
 * payment deadline is kept as a unit and a count, and turned into a date or words when asked.
 */
#include "Reminders.h"

#include "Customer.h"
#include "DateUtils.h"
#include "DocumentTables.h"
#include "GuiLingo.h"
#include "InterestRates.h"
#include "InvoicingHelpers.h"
#include "Payments.h"

#include <QDate>

#include <algorithm>
#include <cmath>

namespace {

// The words of a count of units in one language: for a count of 1, for the counts from 2 to 4
// and for the rest; English has the plural for every count above 1 and the singular below.
struct UnitWords
{
    const char16_t* One;
    const char16_t* Few;
    const char16_t* Many;
};
struct LanguageWords
{
    const char* Code;
    UnitWords Units[3];
    bool SingularUpToOne = false;

    const char16_t* For(std::uint32_t unit, int n) const
    {
        // The unit must be 1 to 3, as the table has no entry for kDate (0); GetDateText filters
        // the others out before calling.
        const UnitWords& w = Units[unit - 1];
        if (SingularUpToOne)
            return n > 1 ? w.Many : w.One;
        // In Polish, 3 weeks take the second form, "tygodnie", and 5 weeks the third, "tygodni".
        return n == 1 ? w.One : n < 5 ? w.Few : w.Many;
    }
};
// Each word starts with a space because it is appended straight to the number. Codes are in lower
// case to match the lowered language name they are compared with.
constexpr LanguageWords kDeadlineWords[] = {
    {"pl",
     {{u" dzień", u" dni", u" dni"},
      {u" tydzień", u" tygodnie", u" tygodni"},
      {u" miesiąc", u" miesiące", u" miesięcy"}}},
    {"en",
     {{u" day", u" days", u" days"},
      {u" week", u" weeks", u" weeks"},
      {u" month", u" months", u" months"}},
     true},
    {"de",
     {{u" Tag", u" Tage", u" Tage"},
      {u" Woche", u" Wochen", u" Wochen"},
      {u" Monat", u" Monate", u" Monate"}}},
};

} // namespace

// Interest settings

const FvClassDecl& TVindicationDocumentData::Decl()
{
    static constexpr FvClassDecl kDecl{kClassId, kProperties, {}};
    return kDecl;
}

// Statutory mode ignores both rates. Any mode other than kDocumentRate and kStatutoryRates, 0 and
// 2 included, falls to the line's rate.
Currency TVindicationDocumentData::InterestOf(Currency amount, double lineRate, TDateTime first,
                                              TDateTime last) const
{
    const std::uint32_t mode = InterestMode().GetValue();
    if (mode == kStatutoryRates)
        return GetInterest(amount, first, last);
    const double rate = mode == kDocumentRate ? Rate().GetValue() : lineRate;
    return CalcInterestForPeriod(amount, rate, first, last);
}

TVindicationDocumentData* TVindicationDocument::VindicationData() const
{
    return Owned<TVindicationDocumentData>(1);
}

std::uint32_t NoteMissingDataFlags(const TBasicDocument& document, bool linesComplete)
{
    // The qualified call bypasses virtual dispatch on purpose: TReminder::GetMissingDataFlags
    // calls this function, so a virtual call would come back here without end.
    std::uint32_t flags = document.TBasicDocument::GetMissingDataFlags();
    // A document without an issuer object raises no issuer flag; the same holds for the recipient
    // below.
    if (const TCustomer* issuer = document.GetIssuer();
        issuer &&
        (issuer->Name().IsBlank() || issuer->Address().IsBlank() || issuer->TaxId().IsBlank()))
        flags |= TVindicationDocument::kIssuerMissing;
    if (const TCustomer* recipient = document.GetRecipient();
        recipient && !recipient->HasNameAddressAndCountry())
        flags |= TVindicationDocument::kRecipientMissing;
    if (!linesComplete)
        flags |= TVindicationDocument::kLinesWithoutNumber;
    return flags;
}

int DaysLate(TDateTime maturity, TDateTime paid)
{
    // 0001-01-01 and 9999-12-31: any two days between lie less than 3.7 million days apart. A
    // stored value outside (or not a number) is no day, and nothing is late against it.
    constexpr double kFirstDay = -693593;
    constexpr double kLastDay = 2958465;
    const auto isDay = [](TDateTime value) {
        return std::floor(value) >= kFirstDay && std::floor(value) <= kLastDay;
    };
    // Must come before the subtraction: it keeps the difference within int, as converting a larger
    // double or a NaN would be undefined.
    if (!isDay(maturity) || !isDay(paid))
        return 0;
    // Both sides are floored first, so only calendar days count: 45000.9 to 45003.1 gives 3,
    // although barely more than two full days have passed.
    const double days = std::floor(paid) - std::floor(maturity);
    return days > 0 ? int(days) : 0;
}

InvoiceCurrency InvoiceCurrencyFor(const TBasicInvoice& invoice, const TBasicDocument& document)
{
    const TBasicDocumentData* from = invoice.Header();
    const TBasicDocumentData* to = document.Header();
    if (!from || !to)
        return {};
    // A match on the base currency wins, so the invoice's original amounts are preferred to
    // recalculated ones whenever both would fit.
    if (from->BaseCurrency() == to->BaseCurrency().GetValue())
        return {true, false};
    if (from->Recalculate().GetValue() && from->RecalcCurrency() == to->BaseCurrency().GetValue())
        return {true, true};
    return {};
}

Currency ConvertedAtInvoiceRate(Currency amount, const TBasicInvoice& invoice)
{
    const TBasicDocumentData* h = invoice.Header();
    // Without a header there is no rate, and the amount comes back unconverted.
    if (!h)
        return amount;
    return ProportionalAmount(amount, 2, h->ExchangeRate().GetValue(), h->Denominator().GetValue());
}

// Appointed dates

const FvClassDecl& TAppointedDate::Decl()
{
    static constexpr FvClassDecl kDecl{kClassId, kProperties, {}};
    return kDecl;
}

TDateTime TAppointedDate::ComputeDate(TDateTime base) const
{
    const int n = Count().GetValue();
    switch (Unit().GetValue()) {
    case kDate:
        return base;
    case kDays:
        return base + n;
    case kWeeks:
        return base + 7.0 * n;
    case kMonths: {
        // Counting months from 0 makes year changes plain division. 31 January 2023 plus 1 gives
        // 24277, so year 2023 and month 2, and the day drops from 31 to 28. 15 March 2024 minus 4
        // gives 24286, so 15 November 2023.
        const DateParts d = DecodeDate(base);
        // Whole months from year 0, so a negative count steps back across years the same way.
        const int months = d.Year * 12 + (d.Month - 1) + n;
        const int year = months / 12;
        const int month = months % 12 + 1;
        int day = d.Day;
        while (day > 1 && !QDate::isValid(year, month, day))
            --day;
        // The day loop stops at 1, so a year QDate does not accept ends here still invalid and
        // yields 0.
        return QDate::isValid(year, month, day) ? EncodeDate(year, month, day) : 0.0;
    }
    default:
        return 0;
    }
}

void TAppointedDate::GetDateText(QString& result, TDateTime base, bool dateOnly) const
{
    const QByteArray language = GTL_LngStr("PAYMENTS", "PaymentDateToWords").toLower();
    const LanguageWords* words = nullptr;
    for (const LanguageWords& w : kDeadlineWords)
        if (language == w.Code)
            words = &w;
    const std::uint32_t unit = Unit().GetValue();
    // Besides plain date requests, this catches a language missing from the table and units
    // without words, which keeps the index in For() within range.
    if (unit == kDate || unit > kMonths || dateOnly || !words) {
        result = DateToText(ComputeDate(base), false);
        return;
    }
    const int n = Count().GetValue();
    result = QString::number(n) + QString::fromUtf16(words->For(unit, n));
}

// Reminder lines

const FvClassDecl& TReminderRecord::Decl()
{
    static constexpr FvClassDecl kDecl{kClassId, kProperties, {}};
    return kDecl;
}

TReminder* TReminderRecord::GetReminder() const
{
    // Three levels up: the records list, the reminder data, the reminder. The cast gives null when
    // something else stands there, and callers test for that.
    return dynamic_cast<TReminder*>(TBasicDocument::Above(this, 3));
}

Currency TReminderRecord::GetPendingAmount() const
{
    // Not clamped: an overpaid line has a negative pending amount and lowers the sums it enters.
    return Amount().GetValue() - Paid().GetValue();
}

Currency TReminderRecord::GetOverdueAmount() const
{
    // All or nothing: once the line is at least one day late, its whole pending amount is overdue.
    return GetDelay() > 0 ? GetPendingAmount() : Currency();
}

int TReminderRecord::GetDelay() const
{
    const TReminder* reminder = GetReminder();
    if (!reminder || !reminder->Header())
        return 0;
    return DaysLate(Maturity().GetValue(), reminder->Header()->IssueDate().GetValue());
}

Currency TReminderRecord::GetInterestAmount() const
{
    const TReminder* reminder = GetReminder();
    if (!reminder || !reminder->Header() || !reminder->VindicationData() ||
        reminder->Header()->DocumentType() == TReminder::kPaymentReminder)
        return {};
    // Interest starts the day after maturity and includes the issue date, which agrees with
    // GetDelay: maturity on 10 March and issue on 15 March charge the 11th to the 15th, 5 days.
    return reminder->VindicationData()->InterestOf(GetPendingAmount(), Rate().GetValue(),
                                                   std::floor(Maturity().GetValue()) + 1,
                                                   reminder->Header()->IssueDate().GetValue());
}

bool TReminderRecord::HasDocumentNumber() const
{
    return !InvoiceNumber().IsBlank();
}

bool TReminderRecord::IsLinked() const
{
    // Both the id and the type are needed; either one at 0 means the line is not linked.
    return InvoiceId().GetValue() != 0 && InvoiceType().GetValue() != 0;
}

void TReminderRecord::FillFromInvoice(const TBasicInvoice& invoice, const TReminder& reminder)
{
    const InvoiceCurrency currency = InvoiceCurrencyFor(invoice, reminder);
    const TBasicDocumentData* header = invoice.Header();
    // Returns before the first write, so a line for an unusable invoice keeps its previous values.
    if (!currency.Usable || !header)
        return;
    InvoiceId().SetValue(invoice.Id());
    InvoiceType().SetValue(header->DocumentType().GetValue());
    InvoiceNumber().SetAsString(header->Number().GetAsString());
    InvoiceDate().SetValue(header->IssueDate().GetValue());
    const Currency due =
        currency.Converted ? invoice.GetRecalcBalanceBase() : invoice.GetBalanceBase();
    Amount().SetValue(due);
    const TDateTime maturity = invoice.GetPaymentDate();
    // An invoice with no payment date (0) is treated as due on its issue date.
    Maturity().SetValue(maturity != 0 ? maturity : header->IssueDate().GetValue());
    const TInvoicePaymentsList* payments = invoice.GetInvoicePayments();
    Currency paid = payments ? payments->GetPaidAmount() : Currency();
    // Amount is already in the reminder's currency, so the payments must be converted too, or
    // GetPendingAmount would subtract one currency from another.
    if (currency.Converted)
        paid = ConvertedAtInvoiceRate(paid, invoice);
    Paid().SetValue(paid);
    // The document's rate becomes the line's own starting rate, which InterestOf uses in the
    // per-line mode.
    if (reminder.VindicationData())
        Rate().SetValue(reminder.VindicationData()->Rate().GetValue());
}

// The sums and checks below go through this filter, so deleted lines never count. The pointers
// still belong to the list and must not outlive it.
std::vector<TReminderRecord*> TReminderRecordsList::LiveRecords() const
{
    std::vector<TReminderRecord*> records;
    for (int i = 0; i < GetCount(); ++i)
        if (TReminderRecord* r = GetItem(i); r && !r->Deleted())
            records.push_back(r);
    return records;
}

Currency TReminderRecordsList::GetPaidAmount() const
{
    Currency sum;
    for (const TReminderRecord* r : LiveRecords())
        sum += r->Paid().GetValue();
    return sum;
}

Currency TReminderRecordsList::GetPendingAmount() const
{
    Currency sum;
    for (const TReminderRecord* r : LiveRecords())
        sum += r->GetPendingAmount();
    return sum;
}

Currency TReminderRecordsList::GetOverdueAmount() const
{
    Currency sum;
    for (const TReminderRecord* r : LiveRecords())
        sum += r->GetOverdueAmount();
    return sum;
}

Currency TReminderRecordsList::GetInterestAmount() const
{
    Currency sum;
    for (const TReminderRecord* r : LiveRecords())
        sum += r->GetInterestAmount();
    return sum;
}

Currency TReminderRecordsList::GetTotalAmount() const
{
    // Adds interest to the overdue part, not to the pending one: the principal of a line not yet
    // late is left out of the total.
    return GetInterestAmount() + GetOverdueAmount();
}

TReminder* TReminderRecordsList::GetReminder() const
{
    // One level fewer than from a line, since the search starts at the list itself.
    return dynamic_cast<TReminder*>(TBasicDocument::Above(this, 2));
}

bool TReminderRecordsList::AllHaveDocumentNumbers() const
{
    const auto records = LiveRecords();
    // True for an empty list, so a reminder without lines is not flagged for missing numbers.
    return std::all_of(records.begin(), records.end(),
                       [](const TReminderRecord* r) { return r->HasDocumentNumber(); });
}

bool TReminderRecordsList::AnyLinked() const
{
    const auto records = LiveRecords();
    return std::any_of(records.begin(), records.end(),
                       [](const TReminderRecord* r) { return r->IsLinked(); });
}

// Reminders

const FvClassDecl& TReminderData::Decl()
{
    // The order matters: AppointedDate() and Records() fetch these entries by position, 0 and 1.
    static constexpr FvOwnedDecl kOwned[] = {
        FvSubObject<TAppointedDate>(TAppointedDate::kClassId, 1252),
        FvList<TReminderRecordsList>(TReminderRecord::kClassId, 1230)};
    static constexpr FvClassDecl kDecl{kClassId, kProperties, kOwned};
    return kDecl;
}

TAppointedDate* TReminderData::AppointedDate() const
{
    return Owned<TAppointedDate>(0);
}

TReminderRecordsList* TReminderData::Records() const
{
    return Owned<TReminderRecordsList>(1);
}

const FvClassDecl& TReminder::Decl()
{
    static constexpr auto kOwned = FvJoin(
        kVindicationDocumentOwned, {FvSubObject<TReminderData>(TReminderData::kClassId, 1272)});
    static constexpr FvClassDecl kDecl{kClassId, kProperties, kOwned};
    return kDecl;
}

TReminder::TReminder(TBasicDataObject* owner, int linkColumn, bool bare, bool referential)
    : FvClass(owner, linkColumn, bare, referential)
{
    FixDocumentType();
}

TReminderRecordsList* TReminder::GetRecords() const
{
    // Position 2 follows the two entries of kVindicationDocumentOwned, the second of which
    // VindicationData() reads at 1.
    const TReminderData* data = Owned<TReminderData>(2);
    return data ? data->Records() : nullptr;
}

TAppointedDate* TReminder::GetAppointedDate() const
{
    const TReminderData* data = Owned<TReminderData>(2);
    return data ? data->AppointedDate() : nullptr;
}

bool TReminder::HasLinkedRecords() const
{
    return GetRecords() && GetRecords()->AnyLinked();
}

std::uint32_t TReminder::GetMissingDataFlags() const
{
    // A bare reminder has no list and passes as complete, so it never gets kLinesWithoutNumber.
    return NoteMissingDataFlags(*this, !GetRecords() || GetRecords()->AllHaveDocumentNumbers());
}
