#include "PageLayoutParams.h"

#include "AppSettingsBase.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

constexpr TPageLayoutParams::Defaults kPageDefaults{u"Arial", 10, 15, 15, 15, 15, 0};
constexpr std::int32_t kLargestFontSize = 20;
constexpr std::int32_t kLargestMargin = 50;

// The margins in the file's key order, with their accessors.
struct MarginKey
{
    const char16_t* Key;
    std::int32_t (TPageLayoutParams::*Get)() const;
    void (TPageLayoutParams::*Set)(std::int32_t);
};
constexpr MarginKey kMargins[] = {
    {u"MarginTop", &TPageLayoutParams::MarginTop, &TPageLayoutParams::SetMarginTop},
    {u"MarginLeft", &TPageLayoutParams::MarginLeft, &TPageLayoutParams::SetMarginLeft},
    {u"MarginBottom", &TPageLayoutParams::MarginBottom, &TPageLayoutParams::SetMarginBottom},
    {u"MarginRight", &TPageLayoutParams::MarginRight, &TPageLayoutParams::SetMarginRight},
};

} // namespace

const TPageLayoutParams::Defaults LayoutDefaults::Book{u"Times New Roman", 7, 15, 10, 15, 10, 10};
const TPageLayoutParams::Defaults LayoutDefaults::EwBook = LayoutDefaults::Book;
const TPageLayoutParams::Defaults LayoutDefaults::FixedAssets = LayoutDefaults::Book;
const TPageLayoutParams::Defaults LayoutDefaults::CashRegister{u"Arial", 8, 10, 10, 10, 10, 10};

void TPageLayoutParams::ApplyDefaults(const Defaults& defaults)
{
    FFontName = QString::fromUtf16(defaults.FontName);
    FFontSize = defaults.FontSize;
    FMarginTop = defaults.MarginTop;
    FMarginLeft = defaults.MarginLeft;
    FMarginBottom = defaults.MarginBottom;
    FMarginRight = defaults.MarginRight;
    FMaxFontSize = defaults.MaxFontSize;
}

void TPageLayoutParams::Assign(const TPageLayoutParams& source)
{
    FFontName = source.FFontName;
    FFontSize = source.FFontSize;
    FMarginTop = source.FMarginTop;
    FMarginLeft = source.FMarginLeft;
    FMarginBottom = source.FMarginBottom;
    FMarginRight = source.FMarginRight;
}

void TPageLayoutParams::Reset()
{
    ApplyDefaults(kPageDefaults);
}

std::unique_ptr<TPageLayoutParams> TPageLayoutParams::Prolifer() const
{
    auto copy = std::make_unique<TPageLayoutParams>();
    copy->Assign(*this);
    return copy;
}

void TPageLayoutParams::SaveToIni(TCustomIniFile& iniFile, const QString& section) const
{
    iniFile.WriteString(section, u"FontName"_s, FFontName);
    iniFile.WriteInteger(section, u"FontSize"_s, FFontSize);
    for (const MarginKey& m : kMargins)
        iniFile.WriteInteger(section, SettingsName(m.Key), (this->*m.Get)());
}

// A value out of range keeps the one in force, as a missing key does: the range's minimum would
// turn a margin of 80 into none at all.
void TPageLayoutParams::LoadFromIni(const TCustomIniFile& iniFile, const QString& section)
{
    const auto read = [&](const QString& key, std::int32_t current, std::int32_t lowest,
                          std::int32_t largest) {
        const std::int32_t value = iniFile.ReadInteger(section, key, current);
        return value >= lowest && value <= largest ? value : current;
    };
    FFontName = iniFile.ReadString(section, u"FontName"_s, FFontName);
    FFontSize =
        read(u"FontSize"_s, FFontSize, 1,
             FMaxFontSize > 0 ? std::min(FMaxFontSize, kLargestFontSize) : kLargestFontSize);
    for (const MarginKey& m : kMargins)
        (this->*m.Set)(read(SettingsName(m.Key), (this->*m.Get)(), 0, kLargestMargin));
}
