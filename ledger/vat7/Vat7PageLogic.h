#pragma once

#include "Vat7Forms.h"

#include "Currency.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <vector>

namespace Lgdataspace {
class Vat7Declaration;
}

// What the declaration window's pages need besides widgets: their rows, the text of each
// amount, reading a typed amount, and the questions asked before printing.

// One row of an amount page: a caption with a base (net) and/or a tax amount (none for a
// heading); a computed row shows the declaration's totals and is never stored.
struct Vat7PageRow
{
    QString Caption;
    bool Indented = false;
    int NetPosition = 0;
    int TaxPosition = 0;
    bool Computed = false;
    bool Bold = false;
};

// The rows of the output-tax, input-tax or payable-tax page in form order.
std::vector<Vat7PageRow> Vat7PageRows(const Vat7Form& form, Vat7Page page);
// The positions of the page's stored amounts in form order.
std::vector<int> Vat7EditablePositions(const Vat7Form& form, Vat7Page page);

// The digits of whole złoty a box of the form holds: every VAT-7 schema's amount (TKwotaC).
inline constexpr int kVat7BoxDigits = 14;
// 99 999 999 999 999: the most a box holds either side, in whole złoty.
constexpr std::int64_t Vat7BoxMostZloty()
{
    std::int64_t most = 0;
    for (int i = 0; i < kVat7BoxDigits; ++i)
        most = most * 10 + 9;
    return most;
}
// Why text cannot stand in a box of a declaration: with its amount in place, firstPast names the
// first amount the form computes that would pass most (what a box holds) or the amounts' reach on
// the way, empty when none would. Empty when none does, or when text is no amount the box takes,
// which the box's own rule tells.
QString BoxTotalsRefusal(QStringView text,
                         const std::function<QString(Currency typed, Currency most)>& firstPast);
// Why text cannot stand in the box at position: it would carry an amount the form computes past
// what that amount's box holds (or past the amounts' reach on the way). Empty when it can, or
// when text is no amount the box takes, which the box's own rule tells.
QString Vat7TotalsRefusal(const Lgdataspace::Vat7Declaration& declaration, int position,
                          QStringView text);

// The first position of the declaration, stored boxes in form order and then the amounts the
// form computes, whose amount is more than a box holds either side; 0 when none is.
int Vat7FirstPositionPastItsBox(const Lgdataspace::Vat7Declaration& declaration);
// Why a declaration whose position (as its form names it) passes what a box holds cannot go on.
QString PositionPastItsBoxMessage(const QString& position);

// A typed amount in whole złoty, halves away from zero. Only digits, minus signs and the
// regional decimal separator count; a text whose one separator is "." under a locale with
// another decimal separator is read with "." as the decimal point, as the user meant it.
Currency ReadVat7Amount(QStringView text);
// Whole złoty with the regional grouping.
QString ShowVat7Amount(Currency amount);

// What a page shows for an amount the form computes from stored boxes that pass the amounts'
// reach together.
inline constexpr char16_t kVat7PastTheReach[] = u"(poza zakresem)";
// A stored or computed amount of a position as its page shows it.
QString Vat7PositionText(const Lgdataspace::Vat7Declaration& declaration, int position);
// Stores the typed text into the stored amount of a position.
void StoreVat7Position(Lgdataspace::Vat7Declaration& declaration, int position, QStringView text);

// The three questions before a print or PDF, in order, with the positions of the form; only
// those whose condition holds.
QStringList Vat7CheckQuestions(const Lgdataspace::Vat7Declaration& declaration);

// Text as the others page stores it: spaces and control characters off both ends.
QString TrimVat7Text(const QString& text);

// The error a print, preview or PDF on paper smaller than A4 reports.
QString Vat7PaperError();
