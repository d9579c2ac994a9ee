/*
 * Hands out one shared, changeable settings object; the lambda composes ServiceUrl on the first
 * call only, so later changes by callers stay.
 */
#include "GoogleDriveSettings.h"

#include "AppCommons.h"

using namespace Qt::StringLiterals;

namespace Remotefilestorage {

GoogleDriveSettings& GetGoogleDriveSettings()
{
    static GoogleDriveSettings settings = [] {
        GoogleDriveSettings s;
        s.ServiceUrl =
            u"https://"_s + MyApp().PublisherWebsite() + u"/programs/remotestorage/server.php"_s;
        return s;
    }();
    return settings;
}

} // namespace Remotefilestorage
