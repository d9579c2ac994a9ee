#include "MimeMessage.h"

#include <cstddef>
#include <cstdint>

// Any message a mailbox holds is read (header alone and whole) without crashing or hanging; what
// is read can be composed again and reads back with the same subject and attachment.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArrayView input(data, qsizetype(size));
    try {
        ParseMessage(input, true);
        const ReceivedMessage m = ParseMessage(input);
        const MimePart* attachment = m.FirstAttachment();
        if (!attachment)
            return 0;
        OutgoingMessage again;
        again.FromAddress = "a@b.pl";
        again.Recipients = {"a@b.pl"};
        again.Subject = m.Subject;
        again.Attachments.push_back({attachment->FileName, "application/zip", attachment->Data});
        const ReceivedMessage back = ParseMessage(ComposeMessage(again));
        if (back.Subject != m.Subject || !back.FirstAttachment() ||
            back.FirstAttachment()->Data != attachment->Data)
            __builtin_trap();
    } catch (const EMimeError&) {
    }
    return 0;
}
