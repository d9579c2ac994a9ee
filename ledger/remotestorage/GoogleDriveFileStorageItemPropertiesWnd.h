#pragma once

#include "BaseForm.h"

#include <functional>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace Remotefilestorage {

class TRemoteItem;

// What the drive says of one file or folder: name, MIME type, size, dates, shared and starred
// marks and the description; the full metadata on request.
class TGoogleDriveFileStorageItemPropertiesWnd : public TBaseForm
{
    Q_OBJECT
public:
    explicit TGoogleDriveFileStorageItemPropertiesWnd(QWidget* parent = nullptr);

    void ShowItem();
    void BFullInformationClick();
    void BCloseClick() { done(2); }

    TRemoteItem* Item = nullptr; // not owned
    std::function<void(QObject* sender)> OnFullInformation;
    QLineEdit* EFileName;
    QLabel* LMimeTypeValue;
    QLabel* LSizeValue;
    QLabel* LCreatedDateValue;
    QLabel* LModifiedDateValue;
    QLabel* LSharedValue;
    QLabel* LStarredValue;
    QPlainTextEdit* MDescription;
    QPushButton* BFullInformation;
    QPushButton* BClose;
};

} // namespace Remotefilestorage
