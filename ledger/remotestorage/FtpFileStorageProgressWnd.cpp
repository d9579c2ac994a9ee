/*
 * Names the progress window of FTP transfers and marks it as a dynamic popup.
 */
#include "FtpFileStorageProgressWnd.h"

using namespace Qt::StringLiterals;

namespace Remotefilestorage {

TFtpFileStorageProgressWnd::TFtpFileStorageProgressWnd(QWidget* parent) : TProgressWnd(parent)
{
    setObjectName(u"FtpFileStorageProgressWnd"_s);
    SetDynamicPopup(true);
}

} // namespace Remotefilestorage
