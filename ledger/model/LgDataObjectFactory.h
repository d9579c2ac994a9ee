#pragma once

#include "ObjectFactory.h"

#include <memory>

namespace Lgdataspace {

// The ledger's maker of objects by class id (16-70) and its answers on data versions.
class TLgDataObjectFactory final : public TDataObjectFactory
{
public:
    // Null for an id the ledger has no class for.
    std::unique_ptr<TBasicDataObject> CreateObject(int objectType, bool bare) override;
    // "TMP" is never stored; otherwise a property is in data of its own or a later version.
    bool CompareVersions(const QByteArray& propertySign, const QByteArray& dataSign) override;
    bool IsKnownVersion(const QByteArray& dataSign) override;
};

// The one instance; never null, lives as long as the process.
TLgDataObjectFactory* LgDataObjectFactory();

// The ledger's class table, for tests: the maker of each id from 16 to 70, null where the
// ledger has no class (yet).
using TLedgerObjectMaker = std::unique_ptr<TBasicDataObject> (*)(bool bare);
struct LedgerClass
{
    int ClassId;
    TLedgerObjectMaker Make;
};
extern const LedgerClass kLedgerClasses[];
extern const int kLedgerClassCount;

// Gives a class id that the table leaves empty the maker of a module above the model (the
// VAT-7 declarations); ids the table fills keep their maker.
void RegisterLedgerClass(int classId, TLedgerObjectMaker make);

} // namespace Lgdataspace
