#include "Languages.h"

#include "AppTexts.h"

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
    const QByteArray symbol = TrimBlankBytes(text).toUpper();
    for (std::size_t code = 0; code < std::size(kSymbols); ++code)
        if (symbol == kSymbols[code])
            return std::uint8_t(code);
    return kNoLanguage;
}
