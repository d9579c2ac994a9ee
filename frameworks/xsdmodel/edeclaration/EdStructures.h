#pragma once

#include "EdTypes.h"

// The structure types of the e-declaration structures schemas: elements whose children, named
// with the etd prefix, take their values from the binding's factory chain.

// The identity of a person that is not a natural person (structures 4-0E).
class EdNonNaturalPersonId : public TXsdElement
{
public:
    EdNonNaturalPersonId(TXsdAtom* parent, const QString& name);

    TXsdElement& NIP;
    TXsdElement& PelnaNazwa;
    TXsdElement& REGON; // not required
};

// The identity of a natural person; Version only tells the schema versions' classes apart.
template <EdVersion Version> class EdNaturalPersonId2 : public TXsdElement
{
public:
    EdNaturalPersonId2(TXsdAtom* parent, const QString& name)
        : TXsdElement(parent, name, 0), NIP(*new TXsdElement(this, QStringLiteral("etd:NIP"), 145)),
          ImiePierwsze(*new TXsdElement(this, QStringLiteral("etd:ImiePierwsze"), 152)),
          Nazwisko(*new TXsdElement(this, QStringLiteral("etd:Nazwisko"), 153)),
          DataUrodzenia(*new TXsdElement(this, QStringLiteral("etd:DataUrodzenia"), 139))
    {}

    TXsdElement& NIP;
    TXsdElement& ImiePierwsze;
    TXsdElement& Nazwisko;
    TXsdElement& DataUrodzenia;
};

namespace eDStruct_v4_0E {
using TeDIdentyfikatorOsobyNiefizycznej = EdNonNaturalPersonId;
} // namespace eDStruct_v4_0E

namespace eDStruct_v6_0E {
using TeDIdentyfikatorOsobyFizycznej2 = EdNaturalPersonId2<EdVersion::Elem6>;
} // namespace eDStruct_v6_0E

namespace eDStruct_v8_0E {
using TeDIdentyfikatorOsobyFizycznej2 = EdNaturalPersonId2<EdVersion::Elem8>;
} // namespace eDStruct_v8_0E

// Structures 12-0E repeat the elementary types under their ids, without the country codes and
// the document number, with TeDTekstowy1.
namespace eDStruct_v12_0E {

#define LG_X(id, name) LG_EDTYPE_ALIAS(EdVersion::Struct12, id, name)
LG_EDTYPE_COMMON_NAMES(LG_X)
LG_X(168, TeDTekstowy1)
#undef LG_X

class TeDStructValueFactory : public EdTypeFactory<EdVersion::Struct12>
{
};

using TeDIdentyfikatorOsobyFizycznej2 = EdNaturalPersonId2<EdVersion::Struct12>;

} // namespace eDStruct_v12_0E
