// Look-ups with arguments through lingo.so, on a language the size of the shipped ones
// (100 sections of 140 entries). Each iteration is one batch of 100,000 look-ups; every look-up
// must succeed, and the text each one gives is checked once per batch.
#include "LingoLibrary.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

QByteArray GenerateLanguage()
{
    QByteArray text = "\xEF\xBB\xBF[HEAD]\r\nSymbol=PL\r\nName=Polski\r\n";
    for (int s = 0; s < 100; ++s) {
        text += "[SECTION" + QByteArray::number(s) + "]\r\n";
        if (s > 0)
            text += "$include=SECTION0;\r\n";
        for (int k = 0; k < 140; ++k)
            text += "Key" + QByteArray::number(k) +
                    "\t=Plik %s nie zosta\xC5\x82 zapisany (%s), 50%\r\n";
    }
    return text;
}

void LookUpsWithArguments(benchmark::State& state)
{
    static LingoLibrary lib(QStringLiteral(LG_BINARY_DIR));
    TMemoryStream text(GenerateLanguage());
    if (!GTL(lib, GTL_LoadShellMem)(&text)) {
        state.SkipWithError("language did not load");
        return;
    }
    const auto getString = GTL(lib, GTL_GetStringW);
    std::vector<QByteArray> sections;
    std::vector<QByteArray> keys;
    for (int i = 0; i < 100; ++i) {
        sections.push_back("section" + QByteArray::number(i));
        keys.push_back("KEY" + QByteArray::number(i * 7 % 140));
    }
    const char16_t* args[] = {u"faktura.xml", u"brak miejsca"};
    char16_t buffer[256];
    constexpr int kLookUps = 100000;
    const std::u16string expected =
        u"Plik faktura.xml nie zosta\u0142 zapisany (brak miejsca), 50%";
    for (auto _ : state) {
        int found = 0;
        for (int i = 0; i < kLookUps; ++i)
            found += getString(sections[i % 100].constData(), keys[(i / 100) % 100].constData(),
                               args, 2, buffer, 256);
        if (found != kLookUps || std::u16string(buffer) != expected) {
            state.SkipWithError("a look-up failed or gave another text");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * kLookUps);
}

} // namespace

BENCHMARK(LookUpsWithArguments)->Unit(benchmark::kMillisecond)->Repetitions(5);
