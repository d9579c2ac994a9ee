// The readers of white-list and VIES replies on arbitrary bytes: they may refuse, never crash.
#include "Exception.h"
#include "VatRegisterActionReply.h"
#include "VatRegisterEntities.h"
#include "ViesActionReply.h"
#include "ViesClient.h"

#include <cstddef>
#include <cstdint>

using namespace Vatregisterclient;
using namespace Viesclient;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));

    // Every reader fills its own newly built result object, so nothing left by one parse can reach
    // the next.
    TVatRegisterActionReply vatReply;
    (void)ParseVatRegisterActionReply(bytes, vatReply);
    TVatRegisterReport report;
    (void)ReadVatRegisterReportContent(bytes, report);

    TViesActionReply viesReply;
    (void)ParseViesActionReply(bytes, viesReply);
    TViesReport viesReport;
    (void)ReadViesReportContent(bytes, viesReport);

    TViesClient client;
    // Splitting empty input still gives one empty line, not an empty list.
    const QByteArrayList lines = bytes.split('\n');
    // Only Exception and its descendants count as a refusal; the readers above run outside the try
    // and are expected to report through their results.
    try {
        client.ParseReply(&lines);
    } catch (const Exception&) {
    }
    (void)TVatRegisterClient().ParseRequestDateTime(QString::fromUtf8(bytes));
    return 0;
}
