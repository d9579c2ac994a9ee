/*
 * Maps the version enums to the sign texts stored in the databases and ranks the invoicing signs
 * by ordinal. The tables are the source for all of it: Sign copies them into an array on first use
 * and indexes that by enum value, while ordinal lookups go through the list object that ties signs
 * to ordinals. Enum, sign table and ordinal table must therefore stay parallel, position by
 * position.
 */
#include "FvDataVersions.h"

#include <algorithm>
#include <array>

const char* const kFvDataVersionSigns[kFvDataVersionCount] = {
    "FV190VAR10", "FV190VAR11", "FV191VAR11", "FV1910VR11", "FV192VAR11", "FV193VAR12",
    "FV194VAR12", "FV195VAR13", "FV200VAR12", "FV210VAR12", "FV220VAR12", "FV230VAR12",
    "FV240VAR12", "FV250VAR13", "FV251VAR13", "FV260VAR13", "FV261VAR14", "FV262VAR15",
    "FV270VAR16", "FV271VAR16", "FV300VAR17", "FV310VAR18", "FV340VAR19", "FV343VAR19",
    "FV344VAR19", "FV350VAR20", "FV360VAR20", "FV361VAR20", "FV370VAR21", "FV380VAR21",
    "FV381VAR22", "FV382VAR22", "FV390VAR23", "FV391VAR25", "FV400VAR25", "FV410VAR26",
    "FV420VAR26", "FV430VAR26", "FV431VAR26"};

// FV194VAR12 and FV195VAR13 were releases of a side branch that rank with FV240VAR12 and
// FV250VAR13.
const int kFvDataVersionOrdinals[kFvDataVersionCount] = {
    1,  2,  3,  4,  5,  6,  11, 12, 7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18,
    19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37};

const char* const kFvArchiveVersionSigns[kFvArchiveVersionCount] = {
    "FV190VAR10_BCK", "FV190VAR11_BCK", "FV191VAR11_BCK", "FV193VAR12_BCK", "FV200VAR12_BCK",
    "FV220VAR12_BCK", "FV230VAR12_BCK", "FV260VAR13_BCK", "FV261VAR14_BCK", "FV262VAR15_BCK",
    "FV270VAR16_BCK", "FV271VAR16_BCK", "FV340VAR19_BCK", "FV344VAR19_BCK", "FV361VAR20_BCK",
    "FV382VAR22_BCK", "FV400VAR25_BCK", "FV410VAR26_BCK", "FV430VAR26_BCK"};

const char* const kWmDataVersionSigns[kWmDataVersionCount] = {
    "WM100VAR14", "WM110VAR16", "WM120VAR16", "WM130VAR17", "WM140VAR17", "WM141VAR19",
    "WM142VAR19", "WM150VAR20", "WM151VAR20", "WM152VAR20", "WM160VAR21", "WM161VAR21",
    "WM162VAR22", "WM163VAR22", "WM164VAR22", "WM170VAR23", "WM171VAR25", "WM200VAR25",
    "WM210VAR26", "WM220VAR26", "WM230VAR26", "WM231VAR26"};

const DataVersionList kFvDataVersions{kFvDataVersionSigns, kFvDataVersionOrdinals,
                                      kFvDataVersionCount};

namespace {

// Index 0 is the empty sign, then the table in enum order, then "TMP".
template <std::size_t N>
std::array<QByteArray, N + 2> MakeSigns(const char* const (&signs)[N], const char* last)
{
    // Two slots more than the table: FV190VAR10 is enum value 1 and lands in out[1], the 39
    // invoicing signs end at out[39], and out[40] is left for Tmp.
    std::array<QByteArray, N + 2> out;
    for (std::size_t i = 0; i < N; ++i)
        out[i + 1] = QByteArray(signs[i]);
    out[N + 1] = last ? QByteArray(last) : QByteArray();
    return out;
}

} // namespace

const QByteArray& Sign(FvVersion version)
{
    // Built once, on the first call, so later calls refer to the same array. at() throws for a
    // number cast from outside the enum.
    static const auto signs = MakeSigns(kFvDataVersionSigns, "TMP");
    return signs.at(std::size_t(version));
}

const QByteArray& Sign(WmVersion version)
{
    // This enum has no Tmp, so the slot after the last sign stays empty and is not reached by a
    // named value.
    static const auto signs = MakeSigns(kWmDataVersionSigns, nullptr);
    return signs.at(std::size_t(version));
}

const QByteArray& CurrentFvDataVersion()
{
    return Sign(FvVersion::FV431VAR26);
}

const QByteArray& CurrentFvArchiveVersion()
{
    // Follows the last table entry by itself, whereas the current data version is named by its
    // enum value above and has to be changed there.
    static const QByteArray sign(kFvArchiveVersionSigns[kFvArchiveVersionCount - 1]);
    return sign;
}

int FvDataVersionOrdinal(const QByteArray& sign)
{
    return kFvDataVersions.PositionOf(sign);
}

bool IsFvArchiveVersion(const QByteArray& sign)
{
    return std::any_of(std::begin(kFvArchiveVersionSigns), std::end(kFvArchiveVersionSigns),
                       [&](const char* s) { return sign == s; });
}
