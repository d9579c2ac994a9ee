#pragma once

#include "ObjectFactory.h"

#include <QByteArray>

#include <cstdint>

// The data version signs of the invoicing database, in their stored order, and those of the
// sales-and-warehouse database. A property names the first version of each that stores it.

enum class FvVersion : std::uint8_t
{
    None,
    FV190VAR10,
    FV190VAR11,
    FV191VAR11,
    FV1910VR11,
    FV192VAR11,
    FV193VAR12,
    FV194VAR12,
    FV195VAR13,
    FV200VAR12,
    FV210VAR12,
    FV220VAR12,
    FV230VAR12,
    FV240VAR12,
    FV250VAR13,
    FV251VAR13,
    FV260VAR13,
    FV261VAR14,
    FV262VAR15,
    FV270VAR16,
    FV271VAR16,
    FV300VAR17,
    FV310VAR18,
    FV340VAR19,
    FV343VAR19,
    FV344VAR19,
    FV350VAR20,
    FV360VAR20,
    FV361VAR20,
    FV370VAR21,
    FV380VAR21,
    FV381VAR22,
    FV382VAR22,
    FV390VAR23,
    FV391VAR25,
    FV400VAR25,
    FV410VAR26,
    FV420VAR26,
    FV430VAR26,
    FV431VAR26,
    // Never stored: a property of this sign is not read from any data.
    Tmp
};

enum class WmVersion : std::uint8_t
{
    None,
    WM100VAR14,
    WM110VAR16,
    WM120VAR16,
    WM130VAR17,
    WM140VAR17,
    WM141VAR19,
    WM142VAR19,
    WM150VAR20,
    WM151VAR20,
    WM152VAR20,
    WM160VAR21,
    WM161VAR21,
    WM162VAR22,
    WM163VAR22,
    WM164VAR22,
    WM170VAR23,
    WM171VAR25,
    WM200VAR25,
    WM210VAR26,
    WM220VAR26,
    WM230VAR26,
    WM231VAR26
};

inline constexpr int kFvDataVersionCount = 39;
inline constexpr int kFvArchiveVersionCount = 19;
inline constexpr int kWmDataVersionCount = 22;

// The signs in stored order; two older signs share the ordinals of later ones.
extern const char* const kFvDataVersionSigns[kFvDataVersionCount];
extern const int kFvDataVersionOrdinals[kFvDataVersionCount];
extern const char* const kFvArchiveVersionSigns[kFvArchiveVersionCount];
extern const char* const kWmDataVersionSigns[kWmDataVersionCount];
extern const DataVersionList kFvDataVersions;

// The sign texts; the same object on every call (empty for None). They live as long as the
// process, so properties can keep referring to them.
const QByteArray& Sign(FvVersion version);
const QByteArray& Sign(WmVersion version);
const QByteArray& CurrentFvDataVersion();    // FV431VAR26
const QByteArray& CurrentFvArchiveVersion(); // FV430VAR26_BCK
// 0 for any text that is no invoicing data version sign (exact, case-sensitive).
int FvDataVersionOrdinal(const QByteArray& sign);
bool IsFvArchiveVersion(const QByteArray& sign);
