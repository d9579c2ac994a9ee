#pragma once

#include "BaseForm.h"

class QPlainTextEdit;
class QPushButton;

namespace Remotefilestorage {

// The header lines of one message, as the server sent them.
class TEmailFileStorageItemHeadersWnd : public TBaseForm
{
    Q_OBJECT
public:
    explicit TEmailFileStorageItemHeadersWnd(QWidget* parent = nullptr);
    void SetHeaders(const QStringList& lines);
    void BCloseClick() { done(2); }

    QPlainTextEdit* MHeaders;
    QPushButton* BClose;

protected:
    void showEvent(QShowEvent* event) override;
};

} // namespace Remotefilestorage
