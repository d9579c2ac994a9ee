// Parses and writes a 50 MB query-result document, and times xmllint --stream on the same file
// for comparison (compare the bytes_per_second counters).
#include "XML.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

namespace {

constexpr std::size_t kTargetSize = 50u << 20;
const char* const kPath = "/tmp/lg_xml_bench.xml";

// A result set like the object store sends: a few columns, then rows of escaped values.
const std::string& Document()
{
    static const std::string text = [] {
        std::string s = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<select>\r\n<columns>\r\n";
        const char* const aliases[] = {"Id", "Nazwa kontrahenta", "Kwota", "Data", "Uwagi"};
        for (int i = 0; i < 5; ++i)
            s += "<column symbol=\"" + std::to_string(100 + i) + "\" alias=\"" + aliases[i] +
                 "\" type=\"6\" />\r\n";
        s += "</columns>\r\n";
        for (long row = 0; s.size() < kTargetSize; ++row) {
            s += "<record>\r\n";
            s += "<fld value=\"" + std::to_string(row) + "\" />\r\n";
            s += "<fld value=\"Przedsiębiorstwo Handlowe &quot;Żółw&quot; Sp. z o.o. nr " +
                 std::to_string(row % 977) + "\" />\r\n";
            s += "<fld value=\"" + std::to_string(row * 37 % 100000) + ".250000\" />\r\n";
            s += "<fld value=\"2026-12-17 10:15:00\" />\r\n";
            s += "<fld value=\"A &amp; B&#13;&#10;druga linia &lt;uwaga&gt;\" />\r\n";
            s += "</record>\r\n";
        }
        s += "</select>\r\n";
        std::ofstream(kPath, std::ios::binary) << s;
        return s;
    }();
    return text;
}

void BM_Parse(benchmark::State& state)
{
    const std::string& text = Document();
    for (auto _ : state) {
        XML doc;
        if (!doc.Parse(text).Ok())
            state.SkipWithError("parse failed");
        benchmark::DoNotOptimize(doc.GetRootElement());
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(text.size()));
}

void BM_Write(benchmark::State& state)
{
    const std::string& text = Document();
    XML doc;
    doc.Parse(text);
    std::size_t written = 0;
    for (auto _ : state) {
        const std::string out = doc.Serialize();
        written = out.size();
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(written));
}

void BM_XmllintStream(benchmark::State& state)
{
    const std::string& text = Document();
    const std::string command = std::string("xmllint --noout --stream ") + kPath;
    for (auto _ : state)
        if (std::system(command.c_str()) != 0)
            state.SkipWithError("xmllint failed");
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(text.size()));
}

} // namespace

BENCHMARK(BM_Parse)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Write)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_XmllintStream)->Unit(benchmark::kMillisecond)->UseRealTime();
