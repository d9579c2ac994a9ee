#pragma once

class QComboBox;

// What the account windows of the storages show alike.
namespace Remotefilestorage {

// The TLS lists: mode 1 (explicit) or 2 (implicit), version 1..3 (TLS 1.0 .. 1.2); a value out of
// range leaves the list as it is.
void SelectTLSMode(QComboBox& list, int mode);
int TLSModeOf(const QComboBox& list);
void SelectTLSVersion(QComboBox& list, int version);
int TLSVersionOf(const QComboBox& list);

} // namespace Remotefilestorage
