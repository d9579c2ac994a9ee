#pragma once

#include "Xsd.h"

#include <cstdint>
#include <memory>

// The tax-office code lists of the e-declaration schemas: the office code of a JPK header, one
// list of 400 offices that every version shares, each code with the office's name as its
// description.
enum class TaxOfficeList : std::uint8_t
{
    V4,
    V6,
    V7,
    V8
};

inline constexpr int kTaxOfficeTypeId = 192;

// The 400 items, shared by every value of every version and made on first use.
std::shared_ptr<const XsdEnumeration> TaxOfficeItems();

// The code of the office a setting names by its code or by its whole name, letter case and the
// blanks around it aside ("Pierwszy Urząd Skarbowy w Rzeszowie"); empty for none.
QString TaxOfficeCodeNamed(const QString& codeOrName);

// The tax-office code of one list version: a string that accepts the 400 codes. owner may be
// null for a value that only serves as a list (the picker frame's).
template <TaxOfficeList L> class TaxOfficeCode : public TXsdString
{
public:
    explicit TaxOfficeCode(TXsdAtom* owner) : TXsdString(owner)
    {
        ShareEnumeratedItems(TaxOfficeItems());
    }
};

template <TaxOfficeList L> class TaxOfficeFactory : public TXsdValueFactory
{
protected:
    std::unique_ptr<TXsdValue> CreateOwnValue(int typeId, TXsdAtom* owner) const override
    {
        if (typeId != kTaxOfficeTypeId)
            return nullptr;
        return std::make_unique<TaxOfficeCode<L>>(owner);
    }
};
