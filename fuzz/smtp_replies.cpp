#include "NetError.h"

#include <cstddef>
#include <cstdint>

// Whatever line an SMTP server refuses with is read for its enhanced status code: every line
// gives one of the failure classes, and so does the same line under every reply code.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArrayView reply(data, qsizetype(size));
    const int code = reply.size() >= 3 ? reply.first(3).toByteArray().toInt() : 0;
    for (const int tried : {code, 452, 552, 0})
        for (const bool uploading : {false, true}) {
            const NetFailure failure =
                ReplyCodeFailure(ReplyProtocol::Smtp, tried, false, uploading, reply);
            if (int(failure) < 0 || failure > NetFailure::Other)
                __builtin_trap();
        }
    return 0;
}
