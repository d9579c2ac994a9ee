/*
 * Sets up the agreement window by giving the shared base its own object name and dynamic popup
 * mode.
 */
#include "GoogleDriveFileStorageAgreementWnd.h"

using namespace Qt::StringLiterals;

namespace Remotefilestorage {

TGoogleDriveFileStorageAgreementWnd::TGoogleDriveFileStorageAgreementWnd(QWidget* parent)
    : TAgreementWnd(parent)
{
    setObjectName(u"GoogleDriveFileStorageAgreementWnd"_s);
    SetDynamicPopup(true);
}

} // namespace Remotefilestorage
