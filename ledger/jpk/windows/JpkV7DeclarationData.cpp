#include "JpkV7DeclarationData.h"

#include "Jpkv7_v1_0.h"
#include "Jpkv7_v2_0.h"
#include "Jpkv7_v3_0.h"
#include "Vat7PageLogic.h"
#include "XsdStructure.h"
#include "XsdValue.h"

namespace {

// Calls visit with the declaration as its version's class.
template <typename Visit> auto WithDeclaration(JpkV7Schema schema, TXsdElement& d, Visit visit)
{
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

} // namespace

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
    if (TXsdElement* position = Position(name))
        position->Value()->SetValue(TMultiVar(amount.ToDouble()));
}

void JpkV7DeclarationData::Recalculate()
{
    WithDeclaration(FSchema, FDeclaration, [](auto& d) { d.PozycjeSzczegolowe.Recalculate(); });
}

bool JpkV7DeclarationData::PouczeniaTicked() const
{
    return WithDeclaration(FSchema, FDeclaration, [](auto& d) {
        const TMultiVar value = d.Pouczenia.Value()->GetValue();
        return value.GetAsString().isEmpty() ? false : value.GetAsInt64() == 1;
    });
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
