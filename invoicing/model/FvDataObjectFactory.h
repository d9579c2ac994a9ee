#pragma once

#include "ObjectFactory.h"

#include <cstdint>
#include <memory>

class TBasicObjectList;

// The invoicing model's maker of objects by class id and its answers on data versions.
class TFvDataObjectFactory final : public TDataObjectFactory
{
public:
    // Null for an id without a class (yet) and for the abstract bases.
    std::unique_ptr<TBasicDataObject> CreateObject(int objectType, bool bare) override;
    // "TMP" never; an empty data sign holds everything; otherwise by ordinal.
    bool CompareVersions(const QByteArray& propertySign, const QByteArray& dataSign) override;
    // Only the invoicing data signs (not the archive or sales-and-warehouse ones).
    bool IsKnownVersion(const QByteArray& dataSign) override;
};

// The one instance; lives as long as the process. The deliverable registers it with the core.
TFvDataObjectFactory* FvDataObjectFactory();

// The list behind a process-wide public list of an item class id; null for ids without one.
std::unique_ptr<TBasicObjectList> CreatePublicList(std::int32_t itemClassId);

// The class table: every class id of the model, with the maker of its class once the class
// exists (null before, and for the core's memo item 11, which the core itself makes).
using FvObjectMaker = std::unique_ptr<TBasicDataObject> (*)(bool bare);
struct FvClassEntry
{
    std::uint16_t ClassId;
    const char* Name;
    FvObjectMaker Make;
};
extern const FvClassEntry kFvClasses[];
extern const int kFvClassCount;

// The data unit's start and end, counted: the last end drops the process-wide public lists.
void StartFvDataUnit();
void EndFvDataUnit();
