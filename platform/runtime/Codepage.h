#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

// The system's 8-bit code page is Windows-1250, fixed: never the process locale.

// One byte of Windows-1250 as a UTF-16 unit. The five bytes the code page leaves undefined map to
// the C1 controls of the same value, as Windows does, so every byte survives a round trip.
char16_t Cp1250ToUnicode(unsigned char byte);
QString Cp1250ToUnicode(QByteArrayView bytes);
// Characters the code page cannot hold become replacement (a surrogate pair gives one).
QByteArray UnicodeToCp1250(QStringView text, char replacement = '?');

// Whether bytes are well-formed UTF-8 (no overlong forms, no surrogates, nothing past U+10FFFF).
bool IsValidUtf8(QByteArrayView bytes);

// Text of a file whose encoding is not recorded: a UTF-8 or UTF-16 byte-order mark decides,
// otherwise UTF-8 when the bytes are well-formed UTF-8, otherwise Windows-1250. The mark is not
// part of the result.
QString DecodeText(QByteArrayView bytes);
