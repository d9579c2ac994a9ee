/*
 * Gives the shared progress window an object name of its own and marks it as a dynamic popup.
 */
#include "GoogleDriveFileStorageProgressWnd.h"

using namespace Qt::StringLiterals;

namespace Remotefilestorage {

TGoogleDriveFileStorageProgressWnd::TGoogleDriveFileStorageProgressWnd(QWidget* parent)
    : TProgressWnd(parent)
{
    setObjectName(u"GoogleDriveFileStorageProgressWnd"_s);
    SetDynamicPopup(true);
}

} // namespace Remotefilestorage
