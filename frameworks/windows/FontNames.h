#pragma once

#include <QStringList>

// The font families a printout may name, sorted: the installed ones and the designs' own fonts,
// which fontconfig gives their metric-compatible substitutes, so that a stored "Arial" or
// "Times New Roman" counts as installed.
QStringList InstalledFontNames();
