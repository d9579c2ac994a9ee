#pragma once

#include <QString>

namespace Remotefilestorage {

// Where the cloud-drive storage sends its requests. Process-wide; the defaults are the real
// services, tests point them at a fake peer on loopback.
struct GoogleDriveSettings
{
    // The files API and its upload root, without a trailing "/".
    QString ApiRoot = QStringLiteral("https://www.googleapis.com/drive/v3");
    QString UploadRoot = QStringLiteral("https://www.googleapis.com/upload/drive/v3");
    // The accounts host: sign-in at "/o/oauth2/auth", code exchange at "/o/oauth2/token",
    // revocation at "/o/oauth2/revoke".
    QString AccountsHost = QStringLiteral("https://accounts.google.com");
    // The OAuth 2.0 token host, whose "/token" refreshes an access token.
    QString TokenHost = QStringLiteral("https://oauth2.googleapis.com");
    // The maker's remote-storage service; empty: the publisher's website with
    // "/programs/remotestorage/server.php".
    QString ServiceUrl;
};

// The settings, with ServiceUrl filled on first use.
GoogleDriveSettings& GetGoogleDriveSettings();

} // namespace Remotefilestorage
