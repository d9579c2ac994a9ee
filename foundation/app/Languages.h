#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>

// The program's language codes and their two-letter symbols: 0 PL, 1 EN, 2 DE, 3 IT, 4 SE,
// 5 NL, 6 ES, 7 FI, 8 FR.

// The symbol; empty for any other code.
QString LanguageCodeToString(int code);
// The code whose symbol equals the text upper-cased and trimmed of blanks and control
// characters; 255 for any other text.
std::uint8_t StringToLanguageCode(const QByteArray& text);
