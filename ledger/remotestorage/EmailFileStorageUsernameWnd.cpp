/*
 * Sets up the value prompt for entering a user name, with a default caption and the typed text
 * left readable.
 */
#include "EmailFileStorageUsernameWnd.h"

using namespace Qt::StringLiterals;

namespace Remotefilestorage {

TEmailFileStorageUsernameWnd::TEmailFileStorageUsernameWnd(QWidget* parent) : TValueWnd(parent)
{
    setObjectName(u"EmailFileStorageUsernameWnd"_s);
    setWindowTitle(u"Nazwa użytkownika"_s);
    SetDynamicPopup(true);
}

} // namespace Remotefilestorage
