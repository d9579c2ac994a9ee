#pragma once

#include "Exception.h"
#include "RemoteFileStorage.h"

// What a storage client loaded must survive being written and read back. A list saved without
// an active account reads back with its first one active; from then on a save and a load change
// nothing. Traps otherwise; returns the fuzzer's 0.
template <typename Client> int CheckSettingsRoundTrip(Client& client)
{
    using namespace Remotefilestorage;
    TMemIniFile written;
    try {
        client.WriteSettings(&written);
    } catch (const EArgumentException&) {
        return 0; // a value the file form cannot carry
    }
    TMemIniFile rewritten = written;
    for (int pass = 0; pass < 2; ++pass) {
        written = rewritten;
        Client again;
        again.ReadSettings(&written);
        rewritten = TMemIniFile();
        again.WriteSettings(&rewritten);
    }
    if (rewritten.Bytes() != written.Bytes())
        __builtin_trap();
    return 0;
}
