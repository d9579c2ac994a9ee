/*
 * Gives the shared single-value dialog its own object name and caption, so that it can ask for a
 * folder name.
 */
#include "GoogleDriveFileStorageDirNameWnd.h"

using namespace Qt::StringLiterals;

namespace Remotefilestorage {

TGoogleDriveFileStorageDirNameWnd::TGoogleDriveFileStorageDirNameWnd(QWidget* parent)
    : TValueWnd(parent)
{
    setObjectName(u"GoogleDriveFileStorageDirNameWnd"_s);
    setWindowTitle(u"Nazwa katalogu"_s);
    SetDynamicPopup(true);
}

} // namespace Remotefilestorage
