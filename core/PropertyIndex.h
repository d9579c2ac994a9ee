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
                                        const QByteArray& wmVersionSign);
    // Null for an id never registered (or out of range).
    const TObjectMetaProperty* Find(unsigned id) const;

private:
    std::array<std::unique_ptr<TObjectMetaProperty>, kMaxId + 1> FTable;
};

TObjectPropertiesIndex& ObjectPropertiesIndex();
const TObjectMetaProperty& RegisterMetaProperty(unsigned id, int typeCode,
                                                const QByteArray& versionSign,
                                                const QByteArray& wmVersionSign);
const TObjectMetaProperty* GetMetaProperty(unsigned id);
