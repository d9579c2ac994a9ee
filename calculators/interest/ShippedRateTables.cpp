// Writes the built-in rate tables as the files the interest calculators ship beside them, so
// that a first start finds them in the program folder and seeds the user's tables from them.

#include "AtomicFile.h"
#include "Exception.h"
#include "InterestRates.h"
#include "Paths.h"
#include "RateTableFiles.h"

#include <QString>

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fputs("usage: ship_rate_tables <program folder>\n", stderr);
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    try {
        for (std::uint8_t kind = 1; const RateTableKind* k = FindRateTableKind(kind); ++kind)
            AtomicWriteFile(JoinPath(folder, QString::fromUtf16(k->FileName)),
                            Vartaxcalc::DefaultRatesTableFile(kind), FileReaders::Everyone);
    } catch (const Exception& e) {
        std::fprintf(stderr, "%s\n", e.Message().toLocal8Bit().constData());
        return 1;
    }
    return 0;
}
