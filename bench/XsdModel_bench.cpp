// 100,000 rows of a JPK-like register in the XSD document model: building and filling the tree,
// writing it through a sink, and reading the text back. The heap_bytes_per_row counter is the
// memory a filled row holds (glibc's count of allocated bytes before and after building).
// Rows carry what generated JPK rows carry: pattern-checked numbers, a country code out of a
// shared list, dates, a choice, and many optional amounts of which few are filled.
#include "Xsd.h"

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <memory>
#include <string>

namespace {

constexpr int kRows = 100000;
constexpr int kNip = 200;
constexpr int kCountry = 201;
constexpr int kAmount = 202;
constexpr int kAmountCount = 27;

// Generated types keep their facets and lists in function-local statics shared by every value.
class Nip : public TXsdString
{
public:
    explicit Nip(TXsdAtom* owner) : TXsdString(owner)
    {
        static const auto facets = Facets().Derive([](XsdFacets& f) {
            f.Pattern = QStringLiteral("^[1-9]((\\d[1-9])|([1-9]\\d))\\d{7}$");
        });
        ShareFacets(facets);
    }
};

class Country : public TXsdString
{
public:
    explicit Country(TXsdAtom* owner) : TXsdString(owner)
    {
        static const auto items = [] {
            std::vector<TXsdEnumeratedItem> list;
            for (char a = 'A'; a <= 'Z'; ++a)
                for (char b = 'A'; b <= 'J'; ++b)
                    list.push_back(
                        {TMultiVar(QString::fromLatin1(std::string{a, b}.c_str())), {}, {}});
            return std::make_shared<const XsdEnumeration>(std::move(list));
        }();
        ShareEnumeratedItems(items);
    }
};

class Amount : public TXsdDecimal
{
public:
    explicit Amount(TXsdAtom* owner) : TXsdDecimal(owner)
    {
        static const auto facets = Facets().Derive([](XsdFacets& f) {
            f.TotalDigits = 18;
            f.FractionDigits = 2;
        });
        ShareFacets(facets);
    }
};

class Factory : public TXsdValueFactory
{
protected:
    std::unique_ptr<TXsdValue> CreateOwnValue(int typeId, TXsdAtom* owner) const override
    {
        switch (typeId) {
        case kNip:
            return std::make_unique<Nip>(owner);
        case kCountry:
            return std::make_unique<Country>(owner);
        case kAmount:
            return std::make_unique<Amount>(owner);
        default:
            return nullptr;
        }
    }
};

class Rows : public TXsdElementsList
{
public:
    using TXsdElementsList::TXsdElementsList;
    TXsdElement* CreateItem() override
    {
        auto* row = new TXsdElement(this, Name(), 0);
        new TXsdElement(row, QStringLiteral("LpSprzedazy"), 7);
        (new TXsdElement(row, QStringLiteral("KodKrajuNadaniaTIN"), kCountry))->Required = 0;
        new TXsdElement(row, QStringLiteral("NrKontrahenta"), kNip);
        new TXsdElement(row, QStringLiteral("NazwaKontrahenta"), 1);
        new TXsdElement(row, QStringLiteral("DowodSprzedazy"), 1);
        new TXsdElement(row, QStringLiteral("DataWystawienia"), 4);
        (new TXsdElement(row, QStringLiteral("DataSprzedazy"), 4))->Required = 0;
        auto* ksef = new TXsdElement(row, QStringLiteral("NrKSeF"), 1);
        auto* offline = new TXsdElement(row, QStringLiteral("BFK"), 6);
        row->AddChoice({ksef, offline});
        for (int k = 0; k < kAmountCount; ++k)
            (new TXsdElement(row, QStringLiteral("K_%1").arg(10 + k), kAmount))->Required = 0;
        return row;
    }
};

class Binding : public TXsdStructure
{
public:
    Binding() { Initialize(); }
    Rows* Register = nullptr;

protected:
    std::unique_ptr<TXsdValueFactory> CreateValueFactory() override
    {
        auto root = std::make_unique<TXsdValueFactory>();
        root->AddFactory(std::make_unique<Factory>());
        return root;
    }
    std::unique_ptr<TXsdDocument> CreateDocument() override
    {
        auto doc = std::make_unique<TXsdDocument>(QStringLiteral("JPK"), this);
        doc->Namespaces << QStringLiteral(R"(xmlns="http://crd.gov.pl/wzor/2025/12/19/14090/")");
        auto* records = new TXsdElement(doc.get(), QStringLiteral("Ewidencja"), 0);
        Register = new Rows(records, QStringLiteral("SprzedazWiersz"));
        return doc;
    }
};

void Fill(Binding& binding)
{
    for (int i = 0; i < kRows; ++i) {
        TXsdElement* row = binding.Register->Add();
        row->GetChild(0)->Value()->SetValue(TMultiVar(i + 1));
        row->GetChild(1)->Absent = (i % 10) != 0;
        if (!row->GetChild(1)->Absent)
            row->GetChild(1)->Value()->SetText(QStringLiteral("DE"));
        row->GetChild(2)->Value()->SetText(QStringLiteral("5260250274"));
        row->GetChild(3)->Value()->SetText(QStringLiteral("Zakład Usług Leśnych nr %1").arg(i));
        row->GetChild(4)->Value()->SetText(QStringLiteral("FV/%1/02/2026").arg(i));
        row->GetChild(5)->Value()->SetText(QStringLiteral("2026-02-14"));
        row->GetChild(6)->Absent = true;
        auto* ksef = static_cast<TXsdElement*>(row->GetChild(7));
        ksef->Chosen = true;
        ksef->Value()->SetText(QStringLiteral("5260250274-20260214-0A1B2C3D4E5F-6A"));
        for (int k = 0; k < kAmountCount; ++k) {
            auto* amount = static_cast<TXsdElement*>(row->GetChild(9 + std::size_t(k)));
            const bool used = k == 9 || k == 10; // net and tax at 23%
            amount->Absent = !used;
            if (used)
                amount->Value()->SetText(k == 9 ? QStringLiteral("1234.565")
                                                : QStringLiteral("283.95"));
        }
    }
}

// Counts the bytes a file would get without keeping them.
class CountingSink : public XsdLineSink
{
public:
    void AddLine(std::string line) override { Bytes += line.size() + kXsdLineBreak.size(); }
    std::size_t Bytes = 0;
};

void BM_BuildAndFill(benchmark::State& state)
{
    double perRow = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const std::size_t before = mallinfo2().uordblks;
        state.ResumeTiming();
        auto binding = std::make_unique<Binding>();
        Fill(*binding);
        state.PauseTiming();
        perRow = double(mallinfo2().uordblks - before) / kRows;
        binding.reset();
        state.ResumeTiming();
    }
    state.counters["heap_bytes_per_row"] = perRow;
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_BuildAndFill)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_Write(benchmark::State& state)
{
    Binding binding;
    Fill(binding);
    std::size_t bytes = 0;
    for (auto _ : state) {
        CountingSink sink;
        binding.Document()->SaveToStrings(sink);
        bytes = sink.Bytes;
    }
    state.SetBytesProcessed(std::int64_t(state.iterations() * bytes));
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_Write)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_Read(benchmark::State& state)
{
    XsdLines lines;
    {
        Binding binding;
        Fill(binding);
        binding.Document()->SaveToStrings(lines);
    }
    const QByteArray text = lines.Text();
    for (auto _ : state) {
        Binding binding;
        if (!binding.Document()->LoadFromText(
                std::string_view(text.constData(), std::size_t(text.size()))))
            state.SkipWithError("the written text does not read");
        state.PauseTiming();
        binding.Register->Clear();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * text.size());
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_Read)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
