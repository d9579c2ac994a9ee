#pragma once

#include <QString>
#include <QStringView>

// Polish bank account numbers (NRB).
// The characters A-Z, a-z and 0-9, in order.
QString KeepLettersAndDigits(QStringView text);
// Upper case, letters and digits only, "PL" in front unless it starts with it.
QString NormalizeNrb(QStringView text);
// The 26 digits as "dd dddd dddd dddd dddd dddd dddd"; any other length gives the normalised
// text without its first two characters.
QString FormatNrb(QStringView text);
