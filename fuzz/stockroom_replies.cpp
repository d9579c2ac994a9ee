// Replies of the sales-and-warehouse server: any bytes must be read as a reply (zip, checksum,
// meta block, FAIL) or refused with the documented exceptions, and any reply lines as a login.
#include "DatabaseClient.h"
#include "WmNetwork.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray reply(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    TFvDatabaseClient client;
    client.SetVerifyChecksum(size % 2 == 0);
    try {
        client.ApplyLoginReply(client.ReadReply(reply));
    } catch (const EInvalidResponse&) {
    } catch (const EDatabaseError&) {
    }
    client.ApplyLoginReply(reply.split('\n'));
    (void)client.HasUserRight(8, true);
    return 0;
}
