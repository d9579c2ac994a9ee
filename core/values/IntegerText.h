#pragma once

#include <QString>
#include <QStringView>

#include <cstdint>

// The digits of the text, with one leading "-" when a minus came before the first digit:
// "12-3" gives "123", "--7" gives "-7", "a-b5" gives "-5".
QString IntegerDigitsOnly(QStringView text);
// IntegerDigitsOnly read as a number; 0 when it is empty. A lone "-" or digits beyond the
// signed 64-bit range throw EConvertError.
std::int64_t TextToInt64(QStringView text);
// The low 32 bits of TextToInt64: values outside the 32-bit range wrap.
std::int32_t TextToInt(QStringView text);
