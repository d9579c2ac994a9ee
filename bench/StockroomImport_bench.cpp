// The sales-and-warehouse import at a month's scale: 2,000 invoices listed and fetched one by one
// from tests/peers/stockroom_server.py through the library's storage object (in process, so that
// it trusts the test's CA) and converted into book entries, over HTTP and over HTTPS (goal:
// under 10 s each).
#include "BookItem.h"
#include "DateTime.h"
#include "DocumentTables.h" // the invoicing customer, before the ledger's Customer.h
#include "FvDataObjectFactory.h"
#include "FvToLgConverter.h"
#include "InvoiceFixture.h"
#include "LgDataObjectFactory.h"
#include "ObjectFactory.h"
#include "SelectQuery.h"
#include "SiblingLibraries.h"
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
    RegisterDataObjectFactory(FvDataObjectFactory());
    SetDefaultDataObjectFactory(FvDataObjectFactory());
    TSelectResult list;
    list.InsertColumn(0, 1792, 3, u"1792"_s);
    list.InsertColumn(1, 2701, 3, u"2701"_s);
    for (int i = 1; i <= kInvoices; ++i) {
        InvoiceFixture invoice(1);
        invoice.Invoice().SetId(std::uint32_t(i));
        invoice.Header().DocumentType().SetValue(1);
        invoice.Header().Number() = u"FV %1/03/2024"_s.arg(i);
        for (int line = 0; line < 5; ++line)
            invoice.Add({10.0 + line, TProduct::kNetGiven, line % 2 ? 8.0 : 23.0});
        peer.PutObject(invoice.Invoice());
        TSelectRecord* record = list.AddRecord();
        record->AddField(u"1");
        record->AddField(QString::number(i));
    }
    peer.PutQuery(35, list);
    // The invoices' fixture starts the factory registry afresh: the ledger's goes back in.
    RegisterDataObjectFactory(Lgdataspace::LgDataObjectFactory());
    SetDefaultDataObjectFactory(Lgdataspace::LgDataObjectFactory());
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
        converter.Options.Source = Fvtolgconverter::kStockroom;
        converter.Options.DocumentKinds = 1u << 1;
        converter.Options.DateFrom = EncodeDate(2024, 3, 1);
        converter.Options.DateTo = EncodeDate(2024, 3, 31);
        converter.ServerPath = u"127.0.0.1"_s;
        converter.ServerPort = std::uint32_t(peer.Port());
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
