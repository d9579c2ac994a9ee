/*
 * Sets up the value-entry window for the password; the typed characters are shown as asterisks.
 */
#include "FtpFileStoragePasswordWnd.h"

using namespace Qt::StringLiterals;

namespace Remotefilestorage {

TFtpFileStoragePasswordWnd::TFtpFileStoragePasswordWnd(QWidget* parent) : TValueWnd(parent)
{
    setObjectName(u"FtpFileStoragePasswordWnd"_s);
    setWindowTitle(u"Hasło"_s);
    SetDynamicPopup(true);
    SetPasswordChar('*');
}

} // namespace Remotefilestorage
