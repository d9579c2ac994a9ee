#pragma once

#include <QFont>
#include <QString>

// A font as the renderer creates it: a face name and the character height in device pixels
// (what a negative GDI height asks for), the weight on the GDI scale (400 normal, 700 bold).
struct FontSpec
{
    QString Face = QStringLiteral("Arial");
    int Height = 16;
    int Weight = 400;
    bool Italic = false;
    bool Underline = false;

    bool operator==(const FontSpec&) const = default;
};

// The Qt font for a spec: pixel sized, kerning off (GDI text output does not kern), no synthetic
// letter spacing. A height of 0 gives the default 16 pixels; a negative height counts as positive.
QFont MakeQFont(const FontSpec& spec);
