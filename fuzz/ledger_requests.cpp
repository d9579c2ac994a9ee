// The ledger's request handler over a small company: any request lines, above all the document
// number, receipt and payment sub-actions of action 51 and the ledger's queries. Every request
// gets exactly one reply that the local client reads, and the store still saves whole.
#include "LedgerCompany.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static LedgerCompany company;
    company.Reset();
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    TMemoryStream reply;
    company.Handler.HandleRequest(bytes.split('\n'), reply);
    try {
        company.Client.ReadReply(reply.Bytes());
    } catch (const EDatabaseError&) {
    } catch (const EInvalidResponse&) {
        std::abort(); // the handler's own reply is always well formed
    }
    if (!company.SavesWhole())
        std::abort();
    return 0;
}
