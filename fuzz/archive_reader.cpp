// The archive reader on arbitrary bytes, plain or zip-wrapped: it may refuse, never crash, and a
// refused load leaves the store as it was. The head of a zipped archive, read alone as the
// choice of an archive reads it, is the start of its whole content.
#include "DBStorageCore.h"
#include "ObjectFactory.h"
#include "Properties.h"
#include "Stream.h"
#include "ZipStreams.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>

namespace {

class TRow : public TBasicDataObject
{
public:
    explicit TRow(std::uint16_t type) : TBasicDataObject(type) {}
    TUnsignedIntegerProperty Owner{this, 0, 1};
    TVarcharProperty Name{this, {}, 2};
    TCurrencyProperty Amount{this, {}, 3};
    TTextProperty Memo{this, {}, 4, "FZ200VAR26"};
    TBlobProperty Data{this, 5};
};

class Factory : public TDataObjectFactory
{
public:
    std::unique_ptr<TBasicDataObject> CreateObject(int type, bool) override
    {
        return type >= 1 && type <= 3 ? std::make_unique<TRow>(std::uint16_t(type)) : nullptr;
    }
    bool CompareVersions(const QByteArray& p, const QByteArray& d) override
    {
        return p.isEmpty() || d == "FZ200VAR26";
    }
    bool IsKnownVersion(const QByteArray& d) override
    {
        return d == "FZ100VAR25" || d == "FZ200VAR26";
    }
};

class Store : public Dbstorage::TDBStorageCore
{
public:
    Store()
    {
        SetDataVersionSign("FZ200VAR26");
        SetArchiveVersionSign("FZ200VAR26_BCK");
        for (int type = 1; type <= 3; ++type)
            RegisterClass(type, type == 3 ? "NEW" : "", QStringLiteral("Data\\t.dat"), false, 0)
                .AddMultiIndex(1);
    }
    void BuildQueryResult(TQueryRequest&) override {}
    bool IsKnownArchiveVersion(const QByteArray& s) const override
    {
        return s == "FZ100VAR25_BCK" || s == "FZ200VAR26_BCK";
    }
    bool IsContainerInArchive(const QByteArray& c, const QByteArray& a) const override
    {
        return c != "NEW" || a == "FZ200VAR26_BCK";
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static Factory factory;
    static const bool registered = RegisterDataObjectFactory(&factory);
    (void)registered;
    Store store;
    TMemoryStream stream(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    try {
        if (IsZipStream(stream)) {
            // The head read without the rest is the start of what the whole read gives.
            std::optional<QByteArray> head;
            try {
                head = UnzipFirstEntryHead(stream, 64);
            } catch (const Exception&) {
            }
            UnzipStreamInPlace(stream);
            if (head && *head != stream.Bytes().left(64))
                std::abort();
            stream.SetPosition(0);
        }
        store.LoadFromStream(stream);
    } catch (const Exception&) {
        if (store.GetObjectCount(1) != 0)
            std::abort(); // a refused load must not leave anything behind
        return 0;
    }
    // Whatever loaded is saved in a form that loads again.
    TMemoryStream again;
    store.SaveToStream(again, false);
    Store copy;
    copy.LoadFromStream(again);
    return 0;
}
