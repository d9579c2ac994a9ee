#pragma once

#include <QString>

#include <cstdint>

// How the account forms of the storages read their texts.
namespace Remotefilestorage {

// A number of a form: 0 when the text is none or past a 32-bit number.
std::int32_t AccountFormInt(const QString& text);
// A text of a form without blanks and control characters at either end.
QString AccountFormText(const QString& text);

} // namespace Remotefilestorage
