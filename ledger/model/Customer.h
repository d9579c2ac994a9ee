#pragma once

#include "DataObject.h"
#include "LedgerClassIds.h"
#include "Properties.h"

namespace Lgdataspace {

// The contractor of a ledger document.
class TCustomer : public TBasicDataObject
{
public:
    explicit TCustomer(TBasicDataObject* owner = nullptr, int linkColumn = 0, bool bare = false,
                       bool referential = false);

    TVarcharProperty Name{this, {}, 202};
    TTextProperty Address{this, {}, 203};
    // NIP, possibly with an EU country prefix.
    TVarcharProperty VatId{this, {}, 204};

    // The same party: equal VAT ids when both have one, else equal names ignoring letter case.
    bool IsDuplicate(const TBasicDataObject& other) const override;
    // A VAT id, or both a name and an address.
    virtual bool IsComplete() const;
};

// An entry of the contractor directory: it only points at a stored contractor.
class TCustomersDirItem : public TBasicDataObject
{
public:
    explicit TCustomersDirItem(TBasicDataObject* owner = nullptr, int linkColumn = 0,
                               bool bare = false, bool referential = false);

    TUnsignedIntegerProperty Customer{this, 0, 222};
};

} // namespace Lgdataspace
