/*
 * Runs the VAT register check and the VIES check without real windows: scripted window classes
 * hand out queued answers and record what they were shown. Replies come either from a CannedClient
 * with fixed bytes or from a TlsPeer server, whose address and certificate Use() puts into the
 * global settings. A test fills the queues first, runs the check, then compares the recorded
 * calls, the questions put to FUi and the filled report. An emptied request queue answers as a
 * cancel, which is what ends a loop that would otherwise ask again.
 */
#include "RegistryChecks.h"

#include "DatabaseClient.h"
#include "HttpsTransport.h"
#include "RegistrySettings.h"
#include "ScriptedUi.h"
#include "StorageTestSupport.h"
#include "TlsPeer.h"

#include <gtest/gtest.h>

#include <deque>

using namespace Qt::StringLiterals;
using namespace Vatregisterclient;
using namespace Viesclient;

namespace {

// Request windows that answer from a script: each pass takes the next values, or closes
// without OK when the script is used up.
class ScriptedVatRegisterWindows : public VatRegisterCheckWindows
{
public:
    void SetRequest(const TVatRegisterReport& report) override
    {
        ++FSetRequests;
        FPrefilledNip = report.Nip;
    }
    bool ShowRequest() override
    {
        // Counted before the queue is looked at, so the cancelled showing at the end is included:
        // four queued requests give five showings.
        ++FRequestsShown;
        if (FRequests.empty())
            return false;
        FCurrent = FRequests.front();
        FRequests.pop_front();
        return true;
    }
    VatRegisterRequestValues RequestValues() const override { return FCurrent; }
    int ShowSelectEntity(const TVatRegisterEntitiesList& entities) override
    {
        // The number offered is recorded even when the choice is then cancelled; -1 is the answer
        // for a window closed without a choice.
        FChoiceCounts.push_back(entities.GetCount());
        if (FChoices.empty())
            return -1;
        const int chosen = FChoices.front();
        FChoices.pop_front();
        return chosen;
    }
    void ShowReport(const TVatRegisterReport& report) override
    {
        // One string per shown report, with the names of the selected entities joined by "|",
        // tells which choice reached the report window.
        QStringList selected;
        for (int i = 0; i < report.Entities.GetCount(); ++i)
            if (report.Entities.GetItem(i)->Selected)
                selected.append(report.Entities.GetItem(i)->Name);
        FReports.append(selected.join(u'|'));
    }

    std::deque<VatRegisterRequestValues> FRequests;
    std::deque<int> FChoices;
    VatRegisterRequestValues FCurrent;
    int FSetRequests = 0;
    int FRequestsShown = 0;
    QString FPrefilledNip;
    std::vector<int> FChoiceCounts;
    QStringList FReports;
};

class ScriptedViesWindows : public ViesCheckWindows
{
public:
    void SetRequest(const QString& countryCode, const QString& vatNumber) override
    {
        FPrefilled = countryCode + vatNumber;
    }
    bool ShowRequest() override
    {
        if (FRequests.empty())
            return false;
        FCurrent = FRequests.front();
        FRequests.pop_front();
        return true;
    }
    ViesRequestValues RequestValues() const override { return FCurrent; }
    bool ShowReport(const TViesReport& report) override
    {
        FReports.push_back(report);
        // An unscripted report counts as not accepted. The emptiness test has to come before
        // front(), which is undefined on an empty deque.
        const bool ok = !FReportAnswers.empty() && FReportAnswers.front();
        if (!FReportAnswers.empty())
            FReportAnswers.pop_front();
        return ok;
    }

    std::deque<ViesRequestValues> FRequests;
    std::deque<bool> FReportAnswers;
    ViesRequestValues FCurrent;
    QString FPrefilled;
    std::vector<TViesReport> FReports;
};

VatRegisterRequestValues Nip(const QString& value)
{
    // The request is dated 1 March 2024, while the white list test expects 5 March 14:07:09 in the
    // report, so a report that merely echoed the request's date would fail there.
    return {1, value, {}, {}, EncodeDate(2024, 3, 1)};
}

// A client whose reply is fixed: for replies the handler never gives.
class CannedClient : public TDatabaseClient
{
public:
    explicit CannedClient(QByteArray reply) : FReply(std::move(reply)) {}
    // The fixed reply is delivered by ExecuteText alone; a check that used the stream form would
    // find nothing written.
    void Execute(TStream&, const TRequest*) override {}
    QByteArray ExecuteText(const TRequest*) override { return FReply; }

private:
    QByteArray FReply;
};

class RegistryChecksTest : public testing::Test
{
protected:
    void TearDown() override
    {
        // Both settings objects are process-wide. Without this reset a later test would still hold
        // the address and certificate of a peer that has gone.
        GetNetSettings() = NetSettings();
        GetRegistrySettings() = RegistrySettings();
    }
    void Use(TlsPeer& peer)
    {
        // The peer's own CA has to be installed before a check connects, or the HTTPS client would
        // refuse its certificate. Both registries get the same address, and the test's server
        // script decides which of them is answered.
        GetNetSettings().CaBundle = peer.CaPem();
        GetRegistrySettings().VatRegisterBaseUrl = peer.BaseUrl();
        GetRegistrySettings().ViesBaseUrl = peer.BaseUrl();
    }

    LedgerDatabase FDb;
    ScriptedUi FUi;
};

} // namespace

TEST_F(RegistryChecksTest, CancelledWhiteListRequestSendsNothing)
{
    ScriptedVatRegisterWindows windows;
    TVatRegisterReport report;
    report.SearchValueType = 1;
    report.Nip = u"5260250274"_s;
    // No request is queued, so the first ShowRequest cancels. The values of the incoming report
    // must still have reached the window before that.
    CannedClient client("not sent");
    EXPECT_EQ(RunVatRegisterCheck(report, windows, client, FUi), 0);
    EXPECT_EQ(windows.FPrefilledNip, u"5260250274"_s);
    EXPECT_TRUE(FUi.Questions().empty());
}

TEST_F(RegistryChecksTest, WhiteListLoopShowsChoicesReportsAndErrors)
{
    TlsPeer whiteList(u"whitelist_server.py"_s);
    Use(whiteList);
    ScriptedVatRegisterWindows windows;
    // The first request offers three entities: choice 2 reports "Trzeci", the window returns,
    // choice 0 reports "Pierwszy", and the third showing is cancelled. The second request ends in
    // the not-found box and the third in the service's error box. The fourth reports its entity
    // without a choice window, and the fifth showing cancels the loop.
    windows.FRequests = {Nip(u"1111111111,2222222222"_s), Nip(u"0000000000"_s), Nip(u"bad-400"_s),
                         Nip(u"5260250274"_s)};
    windows.FChoices = {2, 0}; // then the choice window is cancelled
    FUi.AnswerMessage(1);
    FUi.AnswerMessage(1);
    TVatRegisterReport report;
    EXPECT_EQ(RunVatRegisterCheck(report, windows, FDb.Client, FUi), 0);

    // The window is prefilled once, before the loop, so a repeated showing keeps what the user
    // typed last.
    EXPECT_EQ(windows.FSetRequests, 1);
    EXPECT_EQ(windows.FRequestsShown, 5);
    EXPECT_EQ(windows.FChoiceCounts, (std::vector<int>{3, 3, 3}));
    EXPECT_EQ(windows.FReports, (QStringList{u"Trzeci"_s, u"Pierwszy"_s,
                                             u"Zakład \"Łąka\" Sp. z o.o. C:\\dane & <syn>"_s}));
    ASSERT_EQ(FUi.Questions().size(), 2u);
    EXPECT_EQ(FUi.Questions()[0].Text, u"Nie znaleziono obiektu o zadanych parametrach."_s);
    EXPECT_EQ(FUi.Questions()[1].Text, u"Błąd usługi. Pole 'NIP' ma nieprawidłową długość."_s);
    // Zero means that each wait cursor was taken back, also on the passes that ended in an error
    // box.
    EXPECT_EQ(FUi.WaitCursorDepth(), 0);
    EXPECT_EQ(report.Nip, u"5260250274"_s);
    EXPECT_DOUBLE_EQ(report.RequestDateTime, EncodeDate(2024, 3, 5) + EncodeTime(14, 7, 9, 0));
}

TEST_F(RegistryChecksTest, UnreadableRepliesRaise)
{
    const QByteArray noEntities =
        "<vatregisteractionreply><code>0</code><message/><content>eyJhIjogMX0=</content>"
        "</vatregisteractionreply>";
    // One reply is no reply document at all; the other reports code 0 but carries content the
    // check cannot use. Both have to raise instead of passing for "nothing found".
    for (const QByteArray& reply : {QByteArray("FAIL"), noEntities}) {
        SCOPED_TRACE(reply.toStdString());
        ScriptedVatRegisterWindows windows;
        // A request must be queued, or the check would end as cancelled before it asked the
        // client.
        windows.FRequests = {Nip(u"1"_s)};
        CannedClient client(reply);
        TVatRegisterReport report;
        EXPECT_THROW(RunVatRegisterCheck(report, windows, client, FUi), EInvalidResponse);
    }
    // Here too the code is 0, so success cannot be judged by the code alone: the content has to be
    // complete as well.
    const QByteArray noIdentifier =
        "<viesactionreply><code>0</code><message/><content>"
        "PHZpZXNyZXBvcnQ+PGFwcHJveG1vZGU+MTwvYXBwcm94bW9kZT48Y291bnRyeWNvZGU+"
        "REU8L2NvdW50cnljb2RlPjx"
        "2YXRudW1iZXI+MTwvdmF0bnVtYmVyPjxyZXF1ZXN0ZGF0ZS8+PHZhbGlkPjE8L3ZhbGlkPjwvdmllc3JlcG9ydD4="
        "</content></viesactionreply>";
    ScriptedViesWindows windows;
    windows.FRequests = {{u"DE"_s, u"1"_s, false, {}, {}}};
    CannedClient client(noIdentifier);
    TViesReport report;
    EXPECT_THROW(RunViesCheck(report, windows, client, FUi), EInvalidResponse);
}

TEST_F(RegistryChecksTest, ViesLoopRetriesUntilTheReportIsAccepted)
{
    TlsPeer vies(u"vies_server.py"_s,
                 {QStringLiteral(LG_SCHEMAS_DIR "/registries/vies/checkVatService.wsdl")});
    Use(vies);
    ScriptedViesWindows windows;
    // The first request ends in a fault box and shows no report. The second shows a report that is
    // not valid, answered false, so the loop goes on. The third is an approximate check whose
    // report is accepted, and the function returns 1.
    windows.FRequests = {{u"DE"_s, u"INVALID"_s, false, {}, {}},
                         {u"DE"_s, u"000000000"_s, false, {}, {}},
                         {u"FR"_s, u"APPROX"_s, true, u"PL"_s, u"5260250274"_s}};
    windows.FReportAnswers = {false, true};
    FUi.AnswerMessage(1);
    TViesReport report;
    report.CountryCode = u"DE"_s;
    report.VatNumber = u"123"_s;
    EXPECT_EQ(RunViesCheck(report, windows, FDb.Client, FUi), 1);

    EXPECT_EQ(windows.FPrefilled, u"DE123"_s);
    ASSERT_EQ(FUi.Questions().size(), 1u);
    EXPECT_EQ(FUi.Questions()[0].Text, u"VIES webservice SOAP fault: INVALID_INPUT"_s);
    ASSERT_EQ(windows.FReports.size(), 2u);
    EXPECT_FALSE(windows.FReports[0].Valid);
    EXPECT_TRUE(report.ApproxMode);
    EXPECT_TRUE(report.Valid);
    EXPECT_EQ(report.TraderName, u"Société Générale & Cie"_s);
    EXPECT_EQ(report.RequesterVatNumber, u"5260250274"_s);
    EXPECT_EQ(report.RequestIdentifier, u"WAPIAAAAXyZ123"_s);
    EXPECT_EQ(report.RequestDate, EncodeDate(2024, 3, 5));
    EXPECT_TRUE(report.UnparsedResponse.contains(u"checkVatApproxResponse"_s));
    // In this approximate reply the trader's name arrives in TraderName, and Name stays empty.
    EXPECT_TRUE(report.Name.isEmpty());
}

TEST_F(RegistryChecksTest, ResultWithoutTaxpayersShowsNotFound)
{
    ScriptedVatRegisterWindows windows;
    windows.FRequests = {Nip(u"1"_s)};
    CannedClient client("<vatregisteractionreply><code>0</code><message/><content>"
                        "eyJzZWFyY2hWYWx1ZSI6IDEsICJlbnRpdGllcyI6IFtdfQ==</content>"
                        "</vatregisteractionreply>");
    FUi.AnswerMessage(1);
    TVatRegisterReport report;
    // A successful reply without taxpayers is treated like the service's own not-found answer: a
    // box, no report, and the request window again. Its second showing finds the queue empty and
    // cancels, hence two showings.
    EXPECT_EQ(RunVatRegisterCheck(report, windows, client, FUi), 0);
    EXPECT_TRUE(windows.FReports.isEmpty());
    EXPECT_EQ(windows.FRequestsShown, 2);
    ASSERT_EQ(FUi.Questions().size(), 1u);
    EXPECT_EQ(FUi.Questions()[0].Text, u"Nie znaleziono obiektu o zadanych parametrach."_s);
}
