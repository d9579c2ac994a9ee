// Connecting the mailbox storage client to a mailbox of 5,000 messages on real servers on
// loopback (dovecot over POP3 with TLS): the first connection reads every message's header, the
// next ones take them from the local mailbox file. Goal for a connection after the first: under
// 2 s.
#include "EmailStorageClient.h"
#include "HttpsTransport.h"
#include "MailServers.h"
#include "MimeMessage.h"
#include "TempDir.h"

#include <QFile>

#include <exception>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;
using namespace Remotefilestorage;

namespace {

constexpr int kMessages = 5000;

struct Mailbox
{
    MailServers Servers;
    TempDir Dir;

    Mailbox()
    {
        GetNetSettings().CaBundle = Servers.CaPem();
        for (int i = 0; i < kMessages; ++i) {
            OutgoingMessage m;
            m.FromAddress = "biuro@firma.pl";
            m.Recipients = {"biuro@firma.pl"};
            // Every tenth an archive, whose size is asked for too.
            m.Subject = i % 10 == 0 ? u"LG_120600_DAT_20260305%1_100_001"_s.arg(
                                          100000 + i % 60 + (i / 60 % 60) * 100, 6, 10, QChar(u'0'))
                                    : u"Wiadomość %1"_s.arg(i);
            m.BodyText = u"treść"_s;
            Servers.Deliver(ComposeMessage(m), u"m%1"_s.arg(i));
        }
    }
};

// Null, with the benchmark failed and the reason given, when the servers cannot be set up: an
// exception out of a benchmark would abort the program and leave the servers running.
Mailbox* SharedMailbox(benchmark::State& state)
{
    static std::unique_ptr<Mailbox> mailbox;
    static std::string failure;
    if (!mailbox && failure.empty()) {
        try {
            mailbox = std::make_unique<Mailbox>();
        } catch (const std::exception& e) {
            failure = std::string("the mailbox cannot be set up: ") + e.what();
        }
    }
    if (!mailbox)
        state.SkipWithError(failure.c_str());
    return mailbox.get();
}

void Prepare(TEmailStorageClient& client, const QString& folder, Mailbox& mailbox)
{
    auto* account = static_cast<TEmailAccount*>(client.Accounts.AddAccount());
    account->SenderAddress = u"biuro@firma.pl"_s;
    account->SmtpUsername = u"user"_s;
    account->Pop3Host = u"127.0.0.1"_s;
    account->Pop3Port = mailbox.Servers.Pop3sPort();
    account->Pop3UseTLS = true;
    account->Pop3TLSMode = 2;
    client.Accounts.SetActiveAccount(account);
    client.MailboxFolder = folder;
    client.OnGetUsername = [](TRemoteFileStorageClient*, QString&, bool&) {};
    client.OnGetPassword = [](TRemoteFileStorageClient*, QString& value, bool&) {
        value = u"secret ą"_s;
    };
}

void BM_FirstConnectReadsEveryHeader(benchmark::State& state)
{
    Mailbox* mailbox = SharedMailbox(state);
    if (!mailbox)
        return;
    int round = 0;
    for (auto _ : state) {
        const QString folder = mailbox->Dir.File(u"first%1"_s.arg(round++));
        TEmailStorageClient client;
        Prepare(client, folder, *mailbox);
        if (!client.Connect() || client.RootDirectory->GetCount() != kMessages)
            state.SkipWithError("the connection failed");
    }
}
BENCHMARK(BM_FirstConnectReadsEveryHeader)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_ConnectWithTheMailboxFile(benchmark::State& state)
{
    Mailbox* mailbox = SharedMailbox(state);
    if (!mailbox)
        return;
    const QString folder = mailbox->Dir.File(u"again"_s);
    {
        TEmailStorageClient client;
        Prepare(client, folder, *mailbox);
        client.Connect();
    }
    for (auto _ : state) {
        TEmailStorageClient client;
        Prepare(client, folder, *mailbox);
        std::int64_t pending = -1;
        client.OnExamineBegin = [&](TRemoteFileStorageClient*, bool&, std::int64_t total) {
            pending = total;
        };
        if (!client.Connect() || pending != 0)
            state.SkipWithError("headers were read again");
    }
}
BENCHMARK(BM_ConnectWithTheMailboxFile)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
