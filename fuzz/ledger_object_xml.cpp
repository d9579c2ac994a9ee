// Object XML of the ledger's own classes (the forms requests and replies carry them in): the
// first byte picks the class, the rest is the text. A text may be refused, never crash; what an
// object reads it writes, and that text reads back into a fresh object of its class to the same
// text.
#include "DataObject.h"
#include "LgDataObjectFactory.h"
#include "ObjectFactory.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

using namespace Lgdataspace;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const std::vector<TLedgerObjectMaker> makers = [] {
        RegisterDataObjectFactory(LgDataObjectFactory());
        SetDefaultDataObjectFactory(LgDataObjectFactory());
        std::vector<TLedgerObjectMaker> found;
        for (int i = 0; i < kLedgerClassCount; ++i)
            if (kLedgerClasses[i].Make)
                found.push_back(kLedgerClasses[i].Make);
        return found;
    }();
    if (size < 1)
        return 0;
    const TLedgerObjectMaker make = makers[data[0] % makers.size()];
    const QByteArray text(reinterpret_cast<const char*>(data) + 1, qsizetype(size - 1));
    const auto object = make(false);
    if (!object->ReadFromXMLText(text))
        return 0;
    const QByteArray written = object->XMLText(true);
    const auto again = make(false);
    if (!again->ReadFromXMLText(written) || again->XMLText(true) != written)
        std::abort();
    return 0;
}
