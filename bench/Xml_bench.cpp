// Reads and parses, and writes, a 50 MB query-result document, and times xmllint --stream on the
// same file for comparison (compare the bytes_per_second counters). Each run is a process of its
// own (FreshProcess.h); destroying the tree is not part of any figure.
#include "FreshProcess.h"

#include "XML.h"

#include <QString>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

namespace {

constexpr std::size_t kTargetSize = 50u << 20;

// The document's file, in a folder of this run's own: runs side by side must not share it.
const std::string& Path()
{
    static QTemporaryDir dir;
    static const std::string path = dir.filePath(QStringLiteral("result.xml")).toStdString();
    return path;
}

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
        std::ofstream(Path(), std::ios::binary) << s;
        return s;
    }();
    return text;
}

void BM_Parse(benchmark::State& state)
{
    const std::string& text = Document();
    bench::RunFresh(state, [](bench::FreshCase& c) {
        XML doc;
        c.Start();
        const bool ok = doc.Load(QString::fromStdString(Path())).Ok();
        c.Stop();
        if (!ok || !doc.GetRootElement())
            c.Fail("parse failed");
    });
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(text.size()));
}

void BM_Write(benchmark::State& state)
{
    const std::string& text = Document();
    auto means = bench::RunFresh(state, [&text](bench::FreshCase& c) {
        XML doc;
        if (!doc.Parse(text).Ok())
            return c.Fail("parse failed");
        c.Start();
        const std::string out = doc.Serialize();
        c.Stop();
        c.Counter("written_bytes", double(out.size()));
    });
    state.SetBytesProcessed(std::int64_t(state.iterations()) *
                            std::int64_t(means["written_bytes"]));
}

void BM_XmllintStream(benchmark::State& state)
{
    const std::string& text = Document();
    const std::string command = "xmllint --noout --stream '" + Path() + "'";
    bench::RunFresh(state, [&command](bench::FreshCase& c) {
        c.Start();
        const int status = std::system(command.c_str());
        c.Stop();
        if (status != 0)
            c.Fail("xmllint failed");
    });
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(text.size()));
}

} // namespace

BENCHMARK(BM_Parse)->Apply(bench::InFreshProcesses);
BENCHMARK(BM_Write)->Apply(bench::InFreshProcesses);
BENCHMARK(BM_XmllintStream)->Apply(bench::InFreshProcesses);
