/*
 * Sets up the value-entry window that asks for the user name when the account has none.
 */
#include "FtpFileStorageUsernameWnd.h"

using namespace Qt::StringLiterals;

namespace Remotefilestorage {

TFtpFileStorageUsernameWnd::TFtpFileStorageUsernameWnd(QWidget* parent) : TValueWnd(parent)
{
    setObjectName(u"FtpFileStorageUsernameWnd"_s);
    setWindowTitle(u"Nazwa użytkownika"_s);
    SetDynamicPopup(true);
}

} // namespace Remotefilestorage
