/*
 * Fits the shared account list to FTP: it builds an account's caption and takes in only an FTP
 * account library.
 */
#include "FtpFileStorageAccountsFrame.h"

#include "FtpStorageClient.h"

using namespace Qt::StringLiterals;

namespace Remotefilestorage {

TFtpFileStorageAccountsFrame::TFtpFileStorageAccountsFrame(QWidget* parent)
    : TRemoteFileStorageAccessAccountsFrame(parent)
{
    setObjectName(u"FtpFileStorageAccountsFrame"_s);
}

QString TFtpFileStorageAccountsFrame::GetAccountCaption(const TAccessAccount* account) const
{
    const auto* ftp = dynamic_cast<const TFtpAccount*>(account);
    // Another kind of account, or null, gets an empty caption.
    if (!ftp)
        return {};
    return ftp->SessionName + u" <"_s + ftp->Host + u':' + QString::number(ftp->Port) + u'>';
}

void TFtpFileStorageAccountsFrame::SetAccounts(TAccessAccountsLib* accounts)
{
    // A library of another kind leaves Accounts as it was.
    if (auto* ftp = dynamic_cast<TFtpAccountsLib*>(accounts))
        Accounts = ftp;
}

} // namespace Remotefilestorage
