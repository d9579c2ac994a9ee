#include "Languages.h"

#include <iterator>

namespace {

constexpr const char* kSymbols[] = {"PL", "EN", "DE", "IT", "SE", "NL", "ES", "FI", "FR"};
constexpr std::uint8_t kNoLanguage = 255;

} // namespace

QString LanguageCodeToString(int code)
{
    return code >= 0 && code < int(std::size(kSymbols)) ? QString::fromLatin1(kSymbols[code])
                                                         : QString();
}

std::uint8_t StringToLanguageCode(const QByteArray& text)
{
    qsizetype from = 0;
    qsizetype to = text.size();
    while (from < to && static_cast<unsigned char>(text[from]) <= ' ')
        ++from;
    while (to > from && static_cast<unsigned char>(text[to - 1]) <= ' ')
        --to;
    const QByteArray symbol = text.sliced(from, to - from).toUpper();
    for (std::size_t code = 0; code < std::size(kSymbols); ++code)
        if (symbol == kSymbols[code])
            return std::uint8_t(code);
    return kNoLanguage;
}
