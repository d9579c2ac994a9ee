#pragma once

#include "BaseForm.h"

class QPlainTextEdit;
class QPushButton;

namespace Remotefilestorage {

// The description of a drive item, edited as it stands (not trimmed).
class TGoogleDriveFileStorageDescriptionWnd : public TBaseForm
{
    Q_OBJECT
public:
    explicit TGoogleDriveFileStorageDescriptionWnd(QWidget* parent = nullptr);

    void SetValue(const QString& text);
    QString GetValue() const;
    void BOKClick() { done(1); }
    void BCancelClick() { done(2); }

    QPlainTextEdit* MValue;
    QPushButton* BOK;
    QPushButton* BCancel;

protected:
    void showEvent(QShowEvent* event) override;
};

} // namespace Remotefilestorage
