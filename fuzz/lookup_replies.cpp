// The readers of the look-ups' server replies on arbitrary bytes: the central bank's JSON, the
// look-up service's answers (plain or zipped, the "FAIL" form, the XML documents) and the
// business register's search result. They may refuse, never crash.
#include "Exception.h"
#include "NbpClient.h"
#include "RegonClient.h"

#include <cstddef>
#include <cstdint>

using namespace Regonclient;

namespace {

// Every exchange answers the fuzzer's bytes.
class ReplayClient : public TRegonClient
{
public:
    explicit ReplayClient(QByteArray reply) : FReply(std::move(reply)) {}

protected:
    QByteArray PostToService(const QByteArray&) override { return FReply; }
    QByteArray PostToRegister(const QByteArray&) override { return FReply; }

private:
    QByteArray FReply;
};

template <typename Step> void Guarded(Step&& step)
{
    try {
        step();
    } catch (const Exception&) {
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));

    json_error_t error;
    if (json_t* parsed = json_loadb(bytes.constData(), std::size_t(bytes.size()), 0, &error)) {
        const JsonHandle value(parsed);
        Nbpclient::TNbpCurr currency;
        currency.LoadFromJson(value.get());
        Nbpclient::TNbpTable table;
        table.LoadFromJson(value.get());
        if (json_is_array(value.get()) && json_array_size(value.get()) > 0)
            table.LoadFromJson(json_array_get(value.get(), 0));
        (void)table.FindRate(currency.Code);
    }

    ReplayClient client(bytes);
    Guarded([&] { client.OpenSession(); });
    Guarded([&] {
        TRegonServiceStatus status;
        client.GetServiceStatus(status);
    });
    Guarded([&] {
        QString title, notice, acceptance;
        QStringList content;
        client.GetAgreement(title, notice, acceptance, content);
    });
    TCompanyInfo info;
    (void)ReadCompanySearchReply(bytes, info);
    return 0;
}
