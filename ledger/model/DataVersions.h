#pragma once

#include "ObjectFactory.h"

#include <QByteArray>

// The ledger's data version signs, oldest first. A property names the sign from which it is
// stored; data of an older sign lack it.
namespace Lgdataspace {

enum class DataVersion : int
{
    LG100VAR12 = 1,
    LG110VAR13,
    LG120VAR13,
    LG130VAR13,
    LG200VAR14,
    LG210VAR15,
    LG300VAR16,
    LG310VAR16,
    LG400VAR17,
    LG410VAR17,
    LG420VAR17,
    LG500VAR18,
    LG510VAR18,
    LG600VAR19,
    LG610VAR19,
    LG620VAR19,
    LG630VAR19,
    LG700VAR20,
    LG710VAR20,
    LG720VAR20,
    LG730VAR20,
    LG740VAR20,
    LG750VAR21,
    LG800VAR22,
    LG810VAR22,
    LG820VAR22,
    LG830VAR22,
    LG840VAR22,
    LG900VAR23,
    LG1000VR24,
    LG1010VR24,
    LG1100VR25,
    LG1110VR25,
    LG1200VR26,
    LG1210VR26,
    LG1220VR26,
    LG1230VR26,
    LG1240VR26,
    LG1250VR26,
    LG1260VR26
};

inline constexpr int kDataVersionCount = 40;
extern const char* const kDataVersionSigns[kDataVersionCount];
// The archive signs the storage registers classes with; not data versions (ordinal 0).
inline constexpr int kArchiveVersionCount = 5;
extern const char* const kArchiveVersionSigns[kArchiveVersionCount];
extern const DataVersionList kLedgerDataVersions;

// The sign text of a version; the same object on every call, made on first use.
const QByteArray& Sign(DataVersion version);
// 1..40 for a ledger data sign (exact, case-sensitive), 0 for any other text.
int DataVersionOrdinal(const QByteArray& sign);
inline const QByteArray& NewestDataVersion()
{
    return Sign(DataVersion::LG1260VR26);
}

} // namespace Lgdataspace
