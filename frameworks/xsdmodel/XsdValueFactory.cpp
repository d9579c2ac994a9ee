/*
 * Creates values by type id, from a table of built-in types and from a chain of further factories.
 * CreateValue tries the factory's own types and then recurses into the chain, so on a shared id
 * the first factory to answer wins.
 */
#include "XsdValueFactory.h"

#include "XsdCalendarValues.h"
#include "XsdNumericValues.h"
#include "XsdTextValues.h"

#include <algorithm>

namespace {

// Gives each type's construction the same signature, so plain function pointers can fill the
// table.
template <typename T> std::unique_ptr<TXsdValue> Make(TXsdAtom* owner)
{
    return std::make_unique<T>(owner);
}

using Maker = std::unique_ptr<TXsdValue> (*)(TXsdAtom*);

// The built-in types by type id, from 1.
constexpr Maker kBuiltIn[] = {
    &Make<TXsdToken>,
    &Make<TXsdString>,
    &Make<TXsdDecimal>,
    &Make<TXsdDate>,
    &Make<TXsdDateTime>,
    &Make<TXsdInteger>,
    &Make<TXsdNonNegativeInteger>,
    &Make<TXsdByte>,
    &Make<TXsdBoolean>,
    &Make<TXsdGYear>,
};

} // namespace

TXsdValueFactory::TXsdValueFactory() = default;
TXsdValueFactory::~TXsdValueFactory() = default;

std::unique_ptr<TXsdValue> TXsdValueFactory::CreateOwnValue(int typeId, TXsdAtom* owner) const
{
    if (typeId < 1 || typeId > int(std::size(kBuiltIn)))
        return nullptr;
    // Ids start at 1 and the array at 0: id 3 takes entry 2, TXsdDecimal.
    return kBuiltIn[typeId - 1](owner);
}

std::unique_ptr<TXsdValue> TXsdValueFactory::CreateValue(int typeId, TXsdAtom* owner) const
{
    if (auto value = CreateOwnValue(typeId, owner))
        return value;
    for (const auto& factory : FChain)
        if (auto value = factory->CreateValue(typeId, owner))
            return value;
    return nullptr;
}

bool TXsdValueFactory::AddFactory(std::unique_ptr<TXsdValueFactory> factory)
{
    // Checked before anything is stored, since two owning pointers to one factory would delete it
    // twice. A null factory is refused as well.
    const bool chained = std::any_of(FChain.begin(), FChain.end(),
                                     [&](const auto& f) { return f.get() == factory.get(); });
    if (!factory || factory.get() == this || chained) {
        (void)factory.release(); // someone else owns it already
        return false;
    }
    FChain.push_back(std::move(factory));
    return true;
}
