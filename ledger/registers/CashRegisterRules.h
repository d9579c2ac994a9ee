#pragma once

#include "Currency.h"
#include "DateTime.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace Lgdataspace {
class TCashRegisterItem;
}

// The rules of the cash-basis register windows that need no widget.
namespace CashRegisterRules {

// Period 13 of the period choice: every year after the register's.
inline constexpr int kLaterYears = 13;
// Registers are kept from this year on.
inline constexpr int kFirstYear = 2025;

enum PeriodKind : int
{
    IssueDate = 0,
    PaymentDue = 1,
    LastPayment = 2
};

// Whether the items grid shows item for the period (1-12 a month of the register's year, 13 the
// later years) applied to the date periodKind chooses.
bool ItemInPeriod(const Lgdataspace::TCashRegisterItem& item, int periodKind, int period,
                  int registerYear);
// The date a new item of the period starts with.
TDateTime NewItemDate(TDateTime today, int period, int registerYear);
// The month (1-12) a register of registerYear opens on, given the month at hand: that month in
// its own year; a register of an earlier year opens on December, of a later one on January.
int RegisterMonthAtHand(int registerYear, int yearAtHand, int monthAtHand);

// "przychód", "koszt", or empty for another type.
QString ItemTypeText(std::uint32_t type);
// The tax number with only its digits and Latin letters.
QString DigitsAndLetters(const QString& text);
// Whether phrase (any case) occurs in the text field fieldId of item: 202 the contractor's name,
// 204 its tax number, 1233 the document number.
bool ItemMatchesSearch(const Lgdataspace::TCashRegisterItem& item, const QString& phrase,
                       int fieldId);

// The refusal of an item's document data, or empty when it may be stored.
QString CheckItem(const QString& seqNo, TDateTime issueDate, int registerYear);
inline constexpr int kFocusSeqNo = 1;

// The amount "Dodaj pełną" proposes (what is still due), or the refusal when nothing is due.
struct FullPayment
{
    Currency Amount;
    QString Refusal;
};
FullPayment FullPaymentOf(const Lgdataspace::TCashRegisterItem& item);

// The account an import keeps for the item type: a revenue type wants a revenue column, a cost
// type an expense column.
std::uint32_t AccountForItemType(std::uint32_t type, std::uint32_t account);

// The print options: kinds as a mask (1 revenues, 2 costs) and the default title.
int KindMask(bool revenues, bool costs);
QString DefaultPrintTitle(int kindMask, bool selectedPeriod, int month, int year);

// The new-register dialog.
QString DefaultRegisterName(int year);
// The refusal of a new register, or empty.
QString CheckNewRegister(const QString& name, int year);

} // namespace CashRegisterRules
