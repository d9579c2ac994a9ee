#pragma once

#include "DataObject.h"
#include "LedgerClassIds.h"
#include "Properties.h"

namespace Lgdataspace {

// The generic data object every declaration owns.
class TDeclarationData : public TBasicDataObject
{
public:
    explicit TDeclarationData(TBasicDataObject* owner = nullptr, int linkColumn = 0,
                              bool bare = false, bool referential = false);
};

// The base of the ledger's tax declarations.
class TDeclaration : public TBasicDataObject
{
public:
    explicit TDeclaration(TBasicDataObject* owner = nullptr, int linkColumn = 0, bool bare = false,
                          bool referential = false);

    TUnsignedIntegerProperty DeclarationDataId{this, 0, 542};

    // Owned; null for a bare object.
    TDeclarationData* DeclarationData = nullptr;

protected:
    // For the declarations that carry a class id of their own.
    TDeclaration(std::uint16_t objectType, TBasicDataObject* owner, int linkColumn, bool bare,
                 bool referential);
};

} // namespace Lgdataspace
