#pragma once

#include "Currency.h"
#include "JpkV7Tables.h"

#include <QString>
#include <QStringView>

#include <optional>

class TXsdElement;

// The declaration element of a JPK_V7 binding of any schema version, as the declaration window's
// pages read and write it: positions by name, whole-zloty amounts, the position rules and the
// "Pouczenia" box. Borrows the element.
class JpkV7DeclarationData
{
public:
    JpkV7DeclarationData(JpkV7Schema schema, TXsdElement& declaration);

    JpkV7Schema Schema() const { return FSchema; }
    // Null when the version has no such position.
    TXsdElement* Position(QStringView name) const;
    TXsdElement* Position(const char* name) const { return Position(QString::fromLatin1(name)); }
    // 0 when empty or not in the version.
    Currency Amount(QStringView name) const;
    Currency Amount(const char* name) const { return Amount(QString::fromLatin1(name)); }
    // Stores a whole amount through the position's type (its checks report as the binding says).
    void SetAmount(QStringView name, Currency amount);
    void SetAmount(const char* name, Currency amount)
    {
        SetAmount(QString::fromLatin1(name), amount);
    }
    // Works the totals out again; false when the stored boxes carry one past the amounts' reach,
    // and that total and the later ones keep what they held.
    bool Recalculate();
    // The first total, in the order they are worked out, that amount in the box of position
    // (the stored boxes alone for a null position) would carry past most either side, or past
    // the amounts' reach on the way; null when none.
    const char* FirstTotalPast(const char* position, Currency amount, Currency most) const;
    bool PouczeniaTicked() const;
    // The first position of the version, in the schema's order, that holds an amount below zero
    // its type does not take (a payable tax worked out from deductions past the tax due); null
    // when every one is within its range.
    const char* FirstPositionBelowItsRange() const;
    // The first position of the version, boxes in the schema's order and then the totals, whose
    // amount is more than a box of the form holds either side; null when none is.
    const char* FirstPositionPastItsBox() const;
    // Ticked: the value 1. Unticked: no value at all (reads as 0), whatever the type admits.
    void SetPouczenia(bool ticked);

private:
    JpkV7Schema FSchema;
    TXsdElement& FDeclaration;
};

// Whether a position of the version takes amounts below zero: none of the types it derives from
// sets a lower bound of zero or more. A name the version lacks takes none.
bool JpkV7PositionTakesNegative(JpkV7Schema schema, const char* position);

// The most the deductions of P_49 and P_50 together may take from the tax due (P_38 less P_48)
// without making the payable tax P_51 negative, which the schema does not take; none while no
// tax is due, when nothing is payable whatever they hold.
std::optional<Currency> JpkV7DeductionsTop(const JpkV7DeclarationData& data);

// A typed amount in whole zloty (halves away from zero); only digits, minus signs and the
// regional decimal separator count, and a "." that is the text's only separator is read as the
// decimal point under a locale whose separator is another.
Currency ReadJpkV7Amount(QStringView text);
// Whole zloty with the regional grouping and a minus sign where negative.
QString ShowJpkV7Amount(Currency amount);
