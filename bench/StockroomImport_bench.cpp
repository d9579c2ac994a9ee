// The sales-and-warehouse import at a month's scale: 2,000 invoices listed and fetched one by one
// from tests/peers/stockroom_server.py through the library's storage object (in process, so that
// it trusts the test's CA) and converted into book entries, over HTTP and over HTTPS (goal:
// under 10 s each).
#include "BookItem.h"
#include "DocumentTables.h" // the invoicing customer, before the ledger's Customer.h
#include "FvToLgConverter.h"
#include "InvoiceFixture.h"
#include "SiblingLibraries.h"
#include "StockroomTestSupport.h"
#include "StockvaultImplementation.h"
#include "StockvaultTestSupport.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

constexpr int kInvoices = 2000;

// stockvault's storage object called directly, as the library's entry points call it.
class InProcessStockvault final : public TStockvaultLibrary
{
public:
    void SetServerPath(const QByteArray& path) override { TheStockvault().SetServerPath(path); }
    void SetServerPort(std::uint32_t port) override { TheStockvault().SetServerPort(port); }
    // The import asks for no TLS; the HTTPS run overrides it.
    void SetUseSSL(bool) override { TheStockvault().SetUseSSL(Tls); }
    bool Login(const QString& user, const QString& password) override
    {
        return TheStockvault().Login(user, password);
    }
    bool Logout() override { return TheStockvault().Logout(); }
    bool ExecuteQuery(std::uint32_t queryId, const STORLIB_QUERYPARAMS& params,
                      QByteArray& xml) override
    {
        char* buffer = nullptr;
        std::uint32_t length = 0;
        const bool ok = TheStockvault().ExecuteQuery(queryId, &params, &buffer, &length);
        xml = Take(buffer, length);
        return ok;
    }
    bool RetrieveObject(std::uint32_t type, std::uint32_t id, QByteArray& xml,
                        std::uint32_t mode) override
    {
        char* buffer = nullptr;
        std::uint32_t length = 0;
        const bool ok = TheStockvault().RetrieveObject(type, id, &buffer, &length, mode);
        xml = Take(buffer, length);
        return ok;
    }
    std::uint32_t GetLastError() override { return TheStockvault().GetLastError(); }
    QString GetLastErrorText() override { return {}; }
    bool Tls = false;

private:
    static QByteArray Take(char* buffer, std::uint32_t length)
    {
        const QByteArray text = buffer ? QByteArray(buffer, qsizetype(length) - 1) : QByteArray();
        TheStockvault().FreeMem(buffer);
        return text;
    }
};

void Fill(StockroomPeer& peer)
{
    PutStockroomInvoices(peer, kInvoices, [](InvoiceFixture& invoice) {
        for (int line = 0; line < 5; ++line)
            invoice.Add({10.0 + line, TProduct::kNetGiven, line % 2 ? 8.0 : 23.0});
    });
}

void BM_ImportFromServer(benchmark::State& state)
{
    StockroomPeer peer(state.range(0) != 0);
    Fill(peer);
    InProcessStockvault library;
    library.Tls = state.range(0) != 0;
    for (auto _ : state) {
        Lgdataspace::TBookItemsList items;
        Fvtolgconverter::TFvToLgConverter converter(nullptr, &library);
        ReadStockroomMarch(converter, peer);
        converter.OnLogin = [](QString& user, bool&, QString& password) {
            user = u"jan"_s;
            password = u"tajne"_s;
        };
        converter.SetBookItemsList(&items);
        if (!converter.Convert() || items.GetCount() != kInvoices)
            throw std::runtime_error("the import did not convert every invoice");
        benchmark::DoNotOptimize(items.GetCount());
    }
}
BENCHMARK(BM_ImportFromServer)
    ->Arg(0)
    ->Arg(1)
    ->ArgNames({"tls"})
    ->Unit(benchmark::kSecond)
    ->Iterations(1);

} // namespace
