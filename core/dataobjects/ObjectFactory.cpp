/*
 * Turns a numeric object type into a new object, and answers questions on data versions, through
 * one process-wide registry of factories. The first factory registered becomes the default, and
 * from then on creation and version checks go to the default alone. Creation tries a fixed table
 * of core classes before the factory's own classes. The version list is a separate helper that
 * turns signs into positions and compares those.
 */
#include "ObjectFactory.h"

#include "DataObject.h"
#include "Dictionaries.h"
#include "SystemObjects.h"

#include <algorithm>
#include <vector>

namespace {

struct Registry
{
    std::vector<TDataObjectFactory*> Factories;
    TDataObjectFactory* Default = nullptr;
};

// Constant-initialised: each object made and each property read asks the default factory, and a
// function-local static would add a guard check to each of those.
constinit Registry gRegistry;

Registry& TheRegistry()
{
    return gRegistry;
}

template <typename T> std::unique_ptr<TBasicDataObject> Make()
{
    return std::make_unique<T>();
}

struct SystemClass
{
    int ObjectType;
    std::unique_ptr<TBasicDataObject> (*MakeObject)();
};

constexpr SystemClass kSystemClasses[] = {
    {2, &Make<TSystemObjectHistory>}, {3, &Make<TSystemHistory>}, {4, &Make<TSystemEvent>},
    {6, &Make<TSystemObject>},        {8, &Make<TSystemSession>}, {9, &Make<TSystemDatabase>},
    {11, &Make<TMemoDictItem>},
};

} // namespace

// The bare flag is ignored here. Type 4 gives a TSystemEvent; type 5 is not in the table and gives
// null, which sends CreateDataObject on to the factory's own classes.
std::unique_ptr<TBasicDataObject> TDataObjectFactory::CreateSystemObject(int objectType, bool)
{
    for (const auto& c : kSystemClasses)
        if (c.ObjectType == objectType)
            return c.MakeObject();
    return nullptr;
}

std::unique_ptr<TBasicDataObject> CreateDataObject(int objectType, bool bare)
{
    TDataObjectFactory* factory = TheRegistry().Default;
    if (!factory)
        return nullptr;
    // Asked first, so a type in the core table, such as 11, does not reach CreateObject unless the
    // factory overrides this method.
    if (auto object = factory->CreateSystemObject(objectType, bare))
        return object;
    return factory->CreateObject(objectType, bare);
}

bool RegisterDataObjectFactory(TDataObjectFactory* factory)
{
    auto& r = TheRegistry();
    if (std::find(r.Factories.begin(), r.Factories.end(), factory) != r.Factories.end())
        return false;
    r.Factories.push_back(factory);
    if (!r.Default)
        r.Default = factory;
    return true;
}

bool SetDefaultDataObjectFactory(TDataObjectFactory* factory)
{
    auto& r = TheRegistry();
    if (std::find(r.Factories.begin(), r.Factories.end(), factory) == r.Factories.end())
        return false;
    r.Default = factory;
    return true;
}

TDataObjectFactory* DefaultDataObjectFactory()
{
    return TheRegistry().Default;
}

bool IsPropertyInVersion(const QByteArray& propertySign, const QByteArray& dataSign)
{
    TDataObjectFactory* factory = TheRegistry().Default;
    return factory ? factory->CompareVersions(propertySign, dataSign) : true;
}

bool IsKnownDataVersion(const QByteArray& dataSign)
{
    TDataObjectFactory* factory = TheRegistry().Default;
    return factory && factory->IsKnownVersion(dataSign);
}

int DataVersionList::PositionOf(const QByteArray& sign) const
{
    // With Signs A, B, C and Positions 1, 1, 2, sign B gives 1; with Positions null it gives 2.
    for (int i = 0; i < Count; ++i)
        if (sign == Signs[i])
            return Positions ? Positions[i] : i + 1;
    return 0;
}

bool DataVersionList::PropertyInData(const QByteArray& propertySign,
                                     const QByteArray& dataSign) const
{
    // Tested before the positions: an unlisted sign has position 0 and would pass the comparison
    // below with positions counted from 1.
    if (propertySign == "TMP")
        return false;
    return PositionOf(propertySign) <= PositionOf(dataSign);
}

void ResetDataObjectFactoriesForTest()
{
    TheRegistry() = Registry{};
}
