/*
 * Shows a list of accounts in a combo box and reports the user's choice through a callback.
 * FillAccounts rebuilds the entries from Accounts and selects the active one; each entry carries
 * its account's pointer, which is how a selection is turned back into an account. Changes made by
 * code hold SelectionLocked, which keeps the callback silent.
 */
#include "RemoteFileStorageAccessAccountsFrame.h"

#include "RemoteFileStorageClient.h"

#include <QComboBox>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace Remotefilestorage {

namespace {

// Restores the earlier value rather than false, so scopes can nest: SelectAccount, called inside
// FillAccounts, leaves the flag set for its caller.
class LockScope
{
public:
    explicit LockScope(bool& flag) : FFlag(flag), FBefore(flag) { FFlag = true; }
    ~LockScope() { FFlag = FBefore; }
    LockScope(const LockScope&) = delete;
    LockScope& operator=(const LockScope&) = delete;

private:
    bool& FFlag;
    bool FBefore;
};

// The pointer has to be stored as void*, as AddAccountEntry does, for value<void*> to return it.
// The entry does not own the account, which must outlive it.
TAccessAccount* AccountOf(const QComboBox& combo, int index)
{
    return index < 0 ? nullptr : static_cast<TAccessAccount*>(combo.itemData(index).value<void*>());
}

} // namespace

TRemoteFileStorageAccessAccountsFrame::TRemoteFileStorageAccessAccountsFrame(QWidget* parent)
    : QWidget(parent), CBAccounts(new QComboBox(this))
{
    setObjectName(u"RemoteFileStorageAccessAccountsFrame"_s);
    CBAccounts->setObjectName(u"CBAccounts"_s);
    CBAccounts->setEditable(false);
    CBAccounts->setFont(QFont(u"Arial"_s, 8));
    QPalette palette = CBAccounts->palette();
    palette.setColor(QPalette::ButtonText, QColor(0, 0, 128));
    palette.setColor(QPalette::Text, QColor(0, 0, 128));
    CBAccounts->setPalette(palette);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(CBAccounts);
    connect(CBAccounts, &QComboBox::activated, this,
            &TRemoteFileStorageAccessAccountsFrame::CBAccountsSelect);
}

TAccessAccount* TRemoteFileStorageAccessAccountsFrame::GetSelectedAccount() const
{
    return AccountOf(*CBAccounts, CBAccounts->currentIndex());
}

void TRemoteFileStorageAccessAccountsFrame::SelectAccount(TAccessAccount* account)
{
    // Null also means that nothing is selected, so a null account goes on to the search for an
    // entry without an account.
    if (GetSelectedAccount() == account && account)
        return;
    LockScope lock(SelectionLocked);
    // An account that is not in the list leaves the selection unchanged.
    for (int i = 0; i < CBAccounts->count(); ++i)
        if (AccountOf(*CBAccounts, i) == account) {
            CBAccounts->setCurrentIndex(i);
            return;
        }
}

int TRemoteFileStorageAccessAccountsFrame::AddAccountEntry(TAccessAccount* account)
{
    CBAccounts->addItem(GetAccountCaption(account), QVariant::fromValue<void*>(account));
    return CBAccounts->count() - 1;
}

void TRemoteFileStorageAccessAccountsFrame::FillAccounts()
{
    LockScope lock(SelectionLocked);
    // Clearing comes before the test, so a missing list leaves an empty box instead of stale
    // pointers.
    CBAccounts->clear();
    if (!Accounts)
        return;
    for (int i = 0; i < Accounts->GetCount(); ++i)
        AddAccountEntry(Accounts->GetAccount(i));
    SelectAccount(Accounts->ActiveAccount);
}

void TRemoteFileStorageAccessAccountsFrame::RefreshCaptions()
{
    LockScope lock(SelectionLocked);
    const int selected = CBAccounts->currentIndex();
    // Only the texts change; entries without an account keep theirs.
    for (int i = 0; i < CBAccounts->count(); ++i)
        if (TAccessAccount* account = AccountOf(*CBAccounts, i))
            CBAccounts->setItemText(i, GetAccountCaption(account));
    CBAccounts->setCurrentIndex(selected);
}

void TRemoteFileStorageAccessAccountsFrame::CBAccountsSelect()
{
    if (OnAccountSelected && !SelectionLocked)
        OnAccountSelected();
}

} // namespace Remotefilestorage
