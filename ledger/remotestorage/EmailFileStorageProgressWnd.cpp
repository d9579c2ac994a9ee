/*
 * Gives the general progress window an object name and makes it a dynamic popup, adding no other
 * behaviour.
 */
#include "EmailFileStorageProgressWnd.h"

using namespace Qt::StringLiterals;

namespace Remotefilestorage {

TEmailFileStorageProgressWnd::TEmailFileStorageProgressWnd(QWidget* parent) : TProgressWnd(parent)
{
    setObjectName(u"EmailFileStorageProgressWnd"_s);
    SetDynamicPopup(true);
}

} // namespace Remotefilestorage
