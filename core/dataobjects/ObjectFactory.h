#pragma once

#include <QByteArray>

#include <cstdint>
#include <memory>

class TBasicDataObject;

// A data model's maker of objects by type, and its answers on data versions. Factories are
// process-wide objects that outlive the registry's use; the registry never owns them.
class TDataObjectFactory
{
public:
    // Null for a type the factory does not know. With bare set, an object that owns
    // sub-objects is built without them.
    virtual std::unique_ptr<TBasicDataObject> CreateObject(int objectType, bool bare) = 0;
    // The core's own classes: system objects and the memo dictionary item.
    virtual std::unique_ptr<TBasicDataObject> CreateSystemObject(int objectType, bool bare);
    // Whether data under dataSign contains a property that appeared under propertySign.
    virtual bool CompareVersions(const QByteArray& propertySign, const QByteArray& dataSign) = 0;
    virtual bool IsKnownVersion(const QByteArray& dataSign) = 0;

protected:
    ~TDataObjectFactory() = default;
};

// Through the default factory: system objects first, then the product's. Null when no factory
// is registered or the type is unknown.
std::unique_ptr<TBasicDataObject> CreateDataObject(int objectType, bool bare = false);
// The first registered factory becomes the default. False when already registered.
bool RegisterDataObjectFactory(TDataObjectFactory* factory);
// False, default unchanged, for a factory that is not registered.
bool SetDefaultDataObjectFactory(TDataObjectFactory* factory);
TDataObjectFactory* DefaultDataObjectFactory();
// Without a registered factory every property is taken as present and no version is known.
bool IsPropertyInVersion(const QByteArray& propertySign, const QByteArray& dataSign);
bool IsKnownDataVersion(const QByteArray& dataSign);

// Position of a sign in a factory's ordered list of data versions, counted from 1; 0 when
// unlisted. The shared rule of the product factories' CompareVersions.
struct DataVersionList
{
    const char* const* Signs;
    const int* Positions; // null: position = index + 1
    int Count;
    int PositionOf(const QByteArray& sign) const;
    bool Contains(const QByteArray& sign) const { return PositionOf(sign) != 0; }
    // "TMP" never; otherwise by position.
    bool PropertyInData(const QByteArray& propertySign, const QByteArray& dataSign) const;
};

// Test and library code only: forgets every registration.
void ResetDataObjectFactoriesForTest();
