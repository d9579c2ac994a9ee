#include "FtpStorageClient.h"
#include "RemoteFileStorage.h"
#include "SettingsRoundTrip.h"

#include <cstddef>
#include <cstdint>

// Any remote.ini must load into the FTP accounts with every value in its range, and what was
// loaded must survive being written and read back. Account names double as archive names here,
// so the name parser sees the same bytes.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace Remotefilestorage;
    TMemIniFile ini;
    ini.SetBytes(QByteArrayView(data, qsizetype(size)));
    TFtpStorageClient client;
    client.ReadSettings(&ini);
    TFtpAccountsLib& accounts = *client.GetAccountsLib();
    for (int i = 0; i < accounts.GetCount(); ++i) {
        const TFtpAccount* account = accounts.GetFtpAccount(i);
        if (account->Port < 1 || account->Port > 65535 || account->TLSMode < 1 ||
            account->TLSMode > 2 || account->TLSVersion < 1 || account->TLSVersion > 3)
            __builtin_trap();
        TRemoteFile file(nullptr);
        file.Name = account->SessionName;
        if (file.ParseName() && file.Kind == akUnknown)
            __builtin_trap();
    }
    return CheckSettingsRoundTrip(client);
}
