#pragma once

#include "BaseForm.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace Remotefilestorage {

class TRemoteItem;

// The fixed English text of a listing entry's type; empty for an unknown one.
QString FtpItemTypeText(int type);

class TFtpFileStorageItemPropertiesWnd : public TBaseForm
{
    Q_OBJECT
public:
    explicit TFtpFileStorageItemPropertiesWnd(QWidget* parent = nullptr);

    void ShowItem();
    void BCloseClick() { done(2); }

    TRemoteItem* Item = nullptr; // not owned
    QLineEdit* EFileName;
    QLabel* LItemTypeValue;
    QLabel* LSizeValue;
    QLabel* LModifiedDateValue;
    QLabel* LPermissionDisplayValue;
    QPushButton* BClose;
};

} // namespace Remotefilestorage
