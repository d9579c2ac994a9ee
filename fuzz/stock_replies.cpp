// Replies of the request handler to the stock and fiscal look-ups of invoice lines: any reply
// line must be applied or give the documented EConvertError, never read out of bounds.
#include "Exception.h"
#include "Invoice.h"
#include "InvoiceLineLists.h"
#include "InvoiceLines.h"
#include "Product.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray reply(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    TRegInvoiceRecord line;
    for (const QByteArray& text : reply.split('\n')) {
        try {
            line.ApplyAvailabilityReply(text);
        } catch (const EConvertError&) {
        }
        try {
            line.ApplyFiscalReply(text, true, nullptr);
        } catch (const EConvertError&) {
        }
    }
    return 0;
}
