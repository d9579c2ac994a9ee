#pragma once

#include <QString>

#include <cstdint>

class QComboBox;

// What the account windows of the storages read and show alike.
namespace Remotefilestorage {

// A number of a form: 0 when the text is none.
std::int32_t AccountFormInt(const QString& text);
// A text of a form without blanks and control characters at either end.
QString AccountFormText(const QString& text);

// The TLS lists: mode 1 (explicit) or 2 (implicit), version 1..3 (TLS 1.0 .. 1.2); a value out of
// range leaves the list as it is.
void SelectTLSMode(QComboBox& list, int mode);
int TLSModeOf(const QComboBox& list);
void SelectTLSVersion(QComboBox& list, int version);
int TLSVersionOf(const QComboBox& list);

} // namespace Remotefilestorage
