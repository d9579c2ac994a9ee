#pragma once

#include "IniFile.h"

#include <QString>

#include <cstdint>
#include <memory>

// The font and page margins of one designed printout. Each class differs only in its defaults.
class TPageLayoutParams
{
public:
    TPageLayoutParams() { TPageLayoutParams::Reset(); }
    virtual ~TPageLayoutParams() = default;

    // Copies font and margins; the maximum font size stays this object's own.
    virtual void Assign(const TPageLayoutParams& source);
    virtual void Reset();
    // A new object of this one's class holding this one's values; the caller owns it.
    virtual std::unique_ptr<TPageLayoutParams> Prolifer() const;
    virtual void SaveToIni(TCustomIniFile& iniFile, const QString& section) const;
    // A font size beyond MaxFontSize (when above 0) or 1..20, or a margin beyond 0..50, becomes
    // the range's minimum.
    virtual void LoadFromIni(const TCustomIniFile& iniFile, const QString& section);

    const QString& FontName() const { return FFontName; }
    void SetFontName(const QString& value) { FFontName = value; }
    std::int32_t FontSize() const { return FFontSize; }
    void SetFontSize(std::int32_t value) { FFontSize = value; }
    std::int32_t MarginTop() const { return FMarginTop; }
    void SetMarginTop(std::int32_t value) { FMarginTop = value; }
    std::int32_t MarginLeft() const { return FMarginLeft; }
    void SetMarginLeft(std::int32_t value) { FMarginLeft = value; }
    std::int32_t MarginBottom() const { return FMarginBottom; }
    void SetMarginBottom(std::int32_t value) { FMarginBottom = value; }
    std::int32_t MarginRight() const { return FMarginRight; }
    void SetMarginRight(std::int32_t value) { FMarginRight = value; }
    std::int32_t MaxFontSize() const { return FMaxFontSize; }
    void SetMaxFontSize(std::int32_t value) { FMaxFontSize = value; }

    struct Defaults
    {
        const char16_t* FontName;
        std::int32_t FontSize, MarginTop, MarginLeft, MarginBottom, MarginRight, MaxFontSize;
    };

protected:
    void ApplyDefaults(const Defaults& defaults);

private:
    QString FFontName;
    std::int32_t FFontSize = 0;
    std::int32_t FMarginTop = 0;
    std::int32_t FMarginLeft = 0;
    std::int32_t FMarginBottom = 0;
    std::int32_t FMarginRight = 0;
    std::int32_t FMaxFontSize = 0;
};

// One derived layout: its defaults and a Prolifer that makes its own class.
template <typename Self, const auto& kDefaults> class TLayoutParamsOf : public TPageLayoutParams
{
public:
    TLayoutParamsOf() { ApplyDefaults(kDefaults); }
    void Reset() override { ApplyDefaults(kDefaults); }
    std::unique_ptr<TPageLayoutParams> Prolifer() const override
    {
        auto copy = std::make_unique<Self>();
        copy->Assign(*this);
        return copy;
    }
};

struct LayoutDefaults
{
    static const TPageLayoutParams::Defaults Book, EwBook, FixedAssets, CashRegister;
};

class TBookLayoutParams : public TLayoutParamsOf<TBookLayoutParams, LayoutDefaults::Book>
{
};
class TEwBookLayoutParams : public TLayoutParamsOf<TEwBookLayoutParams, LayoutDefaults::EwBook>
{
};
class TFixedAssetsLayoutParams
    : public TLayoutParamsOf<TFixedAssetsLayoutParams, LayoutDefaults::FixedAssets>
{
};
class TCashRegisterLayoutParams
    : public TLayoutParamsOf<TCashRegisterLayoutParams, LayoutDefaults::CashRegister>
{
};
