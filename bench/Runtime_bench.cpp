/*
 * Times the settings file reader and the atomic file writer on input made in memory. The ini text
 * is built once per benchmark, then either parsed anew in each iteration or parsed once and only
 * read from. The write case replaces one file in a temporary directory over and over.
 */
#include "AtomicFile.h"
#include "IniFile.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

// A settings file of 100 sections with 100 keys each, Polish letters in the values.
QByteArray MakeIni(int sections, int keysPerSection)
{
    QByteArray text;
    for (int s = 0; s < sections; ++s) {
        text += "[SECTION" + QByteArray::number(s) + "]\r\n";
        for (int k = 0; k < keysPerSection; ++k)
            text +=
                "Key" + QByteArray::number(k) + "=Wartość zażółć " + QByteArray::number(k) + "\r\n";
    }
    return text;
}

void BM_IniParse10kKeys(benchmark::State& state)
{
    const QByteArray bytes = MakeIni(100, 100);
    for (auto _ : state) {
        TMemIniFile ini;
        ini.SetBytes(bytes);
        // Asks for the last key of the last section, in a different letter case from the one
        // written.
        benchmark::DoNotOptimize(ini.ReadString(u"section99"_s, u"KEY99"_s, QString()));
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(BM_IniParse10kKeys);

void BM_IniRead10kKeys(benchmark::State& state)
{
    TMemIniFile ini;
    ini.SetBytes(MakeIni(100, 100));
    // One iteration is 100 reads, so the reported time is for the hundred, not for one key.
    for (auto _ : state)
        for (int k = 0; k < 100; ++k)
            benchmark::DoNotOptimize(ini.ReadInteger(u"SECTION50"_s, u"key%1"_s.arg(k), 0));
}
BENCHMARK(BM_IniRead10kKeys);

void BM_AtomicWriteFile1MB(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"bench.dat"_s);
    const QByteArray bytes(1 << 20, 'x');
    // The path stays the same, so from the second iteration on the target already exists.
    for (auto _ : state)
        AtomicWriteFile(path, bytes);
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(BM_AtomicWriteFile1MB)->Unit(benchmark::kMillisecond);

} // namespace
