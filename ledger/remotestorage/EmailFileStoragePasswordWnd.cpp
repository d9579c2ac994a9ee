/*
 * Sets up the value prompt for entering a password, with a default caption and an asterisk as the
 * password character.
 */
#include "EmailFileStoragePasswordWnd.h"

using namespace Qt::StringLiterals;

namespace Remotefilestorage {

TEmailFileStoragePasswordWnd::TEmailFileStoragePasswordWnd(QWidget* parent) : TValueWnd(parent)
{
    setObjectName(u"EmailFileStoragePasswordWnd"_s);
    setWindowTitle(u"Hasło"_s);
    SetDynamicPopup(true);
    SetPasswordChar('*');
}

} // namespace Remotefilestorage
