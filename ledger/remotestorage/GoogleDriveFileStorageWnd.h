#pragma once

#include "GoogleDriveFileStorageLogic.h"
#include "RemoteFileStorageBaseWnd.h"
#include "RemoteFileStorageClient.h"

#include <QByteArrayList>

#include <atomic>
#include <memory>

class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;
class QTimer;
class QToolButton;

namespace Remotefilestorage {

class TGoogleDriveFileStorageAgreementWnd;
class TGoogleDriveFileStorageDescriptionWnd;
class TGoogleDriveFileStorageDirNameWnd;
class TGoogleDriveFileStorageDirectoryFrame;
class TGoogleDriveFileStorageItemInformationWnd;
class TGoogleDriveFileStorageItemPropertiesWnd;
class TGoogleDriveFileStorageLoginSplashWnd;
class TGoogleDriveFileStorageProgressWnd;
class TGoogleDriveFileStorageScopeInformationWnd;
class TGoogleDriveFileStorageSettingsWnd;
class TGoogleDriveStorageClient;

// The caption: the title, then the account's name and address in brackets as far as known.
QString GoogleDriveCaption(const QString& title, const QString& displayName, const QString& email);
// The path label: the root's name and ":\", then every folder from the root down with a "\".
QString GoogleDrivePathText(const TRemoteDirectory* root, const TRemoteDirectory* current);

// The archives of the company on Google Drive. Exists once; the opener hands it the client and
// its store and restore handlers for each showing. The sign-in runs in the system browser while
// a splash waits; the client's listener thread only clears FAuthorizing, which a timer polls.
class TGoogleDriveFileStorageWnd : public TRemoteFileStorageBaseWnd
{
    Q_OBJECT
public:
    explicit TGoogleDriveFileStorageWnd(UiServices& ui, QWidget* parent = nullptr);
    ~TGoogleDriveFileStorageWnd() override;

    void ExecuteConnect() override;
    void ExecuteDisconnect() override;
    void ExecuteDelete() override;
    void ExecuteRefresh() override;
    void ExecuteSettings() override;
    void ExecuteCreateDirectory() override;
    void UpdateActionStates() override;
    TRemoteFileStorageClient* SetClient(TRemoteFileStorageClient* client) override;

    virtual void QueryRestoreSession(TRemoteFileStorageClient* sender, bool& cancel);
    virtual void QueryDirectoryName(TRemoteFileStorageClient* sender, QString& name, bool& cancel);
    virtual void UpdatePath();
    virtual void AuthorizationStarted(TRemoteFileStorageClient* sender);
    // Runs on the client's listener thread: clears the flag, nothing else.
    virtual void AuthorizationFinished(TRemoteFileStorageClient* sender);
    virtual void LoginSplashCancel(QObject* sender);
    virtual void CloseLoginSplash();
    virtual void ItemDeleted(TRemoteFileStorageClient* sender, TRemoteItem* item);
    virtual void QueryDescription(TRemoteFileStorageClient* sender, QString& description,
                                  bool& cancel);
    virtual void ShowFullInformation(QObject* sender);
    virtual void AgreementRequired(TRemoteFileStorageClient* sender, const QString& title,
                                   const QString& notice, const QString& acceptance,
                                   const QByteArrayList& content, bool& cancel);
    virtual void QueryStoreSessions(TRemoteFileStorageClient* sender, bool& autoStore);
    virtual void PresentScopeInformation();

    void FormShow() override;
    void FormActivate();
    void ConnectingTimerTimer();
    void AItemPropertiesExecute();
    void AItemDescriptionExecute();
    void ARenameDirectoryExecute();
    void ASwitchStarredExecute();

    TGoogleDriveStorageClient* FClient = nullptr; // not owned
    bool FInFormShow = false;
    std::atomic<bool> FAuthorizing{false};
    bool FFirstActivation = true;
    bool FRestoreSessionAccepted = false;

    QToolButton* SBItemDescription;
    QToolButton* SBSwitchStarred;
    QToolButton* SBCreateDirectory;
    QToolButton* SBRenameDirectory;
    QObject* ActionListEx;
    QAction* ASwitchStarred;
    QAction* AItemDescription;
    QAction* ARenameDirectory;
    QTimer* ConnectingTimer;
    TGoogleDriveFileStorageDirectoryFrame* Frame;

    // The small windows it opens, made once with it.
    std::unique_ptr<TGoogleDriveFileStorageLoginSplashWnd> LoginSplashWnd;
    std::unique_ptr<TGoogleDriveFileStorageScopeInformationWnd> ScopeInformationWnd;
    std::unique_ptr<TGoogleDriveFileStorageSettingsWnd> SettingsWnd;
    std::unique_ptr<TGoogleDriveFileStorageDirNameWnd> DirNameWnd;
    std::unique_ptr<TGoogleDriveFileStorageDescriptionWnd> DescriptionWnd;
    std::unique_ptr<TGoogleDriveFileStorageProgressWnd> ProgressWnd;
    std::unique_ptr<TGoogleDriveFileStorageItemPropertiesWnd> ItemPropertiesWnd;
    std::unique_ptr<TGoogleDriveFileStorageItemInformationWnd> ItemInformationWnd;
    // Made anew for each question: it keeps nothing between them.
    std::unique_ptr<TGoogleDriveFileStorageAgreementWnd> AgreementWnd;

protected:
    bool IsUpEntry(const TRemoteItem* item) const override;
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;
    // While the browser sign-in waits, every way out gives the sign-in up and goes.
    bool LeaveWhileWorking() override;

private:
    GoogleDriveFileStorageLogic FDriveLogic;

    bool SingleSelected() const;
    // After a sign-in or a restored session: the root listed, shown, and the account read.
    void ShowSignedIn();
    void ClearClientHandlers();
};

} // namespace Remotefilestorage
