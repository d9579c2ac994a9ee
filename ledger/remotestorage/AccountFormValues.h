#pragma once

#include <QString>

#include <cstdint>

// How the account forms of the storages read their texts.
namespace Remotefilestorage {

// A number of a form: 0 when the text is empty (blanks aside); from 2^31 to 2^32 - 1 the 32 bits
// of the number shown (the forms show a stored number unsigned). A text that is not digits after
// at most one minus (grouped by three as the form's field takes them) is refused (EConvertError,
// AccountFormNumberMessage()), never read by its digits; a number past 32 bits is refused
// (ERangeError, AccountFormRangeMessage()), never cut nor made 0.
std::int32_t AccountFormInt(const QString& text);
QString AccountFormNumberMessage(const QString& text);
QString AccountFormRangeMessage(const QString& text);
// A text of a form without blanks and control characters at either end.
QString AccountFormText(const QString& text);

} // namespace Remotefilestorage
