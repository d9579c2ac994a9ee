// The XML confirmation window over a 100 MB JPK file: from the lines to the first screen shown
// (the private file written, its first piece in the view, the window painted). The rest of the
// file fills the view while the program is idle and is not timed.
#include "JpkXmlConfirmWnd.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QStringList>

#include <benchmark/benchmark.h>

namespace {

constexpr qint64 kFileBytes = 100LL * 1024 * 1024;

const QStringList& Lines()
{
    static const QStringList lines = [] {
        QStringList l{QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"),
                      QStringLiteral("<JPK xmlns=\"http://crd.gov.pl/wzor/2023/06/29/12648/\">")};
        qint64 bytes = 0;
        for (int row = 1; bytes < kFileBytes; ++row) {
            const QString line =
                QStringLiteral("<SprzedazWiersz><LpSprzedazy>%1</LpSprzedazy><NazwaKontrahenta>"
                               "Łódzka Spółdzielnia</NazwaKontrahenta><K_19>%2.00</K_19>"
                               "<K_20>%3.00</K_20></SprzedazWiersz>")
                    .arg(row)
                    .arg(100 + row % 977)
                    .arg(23 + row % 97);
            bytes += line.toUtf8().size() + 2;
            l.append(line);
        }
        l.append(QStringLiteral("</JPK>"));
        return l;
    }();
    return lines;
}

void FirstScreenOf100MBFile(benchmark::State& state)
{
    const QStringList& lines = Lines();
    TJpkXmlConfirmWnd window;
    window.resize(900, 700);
    window.show();
    for (auto _ : state) {
        window.ShowXml(lines);
        window.Browser->repaint();
        benchmark::DoNotOptimize(window.Browser->document()->blockCount());
    }
    state.counters["file_mib"] = double(kFileBytes) / (1024 * 1024);
    window.close();
}
BENCHMARK(FirstScreenOf100MBFile)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
