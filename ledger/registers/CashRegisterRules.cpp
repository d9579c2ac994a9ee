/*
 * Holds the decisions of the cash registers apart from any window: which items a period shows,
 * which dates and accounts are proposed, and what is refused. The functions keep no state and work
 * only from their arguments. The checks return the message to show, and an empty text means that
 * the input is accepted.
 */
#include "CashRegisterRules.h"

#include "CashRegister.h"
#include "CodeLists.h"
#include "Customer.h"

#include "TextTrim.h"

#include <algorithm>

using namespace Qt::StringLiterals;
using namespace Lgdataspace;

namespace CashRegisterRules {

namespace {

TDateTime PeriodDate(const TCashRegisterItem& item, int periodKind)
{
    switch (periodKind) {
    case PaymentDue:
        return item.PaymentMaturity.GetValue();
    case LastPayment: {
        const TCashRegisterPayment* last =
            item.Payments ? item.Payments->GetLastPayment() : nullptr;
        // The 0.0 for an item without payments never reaches the period test, because ItemInPeriod
        // turns such items away first.
        return last ? last->PaymentDate.GetValue() : 0.0;
    }
    default:
        return item.IssueDate.GetValue();
    }
}

} // namespace

bool ItemInPeriod(const TCashRegisterItem& item, int periodKind, int period, int registerYear)
{
    // An unknown kind filters nothing, so every item is shown.
    if (periodKind < IssueDate || periodKind > LastPayment)
        return true;
    if (periodKind == LastPayment && (!item.Payments || !item.Payments->GetLastPayment()))
        return false;
    const DateParts date = DecodeDate(PeriodDate(item, periodKind));
    // Period 13 takes any year after the register's: for a 2025 register a date in January 2026
    // belongs here and not to period 1. Earlier years match no period, and neither does period 0.
    if (period > 12)
        return date.Year > registerYear;
    return date.Year == registerYear && date.Month == period;
}

// A past register opens on its last month and a future one on its first: with 2025 at hand, 2024
// gives 12 and 2026 gives 1.
int RegisterMonthAtHand(int registerYear, int yearAtHand, int monthAtHand)
{
    if (registerYear < yearAtHand)
        return 12;
    if (registerYear > yearAtHand)
        return 1;
    return std::clamp(monthAtHand, 1, 12);
}

// Today when it lies in the chosen month, otherwise the first of that month: on 15 May 2025,
// period 5 gives 15 May and period 3 gives 1 March. Period 13, or a month that cannot be encoded,
// falls back to today.
TDateTime NewItemDate(TDateTime today, int period, int registerYear)
{
    const DateParts now = DecodeDate(today);
    if (period > 12 || (now.Year == registerYear && now.Month == period))
        return DateOf(today);
    TDateTime date = 0;
    return TryEncodeDate(registerYear, period, 1, date) ? date : DateOf(today);
}

QString ItemTypeText(std::uint32_t type)
{
    switch (type) {
    case TCashRegisterItem::Revenue:
        return u"przychód"_s;
    case TCashRegisterItem::Cost:
        return u"koszt"_s;
    default:
        return {};
    }
}

QString DigitsAndLetters(const QString& text)
{
    QString result;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        // Only ASCII characters pass and their case is kept: "PL 123-45" becomes "PL12345".
        if ((u >= u'0' && u <= u'9') || (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z'))
            result += c;
    }
    return result;
}

bool ItemMatchesSearch(const TCashRegisterItem& item, const QString& phrase, int fieldId)
{
    // Stays empty for an unknown field, or a customer field on an item without a customer, and
    // then no typed phrase matches.
    QString text;
    if (fieldId == 202 && item.Customer)
        text = item.Customer->Name.GetValue();
    else if (fieldId == 204 && item.Customer)
        text = item.Customer->VatId.GetValue();
    else if (fieldId == 1233)
        text = item.SeqNo.GetValue();
    return text.toLower().contains(phrase.toLower());
}

QString CheckItem(const QString& seqNo, TDateTime issueDate, int registerYear)
{
    if (TrimControls(seqNo).isEmpty())
        return u"Należy podać numer kolejny dowodu księgowego (faktury) lub alternatywnie inny "
               u"jednoznacznie go identyfikujący krótki opis."_s;
    // A missing date is caught before the year test, which would otherwise report it as a wrong
    // year.
    if (issueDate == 0)
        return u"Należy podać datę wystawienia faktury."_s;
    if (DecodeDate(issueDate).Year != registerYear)
        return u"W tej ewidencji powinny znajdować się wyłącznie dowody księgowe (faktury) "
               u"wystawione w roku "_s +
               QString::number(registerYear) +
               u". Terminy płatności oraz daty faktycznych wpłat mogą być późniejsze."_s;
    return {};
}

FullPayment FullPaymentOf(const TCashRegisterItem& item)
{
    FullPayment result;
    // Without a payments list the whole net total is still due. When the rest is 0, the refusal
    // tells apart an item with nothing due from one already paid.
    result.Amount =
        item.Payments ? item.Payments->GetRemainingAmount() : item.TotalNetAmount.GetValue();
    if (result.Amount.Raw() == 0)
        result.Refusal = item.TotalNetAmount.GetValue() == Currency()
                             ? u"Łączna kwota należna wynosi 0."_s
                             : u"Kwota dotychczasowych wpłat pokrywa już całą należność."_s;
    return result;
}

// Keeps an account that suits the item's type and replaces only one that does not; other types
// keep theirs unchecked.
std::uint32_t AccountForItemType(std::uint32_t type, std::uint32_t account)
{
    if (type == TCashRegisterItem::Cost && !IsExpenseBookAccount(int(account)))
        return 6;
    if (type == TCashRegisterItem::Revenue && !IsRevenueBookAccount(int(account)))
        return 1;
    return account;
}

int KindMask(bool revenues, bool costs)
{
    // Revenues give 1, costs 2 and both 3. DefaultPrintTitle reads the same values and uses the
    // combined title for 0 as well as 3.
    return (revenues ? 1 : 0) | (costs ? 2 : 0);
}

QString DefaultPrintTitle(int kindMask, bool selectedPeriod, int month, int year)
{
    QString title = kindMask == 1   ? u"Ewidencja kasowa przychodów "_s
                    : kindMask == 2 ? u"Ewidencja kasowa kosztów "_s
                                    : u"Ewidencja kasowa przychodów i kosztów "_s;
    // Month 3 of 2025 gives "03.2025"; period 13 has no month number, so only the year is printed.
    if (selectedPeriod && month >= 1 && month <= 12)
        title += u"%1."_s.arg(month, 2, 10, QLatin1Char('0'));
    return title + u"%1"_s.arg(year, 4, 10, QLatin1Char('0'));
}

QString DefaultRegisterName(int year)
{
    return u"Ewidencja kasowa "_s + QString::number(year);
}

QString CheckNewRegister(const QString& name, int year)
{
    if (TrimControls(name).isEmpty())
        return u"Należy podać nazwę krótko opisującą tę ewidencję kasową."_s;
    // The message spells out 2025, so it has to change together with kFirstYear.
    if (year < kFirstYear)
        return u"Ewidencję kasową PIT można prowadzić poczynając od roku 2025."_s;
    return {};
}

} // namespace CashRegisterRules
