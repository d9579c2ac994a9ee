/*
 * Gives the window's pages one way to read and write a declaration whose class differs with the
 * schema version. Most calls go through WithDeclaration, which casts the borrowed element to its
 * version's class and hands it to a generic lambda. Checks on ranges combine those amounts with
 * the static position and type tables. Amounts read as zero when empty, so blank positions pass
 * the checks on single positions.
 */
#include "JpkV7DeclarationData.h"

#include "Exception.h"
#include "Jpkv7_v1_0.h"
#include "Jpkv7_v2_0.h"
#include "Jpkv7_v3_0.h"
#include "Vat7PageLogic.h"
#include "XsdStructure.h"
#include "XsdValue.h"

#include <cstring>

namespace {

// Calls visit with the declaration as its version's class.
template <typename Visit> auto WithDeclaration(JpkV7Schema schema, TXsdElement& d, Visit visit)
{
    // The cast is unchecked: the schema must be the one the element was built for. V3 leaves the
    // switch so that every path ends in a return, and visit must give the same type for each
    // version.
    switch (schema) {
    case JpkV7Schema::V1:
        return visit(static_cast<JpkV7Declaration<JpkV7Schema::V1>&>(d));
    case JpkV7Schema::V2:
        return visit(static_cast<JpkV7Declaration<JpkV7Schema::V2>&>(d));
    case JpkV7Schema::V3:
        break;
    }
    return visit(static_cast<JpkV7Declaration<JpkV7Schema::V3>&>(d));
}

EdVersion ElementaryOf(JpkV7Schema schema)
{
    switch (schema) {
    case JpkV7Schema::V1:
        return JpkV7Imports<JpkV7Schema::V1>::Elementary;
    case JpkV7Schema::V2:
        return JpkV7Imports<JpkV7Schema::V2>::Elementary;
    case JpkV7Schema::V3:
        break;
    }
    return JpkV7Imports<JpkV7Schema::V3>::Elementary;
}

// A lower bound that no amount below zero meets.
template <typename Row> bool BoundsAtZero(const Row& row)
{
    return (row.RangeMode & 1) && row.Min && row.Min[0] != '-';
}

} // namespace

bool JpkV7PositionTakesNegative(JpkV7Schema schema, const char* position)
{
    const JpkV7PositionRow* found = nullptr;
    for (const JpkV7PositionRow& row : kJpkV7Positions)
        if (std::strcmp(row.Name, position) == 0 && JpkV7Has(row.Versions, schema))
            found = &row;
    if (!found)
        return false;
    // Climbs from the position's type through its parents and stops at the first one that rules
    // out negative amounts. A bound set on a distant ancestor therefore counts as much as one on
    // the type itself.
    int id = found->TypeId;
    // The schema's own types derive from each other or from an e-declaration type, and those
    // from each other.
    while (id >= kJpkV7FirstTypeId && id <= kJpkV7LastTypeId) {
        const JpkV7TypeRow row = JpkV7TypeOf(schema, id);
        if (BoundsAtZero(row))
            return false;
        // Only these two kinds of base have a parent to climb to; 0 stands in for any other.
        id = row.Base == JpkBase::Own || row.Base == JpkBase::EDeclaration ? row.Parent : 0;
    }
    while (id >= kEdFirstTypeId && id <= kEdLastTypeId) {
        const EdTypeRow row = EdRow(ElementaryOf(schema), id);
        // This base refuses negative amounts by its nature, even where the row gives no lower
        // bound.
        if (BoundsAtZero(row) || row.Base == EdBase::NonNegativeInteger)
            return false;
        id = row.Parent;
    }
    return true;
}

JpkV7DeclarationData::JpkV7DeclarationData(JpkV7Schema schema, TXsdElement& declaration)
    : FSchema(schema), FDeclaration(declaration)
{}

TXsdElement* JpkV7DeclarationData::Position(QStringView name) const
{
    return WithDeclaration(FSchema, FDeclaration, [name](auto& d) -> TXsdElement* {
        return d.PozycjeSzczegolowe.Position(name);
    });
}

Currency JpkV7DeclarationData::Amount(QStringView name) const
{
    return WithDeclaration(FSchema, FDeclaration, [name](auto& d) {
        return d.PozycjeSzczegolowe.Amount(d.PozycjeSzczegolowe.Position(name));
    });
}

void JpkV7DeclarationData::SetAmount(QStringView name, Currency amount)
{
    // A name the version lacks is passed over silently.
    if (TXsdElement* position = Position(name))
        position->Value()->SetValue(TMultiVar(amount));
}

bool JpkV7DeclarationData::Recalculate()
{
    try {
        WithDeclaration(FSchema, FDeclaration, [](auto& d) { d.PozycjeSzczegolowe.Recalculate(); });
    } catch (const ERangeError&) {
        // Boxes stored past what they hold: every box refuses what keeps a sum so, and the
        // window's check names it.
        return false;
    }
    return true;
}

const char* JpkV7DeclarationData::FirstTotalPast(const char* position, Currency amount,
                                                 Currency most) const
{
    return WithDeclaration(FSchema, FDeclaration, [&](auto& d) {
        return d.PozycjeSzczegolowe.FirstTotalPast(position, amount, most);
    });
}

bool JpkV7DeclarationData::PouczeniaTicked() const
{
    return WithDeclaration(FSchema, FDeclaration, [](auto& d) {
        // Emptiness is tested first, so an unticked box, which holds no value, is not converted to
        // a number.
        const TMultiVar value = d.Pouczenia.Value()->GetValue();
        return value.GetAsString().isEmpty() ? false : value.GetAsInt64() == 1;
    });
}

const char* JpkV7DeclarationData::FirstPositionBelowItsRange() const
{
    for (const JpkV7PositionRow& row : kJpkV7Positions)
        if (JpkV7Has(row.Versions, FSchema) && Amount(row.Name) < Currency() &&
            !JpkV7PositionTakesNegative(FSchema, row.Name))
            return row.Name;
    return nullptr;
}

const char* JpkV7DeclarationData::FirstPositionPastItsBox() const
{
    // Magnitudes are compared, so an amount too far below zero is caught as well as one too far
    // above. The totals are then worked out afresh from the boxes, because a failed Recalculate
    // leaves old totals stored that could look small enough.
    const Currency most = Currency::FromUnits(Vat7BoxMostZloty(), 0);
    for (const JpkV7PositionRow& row : kJpkV7Positions)
        if (JpkV7Has(row.Versions, FSchema) && Amount(row.Name).Magnitude() > most.Magnitude())
            return row.Name;
    return FirstTotalPast(nullptr, {}, most);
}

std::optional<Currency> JpkV7DeductionsTop(const JpkV7DeclarationData& data)
{
    // With P_38 at 500 and P_48 at 300 the deductions may take up to 200; with both at 300 there
    // is no limit to give.
    const Currency due = data.Amount(kJpkV7OutputTax.Total) - data.Amount(kJpkV7InputTax.Total);
    if (due <= Currency())
        return std::nullopt;
    return due;
}

void JpkV7DeclarationData::SetPouczenia(bool ticked)
{
    WithDeclaration(FSchema, FDeclaration, [ticked](auto& d) {
        TXsdValue& value = *d.Pouczenia.Value();
        if (ticked) {
            value.SetValue(TMultiVar(1.0));
            return;
        }
        // The type admits only 1, and its range check would move an empty value onto that bound:
        // the check neither corrects nor reports here, so that no value is left.
        TXsdStructure& binding = *d.Structure();
        // Both settings are saved and put back around the one store that needs them changed, so
        // later values are checked as before.
        const bool ignoring = binding.IgnoreErrors;
        const bool correcting = value.Facets().AutoCorrect;
        binding.IgnoreErrors = true;
        value.EditFacets().AutoCorrect = false;
        value.SetValue(TMultiVar());
        value.EditFacets().AutoCorrect = correcting;
        binding.IgnoreErrors = ignoring;
    });
}

Currency ReadJpkV7Amount(QStringView text)
{
    return ReadVat7Amount(text);
}

QString ShowJpkV7Amount(Currency amount)
{
    return ShowVat7Amount(amount);
}
