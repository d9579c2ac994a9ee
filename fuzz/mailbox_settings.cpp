#include "EmailStorageClient.h"
#include "RemoteFileStorage.h"
#include "SettingsRoundTrip.h"

#include <cstddef>
#include <cstdint>

// Any remote.ini must load into the mailbox accounts with every port, TLS mode and version in its
// range, and what was loaded must survive being written and read back.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace Remotefilestorage;
    TMemIniFile ini;
    ini.SetBytes(QByteArrayView(data, qsizetype(size)));
    TEmailStorageClient client;
    client.ReadSettings(&ini);
    TEmailAccountsLib& accounts = *client.GetAccountsLib();
    for (int i = 0; i < accounts.GetCount(); ++i) {
        const TEmailAccount* a = accounts.GetEmailAccount(i);
        for (const std::int32_t port : {a->SmtpPort, a->Pop3Port})
            if (port < 1 || port > 65535)
                __builtin_trap();
        for (const std::int32_t mode : {a->SmtpTLSMode, a->Pop3TLSMode})
            if (mode < 1 || mode > 2)
                __builtin_trap();
        for (const std::int32_t version : {a->SmtpTLSVersion, a->Pop3TLSVersion})
            if (version < 1 || version > 3)
                __builtin_trap();
        // The mailbox file is named after the address: never a path of its own.
        const QString title = a->GetMailboxFileTitle();
        if (title.contains(u'/') || title.contains(u'\\'))
            __builtin_trap();
    }
    return CheckSettingsRoundTrip(client);
}
