#pragma once

#include <QWidget>

#include <functional>

class QComboBox;

namespace Remotefilestorage {

class TAccessAccount;
class TAccessAccountsLib;

// The accounts of one storage in a drop-down list; reports the user's choice only.
class TRemoteFileStorageAccessAccountsFrame : public QWidget
{
    Q_OBJECT
public:
    explicit TRemoteFileStorageAccessAccountsFrame(QWidget* parent = nullptr);

    virtual TAccessAccount* GetSelectedAccount() const;
    virtual void SelectAccount(TAccessAccount* account);
    virtual int AddAccountEntry(TAccessAccount* account);
    virtual QString GetAccountCaption(const TAccessAccount* account) const = 0;
    virtual void SetAccounts(TAccessAccountsLib* accounts) = 0;
    virtual void FillAccounts();
    virtual void RefreshCaptions();

    void CBAccountsSelect();

    bool SelectionLocked = false;
    std::function<void()> OnAccountSelected;
    TAccessAccountsLib* Accounts = nullptr; // not owned
    QComboBox* CBAccounts;
};

} // namespace Remotefilestorage
