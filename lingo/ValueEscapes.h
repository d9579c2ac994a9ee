#pragma once

#include <QString>

// A value is written in raw form ("||" line break, "\t" tab, "##" number sign, "#" comment) and
// kept in text form (real CR LF and TAB, every literal percent sign doubled). All work in place.
void EscapePercent(QString& text);  // doubles each '%' not already part of "%%" or "%s"
void DecodeRawValue(QString& text); // raw form to text form
void EncodeRawValue(QString& text); // text form to raw form; percent signs stay as they are
