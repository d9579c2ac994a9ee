#pragma once

#include <QByteArray>

#include <array>
#include <memory>

// What all properties with one id share, process-wide: the kind and two data-version signs
// (the own product's and the sales-and-warehouse product's; "TMP" = never stored).
struct TObjectMetaProperty
{
    int TypeCode = 0;
    QByteArray VersionSign;
    QByteArray WmVersionSign;
};

class TObjectPropertiesIndex
{
public:
    static constexpr unsigned kMaxId = 4096;

    // The first registration of an id decides its metadata for the rest of the process.
    // Throws ERangeError for an id above kMaxId.
    const TObjectMetaProperty& Register(unsigned id, int typeCode, const QByteArray& versionSign,
                                        const QByteArray& wmVersionSign)
    {
        if (id <= kMaxId && FTable[id])
            return *FTable[id];
        return RegisterNew(id, typeCode, versionSign, wmVersionSign);
    }
    // Null for an id never registered (or out of range).
    const TObjectMetaProperty* Find(unsigned id) const
    {
        return id <= kMaxId ? FTable[id].get() : nullptr;
    }

    // Every property's construction and stream read looks here: inline, without the guard of a
    // function-local static.
    static TObjectPropertiesIndex& Instance() { return FInstance; }

private:
    const TObjectMetaProperty& RegisterNew(unsigned id, int typeCode, const QByteArray& versionSign,
                                           const QByteArray& wmVersionSign);

    static TObjectPropertiesIndex FInstance;
    std::array<std::unique_ptr<TObjectMetaProperty>, kMaxId + 1> FTable;
};

inline TObjectPropertiesIndex& ObjectPropertiesIndex()
{
    return TObjectPropertiesIndex::Instance();
}

inline const TObjectMetaProperty& RegisterMetaProperty(unsigned id, int typeCode,
                                                       const QByteArray& versionSign,
                                                       const QByteArray& wmVersionSign)
{
    return ObjectPropertiesIndex().Register(id, typeCode, versionSign, wmVersionSign);
}

inline const TObjectMetaProperty* GetMetaProperty(unsigned id)
{
    return ObjectPropertiesIndex().Find(id);
}
