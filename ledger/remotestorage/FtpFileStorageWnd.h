#pragma once

#include "FtpFileStorageLogic.h"
#include "RemoteFileStorageBaseWnd.h"
#include "RemoteFileStorageClient.h"

#include <memory>

class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;
class QToolButton;

namespace Remotefilestorage {

class TFtpFileStorageAccountWnd;
class TFtpFileStorageAccountsFrame;
class TFtpFileStorageDirNameWnd;
class TFtpFileStorageDirectoryFrame;
class TFtpFileStorageItemPropertiesWnd;
class TFtpFileStoragePasswordWnd;
class TFtpFileStorageProgressWnd;
class TFtpFileStorageSettingsWnd;
class TFtpFileStorageUsernameWnd;
class TFtpStorageClient;

// The path label: host, ":", port, then every directory from the root down with a "\" after it.
QString FtpPathText(const QString& host, int port, const TRemoteDirectory* current);

// The archives of the company on an FTP server. Exists once; the opener hands it the client and
// its store and restore handlers for each showing.
class TFtpFileStorageWnd : public TRemoteFileStorageBaseWnd
{
    Q_OBJECT
public:
    explicit TFtpFileStorageWnd(UiServices& ui, QWidget* parent = nullptr);
    ~TFtpFileStorageWnd() override;

    void ExecuteConnect() override;
    void ExecuteDisconnect() override;
    void ExecuteDelete() override;
    void ExecuteRefresh() override;
    void ExecuteSettings() override;
    void ExecuteCreateDirectory() override;
    void UpdateActionStates() override;
    TRemoteFileStorageClient* SetClient(TRemoteFileStorageClient* client) override;

    virtual void QueryPassword(TRemoteFileStorageClient* sender, QString& value, bool& abort);
    virtual void QueryUsername(TRemoteFileStorageClient* sender, QString& value, bool& abort);
    virtual void QueryDirectoryName(TRemoteFileStorageClient* sender, QString& value, bool& abort);
    virtual void AccountSelected();
    virtual void UpdatePath();
    virtual void GoToDefault();

    void FormShow() override;
    void BGoToDefaultClick()
    {
        RunGuarded([this] { GoToDefault(); });
    }
    void AItemPropertiesExecute();

    TFtpStorageClient* FClient = nullptr; // not owned

    QPushButton* BGoToDefault;
    QLabel* LAccount;
    TFtpFileStorageAccountsFrame* AccountsFrame;
    QToolButton* SBCreateDirectory;
    TFtpFileStorageDirectoryFrame* Frame;

    // The small windows it opens, made once with it.
    std::unique_ptr<TFtpFileStoragePasswordWnd> PasswordWnd;
    std::unique_ptr<TFtpFileStorageUsernameWnd> UsernameWnd;
    std::unique_ptr<TFtpFileStorageDirNameWnd> DirNameWnd;
    std::unique_ptr<TFtpFileStorageProgressWnd> ProgressWnd;
    std::unique_ptr<TFtpFileStorageItemPropertiesWnd> ItemPropertiesWnd;
    std::unique_ptr<TFtpFileStorageAccountWnd> AccountWnd;
    std::unique_ptr<TFtpFileStorageSettingsWnd> SettingsWnd;

protected:
    bool IsUpEntry(const TRemoteItem* item) const override;
    void resizeEvent(QResizeEvent* event) override;

private:
    FtpFileStorageLogic FFtpLogic;
};

} // namespace Remotefilestorage
