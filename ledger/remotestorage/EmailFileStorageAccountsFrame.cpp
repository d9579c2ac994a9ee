/*
 * Captions email accounts in the account list and binds that list to an email account library.
 * Both overrides receive base class pointers and narrow them by dynamic_cast.
 */
#include "EmailFileStorageAccountsFrame.h"

#include "EmailStorageClient.h"

using namespace Qt::StringLiterals;

namespace Remotefilestorage {

TEmailFileStorageAccountsFrame::TEmailFileStorageAccountsFrame(QWidget* parent)
    : TRemoteFileStorageAccessAccountsFrame(parent)
{
    setObjectName(u"EmailFileStorageAccountsFrame"_s);
}

QString TEmailFileStorageAccountsFrame::GetAccountCaption(const TAccessAccount* account) const
{
    const auto* email = dynamic_cast<const TEmailAccount*>(account);
    // A null pointer or an account of another kind gets an empty caption, not "<unknown>".
    if (!email)
        return {};
    if (!email->SenderName.isEmpty() && !email->SenderAddress.isEmpty())
        return email->SenderName + u" <"_s + email->SenderAddress + u'>';
    if (!email->SenderName.isEmpty())
        return email->SenderName;
    if (!email->SenderAddress.isEmpty())
        return email->SenderAddress;
    return u"<unknown>"_s;
}

void TEmailFileStorageAccountsFrame::SetAccounts(TAccessAccountsLib* accounts)
{
    // For a null or foreign library the cast yields null and Accounts keeps its earlier value.
    if (auto* email = dynamic_cast<TEmailAccountsLib*>(accounts))
        Accounts = email;
}

} // namespace Remotefilestorage
