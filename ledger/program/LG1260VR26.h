#pragma once

#include "DateTime.h"

#include <QMainWindow>

#include <map>

class QAction;
class QFrame;
class QLabel;
class QMdiArea;
class QMenu;
class QSessionManager;
class QTimer;
class QToolBar;
class UiServices;

// The main window: menu bar, the two tool bars of the view modes, the status bar and the action
// list. Simple view is a small fixed window whose feature windows are modal windows of their
// own; advanced view is a sizeable frame whose feature windows are its MDI children.
class TLG1260VR26 : public QMainWindow
{
    Q_OBJECT
public:
    explicit TLG1260VR26(UiServices& ui, QWidget* parent = nullptr);
    ~TLG1260VR26() override;

    // A later copy's command: "activate" brings the window forward, "close" closes it as its
    // close box does, once the command's socket is answered.
    void HandleCommand(const QByteArray& command);
    // The desktop's logout: the program closes as by its close box, and a window that stays
    // (its question answered "Nie") cancels the logout.
    void CommitData(QSessionManager& manager);
    // What the logout does here: true when it is to be cancelled, because a window stays or a
    // close is asking already (whose answer the logout cannot wait for). mayAsk: the desktop
    // lets the program ask; without it nothing is closed and the logout goes on.
    bool CancelsLogout(bool mayAsk);

    Q_INVOKABLE void OnShellLoaded();
    Q_INVOKABLE void OnBeforeXDIChange() {}
    Q_INVOKABLE void OnXDIChanged();

    // Hooks of the multi-company controller.
    void BeforeCompanySwitch(bool& continueSwitch);
    void AfterCompanySwitch(bool& failed);
    void CompaniesChanged();
    // The e-invoicing client's hooks.
    void KsefAskPrivateKeyPassword(QString& password, bool& cancel);
    void KsefAskContinueWaiting(bool& abort);
    void KsefStoreAccessToken(const QString& accessToken, TDateTime validity);
    // Keep the view mode across a replacement of the settings object.
    void RememberViewMode();
    void ApplySettings();
    void UpdateTitle();
    // At most one hint page per process, shortly after the window first became active.
    void ActivateTimerTimer();
    QTimer* ActivateTimer() const { return FActivateTimer; }

    // The view-mode switch of the two view actions: asks, then changes the registry's mode.
    void SwitchViewMode(int mode);

    // Null for an unknown name.
    QAction* Action(const QString& name) const;
    QMenu* Menu(const QString& name) const;
    QToolBar* SimpleToolBar() const { return FSimpleToolBar; }
    QToolBar* AdvancedToolBar() const { return FAdvancedToolBar; }
    QMdiArea* MdiArea() const { return FMdiArea; }
    QLabel* StatusPanel() const { return FStatusPanel; }
    UiServices& Ui() const { return FUi; }
    int RememberedViewMode() const { return FRememberedViewMode; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void CreateActions();
    void CreateMenus();
    QToolBar* CreateToolBar(const QString& name, bool simple, int buttonSize, int iconSize);
    void ApplySimpleView();
    void ApplyAdvancedView();

    UiServices& FUi;
    QFrame* FBevel = nullptr;
    QToolBar* FSimpleToolBar = nullptr;
    QToolBar* FAdvancedToolBar = nullptr;
    QLabel* FStatusPanel = nullptr;
    QMdiArea* FMdiArea = nullptr;
    std::map<QString, QAction*> FActions;
    std::map<QString, QMenu*> FMenus;
    int FRememberedViewMode = 0;
    QTimer* FActivateTimer = nullptr;
};

// The main window while it exists, else null.
TLG1260VR26* MainWnd();
