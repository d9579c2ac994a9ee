/*
 * Fits the general account settings window to email accounts. GetAccounts takes the list from
 * Client, which has to be set beforehand, or the result is null. LoadAccount and SaveAccount pass
 * one account to and from the account window.
 */
#include "EmailFileStorageSettingsWnd.h"

#include "EmailFileStorageAccountWnd.h"
#include "EmailFileStorageAccountsFrame.h"
#include "EmailStorageClient.h"

namespace Remotefilestorage {

namespace {

constexpr RemoteSettingsWndTexts kTexts{u"EmailFileStorageSettingsWnd", u"Konfiguracja email",
                                        u"EMAILFILESTORAGESETTINGSWND", 160};

} // namespace

// The base class is constructed before the members, so AccountsFrame can be read here; the cast
// relies on it being the frame created in this same call.
TEmailFileStorageSettingsWnd::TEmailFileStorageSettingsWnd(UiServices& ui,
                                                           TEmailFileStorageAccountWnd& accountWnd,
                                                           QWidget* parent)
    : TRemoteFileStorageSettingsWnd(ui, kTexts, new TEmailFileStorageAccountsFrame, accountWnd,
                                    parent),
      EmailFileStorageAccountsFrame(static_cast<TEmailFileStorageAccountsFrame*>(AccountsFrame)),
      FAccountWnd(accountWnd)
{}

TAccessAccountsLib* TEmailFileStorageSettingsWnd::GetAccounts() const
{
    return Client ? Client->GetAccountsLib() : nullptr;
}

void TEmailFileStorageSettingsWnd::LoadAccount(TAccessAccount* account)
{
    // Account comes first, because LoadFromAccount takes no argument. The cast relies on
    // GetAccounts supplying only email accounts.
    FAccountWnd.Account = static_cast<TEmailAccount*>(account);
    FAccountWnd.LoadFromAccount();
}

void TEmailFileStorageSettingsWnd::SaveAccount()
{
    // Writes to the account that the last LoadAccount chose.
    FAccountWnd.SaveToAccount();
}

} // namespace Remotefilestorage
