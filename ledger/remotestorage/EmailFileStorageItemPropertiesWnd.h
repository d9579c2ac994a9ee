#pragma once

#include "BaseForm.h"

#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace Remotefilestorage {

class TEmailFile;

// What the server holds of one message: subject, sender, recipients, size and date.
class TEmailFileStorageItemPropertiesWnd : public TBaseForm
{
    Q_OBJECT
public:
    explicit TEmailFileStorageItemPropertiesWnd(QWidget* parent = nullptr);
    void ShowItem();
    void BShowHeadersClick();
    void BCloseClick() { done(2); }

    TEmailFile* Item = nullptr; // not owned
    std::function<void(QObject* sender)> OnShowHeaders;
    QLineEdit* ESubject;
    QLabel* LFromValue;
    QLabel* LRecipientsValue;
    QLabel* LSizeValue;
    QLabel* LDateTimeValue;
    QPushButton* BShowHeaders;
    QPushButton* BClose;
};

} // namespace Remotefilestorage
