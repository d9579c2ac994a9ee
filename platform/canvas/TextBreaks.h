#pragma once

#include <QStringView>

// Where printed text may wrap inside a word, besides its spaces and line ends: after a hyphen
// that joins two letters ("Bielsko-Biała"), never inside a number, a date or a code ("35-105",
// "INV-2026"). The renderer breaks lines there and the column fit measures words so; they must
// agree, or a column sized for the pieces breaks a word.
inline bool BreaksAfter(QStringView text, qsizetype i)
{
    return i > 0 && i + 1 < text.size() && (text[i] == u'-' || text[i] == QChar(0x2010)) &&
           text[i - 1].isLetter() && text[i + 1].isLetter();
}
