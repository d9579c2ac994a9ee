// Request lines and handler replies on arbitrary bytes: refused or read, never a crash.
#include "DBServerCore.h"
#include "DBStorageCore.h"
#include "LocalDatabaseClient.h"
#include "PostArray.h"
#include "Stream.h"

#include <cstddef>
#include <cstdint>

namespace {

// Storage with no database behind it: both archive checks accept any name, so neither turns a
// request away, and a query leaves its request untouched.
class EmptyStore : public Dbstorage::TDBStorageCore
{
public:
    void BuildQueryResult(TQueryRequest&) override {}
    bool IsKnownArchiveVersion(const QByteArray&) const override { return true; }
    bool IsContainerInArchive(const QByteArray&, const QByteArray&) const override { return true; }
};

class Server : public TDBServerCore
{
public:
    using TDBServerCore::TDBServerCore;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Built on the first call in this order, since each object takes the one before it, and kept
    // for all later inputs.
    static EmptyStore store;
    static Server server(store);
    static TLocalDatabaseClient client(server);
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));

    TPostArray post;
    post.LoadFromText(bytes);
    // The typed getters look a value up by name and TextAt by position, so each value is tried as
    // every type whatever it holds.
    for (int i = 0; i < post.Count(); ++i) {
        const QByteArray name = post.NameAt(i);
        post.GetInteger(name);
        post.GetFloat(name);
        post.GetDateTime(name);
        post.TextAt(i);
    }
    TMemoryStream reply;
    server.HandleRequest(bytes.split('\n'), reply);
    try {
        client.ReadReply(reply.Bytes()); // the handler's own replies always read
        client.ReadReply(bytes);
    } catch (const EDatabaseError&) {
    } catch (const EInvalidResponse&) {
    }
    return 0;
}
