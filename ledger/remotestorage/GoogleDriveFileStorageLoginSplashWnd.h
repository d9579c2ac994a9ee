#pragma once

#include "BaseForm.h"

#include <functional>

class QLabel;
class QPushButton;
class QTimer;

namespace Remotefilestorage {

// A turning ring of sectors, one step per frame while it is animated.
class ActivityIndicator : public QWidget
{
    Q_OBJECT
public:
    explicit ActivityIndicator(QWidget* parent = nullptr);
    void SetAnimate(bool animate);
    bool Animate() const;
    int Frame() const { return FFrame; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QTimer* FTimer;
    int FFrame = 0;
};

// Shown while the sign-in waits for the system browser; Cancel gives the sign-in up, and so does
// every other way out (Esc, ×, the program's close): none leaves the sign-in waiting unseen.
class TGoogleDriveFileStorageLoginSplashWnd : public TBaseForm
{
    Q_OBJECT
public:
    explicit TGoogleDriveFileStorageLoginSplashWnd(QWidget* parent = nullptr);

    void BCancelClick();

    std::function<void(QObject* sender)> OnCancel;
    QLabel* LTitle;
    QLabel* LNotice;
    ActivityIndicator* Indicator;
    QPushButton* BCancel;

protected:
    void CancelEdits() override { BCancelClick(); }
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
};

} // namespace Remotefilestorage
