#include "FtpStorageClient.h"
#include "RemoteFileStorage.h"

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
    TMemIniFile written;
    try {
        client.WriteSettings(&written);
    } catch (const EArgumentException&) {
        return 0; // a value the file form cannot carry
    }
    // A list saved without an active account reads back with its first one active; from then on
    // a save and a load change nothing.
    TMemIniFile rewritten = written;
    for (int pass = 0; pass < 2; ++pass) {
        written = rewritten;
        TFtpStorageClient again;
        again.ReadSettings(&written);
        rewritten = TMemIniFile();
        again.WriteSettings(&rewritten);
    }
    if (rewritten.Bytes() != written.Bytes())
        __builtin_trap();
    return 0;
}
