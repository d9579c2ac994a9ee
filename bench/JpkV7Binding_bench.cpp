// The JPK_V7 binding of schema version 3: building a whole fresh tree (what a creation window
// does per file) and recalculating the declaration's totals (what its frames do per keystroke).
#include "Jpkv7_v3_0.h"

#include <benchmark/benchmark.h>

namespace {

void BM_JpkV7InitializeAndSetup(benchmark::State& state)
{
    for (auto _ : state) {
        JpkV7_v3_0::TJpkV7 binding;
        binding.Initialize();
        binding.SetupJpkV7M();
        benchmark::DoNotOptimize(binding.GetJPK());
    }
}
BENCHMARK(BM_JpkV7InitializeAndSetup);

void BM_JpkV7Recalculate(benchmark::State& state)
{
    JpkV7_v3_0::TJpkV7 binding;
    binding.Initialize();
    auto& positions = binding.GetJPK()->Deklaracja.PozycjeSzczegolowe;
    for (TXsdElement* p :
         {positions.P_19, positions.P_20, positions.P_42, positions.P_43, positions.P_52})
        p->Value()->SetValue(TMultiVar(12345));
    for (auto _ : state)
        positions.Recalculate();
}
BENCHMARK(BM_JpkV7Recalculate);

} // namespace
