#pragma once

#include "AgreementWnd.h"

namespace Remotefilestorage {

// The terms the maker's service asks the user to accept before it hands out the drive's access
// data. Keeps nothing between showings: everything it shows is set before each.
class TGoogleDriveFileStorageAgreementWnd : public TAgreementWnd
{
    Q_OBJECT
public:
    explicit TGoogleDriveFileStorageAgreementWnd(QWidget* parent = nullptr);
};

} // namespace Remotefilestorage
