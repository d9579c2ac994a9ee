#include "NbpTable.h"

#include <cmath>
#include <cstddef>
#include <cstdint>

// Any bytes: a table or ENbpTableError, never a crash; a table read has codes of three capitals,
// positive rates and denominators.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    try {
        const NbpTable table =
            ParseNbpTable(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
        for (const NbpRate& rate : table.Rates)
            if (rate.Code.size() != 3 || !(rate.Rate > 0) || rate.Denominator == 0)
                __builtin_trap();
    } catch (const ENbpTableError&) {
    }
    return 0;
}
