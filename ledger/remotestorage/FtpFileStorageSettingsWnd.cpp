/*
 * Connects the general account settings window to the FTP client's account list and the FTP
 * account window. LoadAccount must come before SaveAccount, because it tells the account window
 * which account it edits.
 */
#include "FtpFileStorageSettingsWnd.h"

#include "FtpFileStorageAccountWnd.h"
#include "FtpFileStorageAccountsFrame.h"
#include "FtpStorageClient.h"

namespace Remotefilestorage {

namespace {

constexpr RemoteSettingsWndTexts kTexts{u"FtpFileStorageSettingsWnd", u"Konfiguracja FTP",
                                        u"FTPFILESTORAGESETTINGSWND", 157};

} // namespace

// The frame made here reaches the base first and is read back from its AccountsFrame; the cast
// holds because this constructor supplied the object.
TFtpFileStorageSettingsWnd::TFtpFileStorageSettingsWnd(UiServices& ui,
                                                       TFtpFileStorageAccountWnd& accountWnd,
                                                       QWidget* parent)
    : TRemoteFileStorageSettingsWnd(ui, kTexts, new TFtpFileStorageAccountsFrame, accountWnd,
                                    parent),
      FtpFileStorageAccountsFrame(static_cast<TFtpFileStorageAccountsFrame*>(AccountsFrame)),
      FAccountWnd(accountWnd)
{}

TAccessAccountsLib* TFtpFileStorageSettingsWnd::GetAccounts() const
{
    // Without a client there is no list, so Client is set before the window is initialized.
    return Client ? Client->GetAccountsLib() : nullptr;
}

void TFtpFileStorageSettingsWnd::LoadAccount(TAccessAccount* account)
{
    FAccountWnd.Account = static_cast<TFtpAccount*>(account);
    FAccountWnd.LoadFromAccount();
}

void TFtpFileStorageSettingsWnd::SaveAccount()
{
    FAccountWnd.SaveToAccount();
}

} // namespace Remotefilestorage
