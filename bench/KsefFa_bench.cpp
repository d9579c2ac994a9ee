// 10,000 e-invoices read one by one into FA(3) bindings, as the e-invoice import reads a KSeF
// export: each binding is made, initialised, loaded, walked (every value read as text) and
// deleted. The goal is well under 10 s for the 10,000, with peak memory that does not grow with
// the count (the peak_rss_kib counter is the process's high-water mark after the run). The
// heap_bytes_per_binding counter is what one initialised binding holds before it reads anything
// (glibc's count of allocated bytes): the tree of every optional element, but no slots for
// occurrences that are not there.
#include "KsefFa.h"

#include <benchmark/benchmark.h>

#include <malloc.h>
#include <sys/resource.h>

#include <memory>
#include <string>

using namespace KsefFa_v3_0;

namespace {

constexpr int kInvoices = 10000;
constexpr int kRows = 12;

std::string Invoice(int number)
{
    std::string rows;
    for (int i = 1; i <= kRows; ++i)
        rows += "<FaWiersz><NrWierszaFa>" + std::to_string(i) + "</NrWierszaFa><P_7>Towar numer " +
                std::to_string(i) +
                "</P_7><P_8A>szt.</P_8A><P_8B>2</P_8B><P_9A>10.50</P_9A><P_11>21.00</P_11>"
                "<P_12>23</P_12><GTU>GTU_06</GTU></FaWiersz>";
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>"
           "<Faktura xmlns=\"http://crd.gov.pl/wzor/2025/06/25/13775/\"><Naglowek>"
           "<KodFormularza kodSystemowy=\"FA (3)\" wersjaSchemy=\"1-0E\">FA</KodFormularza>"
           "<WariantFormularza>3</WariantFormularza><DataWytworzeniaFa>2026-02-01T10:00:00"
           "</DataWytworzeniaFa></Naglowek><Podmiot1><DaneIdentyfikacyjne><NIP>5261040828</NIP>"
           "<Nazwa>Hurtownia sp. z o.o.</Nazwa></DaneIdentyfikacyjne><Adres><KodKraju>PL"
           "</KodKraju><AdresL1>ul. Długa 1</AdresL1><AdresL2>00-001 Warszawa</AdresL2></Adres>"
           "<DaneKontaktowe><Email>biuro@hurtownia.pl</Email></DaneKontaktowe></Podmiot1>"
           "<Podmiot2><DaneIdentyfikacyjne><NIP>1111111111</NIP><Nazwa>Sklep</Nazwa>"
           "</DaneIdentyfikacyjne><Adres><KodKraju>PL</KodKraju><AdresL1>Rynek 2</AdresL1>"
           "</Adres><JST>2</JST><GV>2</GV></Podmiot2><Fa><KodWaluty>PLN</KodWaluty>"
           "<P_1>2026-02-01</P_1><P_2>FV/" +
           std::to_string(number) +
           "/2026</P_2><P_6>2026-01-31</P_6><P_13_1>252.00</P_13_1><P_14_1>57.96</P_14_1>"
           "<P_15>309.96</P_15><Adnotacje><P_16>2</P_16><P_17>2</P_17><P_18>2</P_18>"
           "<P_18A>2</P_18A><Zwolnienie><P_19N>1</P_19N></Zwolnienie><NoweSrodkiTransportu>"
           "<P_22N>1</P_22N></NoweSrodkiTransportu><P_23>2</P_23><PMarzy><P_PMarzyN>1"
           "</P_PMarzyN></PMarzy></Adnotacje><RodzajFaktury>VAT</RodzajFaktury>" +
           rows +
           "<Platnosc><TerminPlatnosci><Termin>2026-02-15</Termin></TerminPlatnosci>"
           "<FormaPlatnosci>6</FormaPlatnosci><RachunekBankowy><NrRB>61109010140000071219812874"
           "</NrRB></RachunekBankowy></Platnosc></Fa></Faktura>";
}

// Every value of the tree read as text, as the import reads the members it needs.
std::size_t Walk(const TXsdAtom& atom)
{
    std::size_t length = 0;
    if (atom.GetElementCount() == 0 && atom.Value())
        length += std::size_t(atom.Value()->GetText().size());
    for (std::size_t i = 0; i < atom.GetChildCount(); ++i)
        length += Walk(*atom.GetChild(i));
    return length;
}

long PeakRssKib()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

void BM_ReadInvoicesOneByOne(benchmark::State& state)
{
    std::vector<std::string> texts;
    for (int i = 0; i < 100; ++i)
        texts.push_back(Invoice(i));
    std::size_t total = 0;
    for (auto _ : state) {
        for (int i = 0; i < kInvoices; ++i) {
            TKsefFa binding;
            binding.Initialize();
            binding.OnInvalidValue = [](TXsdValue*, const QString&, bool& raise) { raise = false; };
            binding.OnNoRequiredElement = [](TXsdElement*, bool& raise) { raise = false; };
            if (!binding.Document()->LoadFromText(texts[std::size_t(i) % texts.size()]))
                state.SkipWithError("an invoice was not read");
            total += Walk(*binding.GetFaktura());
        }
    }
    benchmark::DoNotOptimize(total);
    state.counters["invoices"] = double(kInvoices);
    state.counters["peak_rss_kib"] = double(PeakRssKib());
}
BENCHMARK(BM_ReadInvoicesOneByOne)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_NewBinding(benchmark::State& state)
{
    double bytes = 0;
    for (auto _ : state) {
        const std::size_t before = mallinfo2().uordblks;
        auto binding = std::make_unique<TKsefFa>();
        binding->Initialize();
        bytes = double(mallinfo2().uordblks - before);
        benchmark::DoNotOptimize(binding.get());
    }
    state.counters["heap_bytes_per_binding"] = bytes;
}
BENCHMARK(BM_NewBinding)->Unit(benchmark::kMicrosecond);

} // namespace
