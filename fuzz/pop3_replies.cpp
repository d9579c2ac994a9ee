#include "Pop3Replies.h"

#include <cstddef>
#include <cstdint>

// Whatever a POP3 server sends is split into lines, read as status lines, multi-line replies,
// unique-id listings and LIST answers; every reader either answers or throws its error, and a
// listing it accepts has numbered, bounded lines.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArrayView input(data, qsizetype(size));
    Pop3LineBuffer lines;
    Pop3MultiLine reply(1 << 16);
    // Fed in two pieces, so a line may straddle them.
    const qsizetype half = input.size() / 2;
    try {
        for (const QByteArrayView piece : {input.first(half), input.sliced(half)}) {
            lines.Append(piece);
            while (std::optional<QByteArray> line = lines.TakeLine()) {
                if (line->size() > kPop3MaxLine)
                    __builtin_trap();
                try {
                    IsPop3Ok(*line);
                    Pop3StatusText(*line);
                    Pop3LoginRefusal(*line);
                    ParseListReply(*line, 1);
                } catch (const EMailProtocolError&) {
                }
                if (reply.Feed(*line))
                    break;
            }
        }
    } catch (const EMailProtocolError&) {
        return 0;
    }
    try {
        const QStringList listing = ParseUidlListing(reply.Data());
        for (qsizetype i = 0; i < listing.size(); ++i)
            if (!listing[i].startsWith(QString::number(i + 1) + u' ') || listing[i].size() > 92)
                __builtin_trap();
    } catch (const EMailProtocolError&) {
    }
    return 0;
}
