/*
 * Creates the three children in the initializer list and then limits the full name to 1 to 240
 * characters.
 */
#include "EdStructures.h"

EdNonNaturalPersonId::EdNonNaturalPersonId(TXsdAtom* parent, const QString& name)
    : TXsdElement(parent, name, 0), NIP(*new TXsdElement(this, QStringLiteral("etd:NIP"), 145)),
      PelnaNazwa(*new TXsdElement(this, QStringLiteral("etd:PelnaNazwa"), 1)),
      REGON(*new TXsdElement(this, QStringLiteral("etd:REGON"), 147))
{
    if (TXsdValue* fullName = PelnaNazwa.Value()) {
        // Derived once, from the first instance's facets; later instances share the result.
        static const auto facets = fullName->Facets().Derive([](XsdFacets& f) {
            f.MinLength = 1;
            f.MaxLength = 240;
        });
        fullName->ShareFacets(facets);
    }
    REGON.Required = 0;
}
