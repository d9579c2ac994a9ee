#include "InterestCalculation.h"
#include "InterestRates.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>

using namespace Vartaxcalc;

// Any bytes, read as a table of either field width: no crash; a table that reads writes back
// to bytes that read to the same table, and interest over it can be computed.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    for (int width : {6, 7}) {
        CInterestRatesArray table(width);
        if (!table.LoadFromBytes(bytes))
            continue;
        const QByteArray written = table.ToBytes();
        CInterestRatesArray again(width);
        if (!again.LoadFromBytes(written) || again.ToBytes() != written)
            __builtin_trap();
        CInterestCalculation calculation;
        calculation.FirstDay = CCalcDate(1990, 1, 1);
        calculation.LastDay = CCalcDate(2030, 12, 31);
        calculation.Capital = 1000;
        calculation.RatesTable = &table;
        CInterestAmountsArray lines;
        calculation.Lines = &lines;
        calculation.Compute();
    }
    return 0;
}
