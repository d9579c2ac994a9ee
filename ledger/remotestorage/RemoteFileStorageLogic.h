#pragma once

#include <QStringList>

class UiServices;

namespace Remotefilestorage {

class TAccessAccount;
class TAccessAccountsLib;
class TRemoteFile;

// The rules every storage window follows that need no window: the account a connection uses,
// which items may be retrieved, when the accounts may be changed, the delete question and the
// abort question of a transfer, with their texts from the storage's section of the program's
// texts.
class RemoteFileStorageLogic
{
public:
    // What a transfer does after the user was asked about its Abort button.
    enum class AbortStep
    {
        GoOn,   // not pressed
        Abort,  // stops the transfer
        Resume, // the user said No: the button is released and the transfer goes on
    };

    // section: the storage's section of the program's texts.
    RemoteFileStorageLogic(UiServices& ui, const char16_t* section);

    // The account picked in the accounts list becomes the active one; false, told to the user,
    // when no account is active then.
    bool ChooseAccount(TAccessAccountsLib& accounts, TAccessAccount* picked) const;
    // Archives of the database and of the settings may be retrieved; anything else is refused
    // with why (a damaged archive with its sizes).
    bool CanRetrieve(const TRemoteFile& item) const;
    // The accounts are changed only while disconnected; says so otherwise.
    bool CanConfigure(bool connected) const;
    bool ConfirmDelete() const;
    // One question per transfer: after a Yes (confirmed) every later report aborts unasked.
    AbortStep TransferAbort(bool pressed, bool uploading, bool& confirmed) const;

protected:
    // The storage's text of key with each "%s" replaced by the next argument.
    QString Text(const char16_t* key, const QStringList& args = {}) const;

    UiServices& FUi;

private:
    const char16_t* FSection;
};

} // namespace Remotefilestorage
