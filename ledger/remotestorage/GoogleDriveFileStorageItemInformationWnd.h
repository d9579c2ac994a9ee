#pragma once

#include "BaseForm.h"

class QPlainTextEdit;
class QPushButton;
class UiServices;

namespace Remotefilestorage {

// The full metadata of a drive item as the files API sent it, with a way to save it.
class TGoogleDriveFileStorageItemInformationWnd : public TBaseForm
{
    Q_OBJECT
public:
    explicit TGoogleDriveFileStorageItemInformationWnd(UiServices& ui, QWidget* parent = nullptr);

    // Bare line feeds or bare carriage returns become line ends; the caret goes to the start.
    void SetContent(const QString& text);
    void BSaveClick();
    void BCloseClick() { done(2); }

    QString FileName; // proposed when saving
    QPlainTextEdit* MContent;
    QPushButton* BSave;
    QPushButton* BClose;

protected:
    void showEvent(QShowEvent* event) override;

private:
    UiServices& FUi;
};

} // namespace Remotefilestorage
