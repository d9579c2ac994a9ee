#pragma once

#include "EmailFileStorageLogic.h"
#include "RemoteFileStorageBaseWnd.h"
#include "RemoteFileStorageClient.h"

#include <memory>

class QCheckBox;
class QFrame;
class QLabel;
class QToolButton;

namespace Remotefilestorage {

class TEmailFileStorageAccountWnd;
class TEmailFileStorageAccountsFrame;
class TEmailFileStorageDirectoryFrame;
class TEmailFileStorageItemHeadersWnd;
class TEmailFileStorageItemPropertiesWnd;
class TEmailFileStoragePasswordWnd;
class TEmailFileStorageProgressWnd;
class TEmailFileStorageSettingsWnd;
class TEmailFileStorageUsernameWnd;
class TEmailStorageClient;

// The archives of the company in a mailbox. Exists once; the opener hands it the client and its
// store and restore handlers for each showing.
class TEmailFileStorageWnd : public TRemoteFileStorageBaseWnd
{
    Q_OBJECT
public:
    explicit TEmailFileStorageWnd(UiServices& ui, QWidget* parent = nullptr);
    ~TEmailFileStorageWnd() override;

    void ExecuteConnect() override;
    void ExecuteDisconnect() override;
    void ExecuteDelete() override;
    void ExecuteRefresh() override;
    void ExecuteSettings() override;
    void ExecuteCreateDirectory() override {}
    void UpdateActionStates() override;
    TRemoteFileStorageClient* SetClient(TRemoteFileStorageClient* client) override;

    virtual void AccountSelected();
    virtual void QueryPassword(TRemoteFileStorageClient* sender, QString& value, bool& abort);
    virtual void QueryUsername(TRemoteFileStorageClient* sender, QString& value, bool& abort);
    virtual void MailboxFileCreateError(TRemoteFileStorageClient* sender, const QString& message,
                                        bool& abort);
    virtual void MailboxFileReadError(TRemoteFileStorageClient* sender, const QString& message,
                                      bool& abort);
    virtual void MailboxFileWriteError(TRemoteFileStorageClient* sender, const QString& message,
                                       bool& abort);
    virtual void SynchronizeBegin(TRemoteFileStorageClient* sender);
    virtual void ExamineBegin(TRemoteFileStorageClient* sender, bool& abort, std::int64_t total);
    virtual void ExamineProgress(TRemoteFileStorageClient* sender, bool& abort, std::int64_t total,
                                 std::int64_t done);
    virtual void SynchronizeEnd(TRemoteFileStorageClient* sender);
    virtual void ShowItemHeaders(QObject* sender);

    void FormShow() override;
    void AItemPropertiesExecute();

    TEmailStorageClient* FClient = nullptr; // not owned

    QLabel* LAccount;
    TEmailFileStorageAccountsFrame* AccountsFrame;
    TEmailFileStorageDirectoryFrame* Frame;

    // The small windows it opens, made once with it.
    std::unique_ptr<TEmailFileStoragePasswordWnd> PasswordWnd;
    std::unique_ptr<TEmailFileStorageUsernameWnd> UsernameWnd;
    std::unique_ptr<TEmailFileStorageProgressWnd> ProgressWnd;
    std::unique_ptr<TEmailFileStorageItemPropertiesWnd> ItemPropertiesWnd;
    std::unique_ptr<TEmailFileStorageItemHeadersWnd> ItemHeadersWnd;
    std::unique_ptr<TEmailFileStorageAccountWnd> AccountWnd;
    std::unique_ptr<TEmailFileStorageSettingsWnd> SettingsWnd;

protected:
    bool CanRetrieve(const TRemoteFile& item) override;
    void LendStoreHandlers(bool lend) override;
    void ArchiveStored(TRemoteFile* created) override;

private:
    EmailFileStorageLogic FEmailLogic;

    void SetSynchronizeHandlers(bool set);
    bool AskMailboxFileError(const QString& question);
    // The prompts' captions for the SMTP login or the POP3 one.
    void SetPromptCaptions(bool smtp);
};

} // namespace Remotefilestorage
