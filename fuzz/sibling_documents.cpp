// The sibling-document import's readers on arbitrary bytes: the first line is the document list
// (the query's result XML), the rest the one document it may name; the converter may skip the
// document or refuse the list with its message, never crash.
#include "BookItem.h"
#include "Exception.h"
#include "FvToLgConverter.h"
#include "LgDataObjectFactory.h"
#include "ObjectFactory.h"
#include "SiblingLibraries.h"

#include <QStringList>

#include <cstddef>
#include <cstdint>

namespace {

class BytesLibrary final : public TBillvaultLibrary
{
public:
    void SetStoragePath(const QByteArray&) override {}
    bool LoadDatabase() override { return true; }
    void ResetStorage() override {}
    bool ExecuteQuery(std::uint32_t, const STORLIB_QUERYPARAMS&, QByteArray& xml) override
    {
        xml = List;
        return true;
    }
    bool RetrieveObject(std::uint32_t, std::uint32_t, QByteArray& xml, std::uint32_t) override
    {
        xml = Document;
        return true;
    }
    std::uint32_t GetLastError() override { return 0; }
    QString GetLastErrorText() override { return {}; }
    QByteArray List, Document;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const bool registered = RegisterDataObjectFactory(Lgdataspace::LgDataObjectFactory());
    (void)registered;
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const qsizetype split = bytes.indexOf('\n');
    BytesLibrary library;
    library.List = split < 0 ? bytes : bytes.left(split);
    library.Document = split < 0 ? QByteArray() : bytes.mid(split + 1);
    QStringList messages;
    Lgdataspace::TBookItemsList items;
    Fvtolgconverter::TFvToLgConverter converter(&library, nullptr);
    converter.Messages = &messages;
    converter.SetBookItemsList(&items);
    try {
        converter.Convert();
    } catch (const Exception&) {
    }
    return 0;
}
