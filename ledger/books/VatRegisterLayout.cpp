/*
 * Holds the VAT register's page format for the whole run of the program in two function-local
 * objects, a constant default set and a current set that starts as its copy. The accessors read or
 * write one member of these sets, and loading and storing move the current set from and to a
 * settings structure through the same accessors.
 */
#include "VatRegisterLayout.h"

#include "AppSettings.h"
#include "ListOutputSettings.h"

using namespace Qt::StringLiterals;

namespace {

// The values are positional: font name, font size, then the four margins.
const PrintFormat& Defaults()
{
    static const PrintFormat defaults{u"Arial"_s, 8, 10, 10, 10, 10};
    return defaults;
}

PrintFormat& Current()
{
    // Copied from the defaults on the first call only. The reference returned lets setters change
    // this object, while the defaults stay as they were.
    static PrintFormat current = Defaults();
    return current;
}

} // namespace

QString GetVatRegisterFontName()
{
    return Current().FontName;
}
void SetVatRegisterFontName(const QString& value)
{
    Current().FontName = value;
}
int GetVatRegisterFontSize()
{
    return Current().FontSize;
}
void SetVatRegisterFontSize(int value)
{
    Current().FontSize = value;
}
int GetVatRegisterMarginLeft()
{
    return Current().MarginLeft;
}
void SetVatRegisterMarginLeft(int value)
{
    Current().MarginLeft = value;
}
int GetVatRegisterMarginTop()
{
    return Current().MarginTop;
}
void SetVatRegisterMarginTop(int value)
{
    Current().MarginTop = value;
}
int GetVatRegisterMarginRight()
{
    return Current().MarginRight;
}
void SetVatRegisterMarginRight(int value)
{
    Current().MarginRight = value;
}
int GetVatRegisterMarginBottom()
{
    return Current().MarginBottom;
}
void SetVatRegisterMarginBottom(int value)
{
    Current().MarginBottom = value;
}

QString GetDefaultVatRegisterFontName()
{
    return Defaults().FontName;
}
int GetDefaultVatRegisterFontSize()
{
    return Defaults().FontSize;
}
int GetDefaultVatRegisterMarginLeft()
{
    return Defaults().MarginLeft;
}
int GetDefaultVatRegisterMarginTop()
{
    return Defaults().MarginTop;
}
int GetDefaultVatRegisterMarginRight()
{
    return Defaults().MarginRight;
}
int GetDefaultVatRegisterMarginBottom()
{
    return Defaults().MarginBottom;
}

void ResetVatRegisterLayout()
{
    // Replaces font and margins together, so a member added to the format is reset too.
    Current() = Defaults();
}

void LoadVatRegisterLayout(const MySettingsValues& settings)
{
    // All six values are overwritten and none is checked against a range.
    SetVatRegisterFontName(settings.VatRegisterFontName);
    SetVatRegisterFontSize(settings.VatRegisterFontSize);
    SetVatRegisterMarginLeft(int(settings.VatRegisterMarginLeft));
    SetVatRegisterMarginTop(int(settings.VatRegisterMarginTop));
    SetVatRegisterMarginRight(int(settings.VatRegisterMarginRight));
    SetVatRegisterMarginBottom(int(settings.VatRegisterMarginBottom));
}

void StoreVatRegisterLayout(MySettingsValues& settings)
{
    settings.VatRegisterFontName = GetVatRegisterFontName();
    settings.VatRegisterFontSize = GetVatRegisterFontSize();
    // The settings keep margins unsigned, so these casts mirror those made on loading. Only the
    // structure is filled here; writing it out is left to the caller.
    settings.VatRegisterMarginLeft = std::uint32_t(GetVatRegisterMarginLeft());
    settings.VatRegisterMarginTop = std::uint32_t(GetVatRegisterMarginTop());
    settings.VatRegisterMarginRight = std::uint32_t(GetVatRegisterMarginRight());
    settings.VatRegisterMarginBottom = std::uint32_t(GetVatRegisterMarginBottom());
}
