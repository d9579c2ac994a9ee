/*
 * Maps between version ordinals, which start at 1, and their sign texts. Sign goes from ordinal to
 * text through a cached table, and DataVersionOrdinal goes back through the version list.
 */
#include "DataVersions.h"

#include <array>

namespace Lgdataspace {

// The order must follow the DataVersion enum, because Sign indexes by ordinal minus one:
// LG110VAR13 is 2 and sits at index 1.
const char* const kDataVersionSigns[kDataVersionCount] = {
    "LG100VAR12", "LG110VAR13", "LG120VAR13", "LG130VAR13", "LG200VAR14", "LG210VAR15",
    "LG300VAR16", "LG310VAR16", "LG400VAR17", "LG410VAR17", "LG420VAR17", "LG500VAR18",
    "LG510VAR18", "LG600VAR19", "LG610VAR19", "LG620VAR19", "LG630VAR19", "LG700VAR20",
    "LG710VAR20", "LG720VAR20", "LG730VAR20", "LG740VAR20", "LG750VAR21", "LG800VAR22",
    "LG810VAR22", "LG820VAR22", "LG830VAR22", "LG840VAR22", "LG900VAR23", "LG1000VR24",
    "LG1010VR24", "LG1100VR25", "LG1110VR25", "LG1200VR26", "LG1210VR26", "LG1220VR26",
    "LG1230VR26", "LG1240VR26", "LG1250VR26", "LG1260VR26",
};

const char* const kArchiveVersionSigns[kArchiveVersionCount] = {
    "LG100VAR12_BCK", "LG110VAR13_BCK", "LG120VAR13_BCK", "LG1100VR25_BCK", "LG1200VR26_BCK",
};

const DataVersionList kLedgerDataVersions{kDataVersionSigns, nullptr, kDataVersionCount};

const QByteArray& Sign(DataVersion version)
{
    static const auto texts = [] {
        std::array<QByteArray, kDataVersionCount> all;
        for (int i = 0; i < kDataVersionCount; ++i)
            all[std::size_t(i)] = QByteArray(kDataVersionSigns[i]);
        return all;
    }();
    // The checked at() throws std::out_of_range for an ordinal outside 1 to 40; 0 wraps to a huge
    // index.
    return texts.at(std::size_t(int(version) - 1));
}

int DataVersionOrdinal(const QByteArray& sign)
{
    return kLedgerDataVersions.PositionOf(sign);
}

} // namespace Lgdataspace
