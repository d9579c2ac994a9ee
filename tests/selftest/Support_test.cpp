/*
 * Checks the helpers that other tests lean on: temporary environment and folders, golden
 * comparison, the loopback peer, external tools and the prerequisite macro. Most cases provoke a
 * failure on purpose and check how it is reported, since a helper that stays silent would let
 * other tests pass without checking anything. The prerequisite check runs small functions under an
 * intercepting gtest reporter, so their failures become data instead of failing this test.
 */
#include "FakePeer.h"
#include "Golden.h"
#include "RequiredTools.h"
#include "TempDir.h"
#include "ToolRun.h"

#include <QDir>
#include <QTcpSocket>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

TEST(TestSupport, XdgHomeIsTemporaryAndRestored)
{
    const QByteArray before = qgetenv("XDG_DATA_HOME");
    QString data;
    {
        // The inner block ends the object's life, so the lines after it see the restored variable
        // and the removed folder.
        ScopedXdgHome home;
        data = home.DataHome();
        EXPECT_EQ(qgetenv("XDG_DATA_HOME"), QFile::encodeName(data));
        EXPECT_TRUE(QDir(data).exists());
    }
    EXPECT_EQ(qgetenv("XDG_DATA_HOME"), before);
    EXPECT_FALSE(QDir(data).exists());
}

TEST(TestSupport, GoldenMismatchLeavesFailedFile)
{
    TempDir dir;
    const QString golden = dir.Write(QStringLiteral("page.txt"), "abc");
    EXPECT_TRUE(MatchesGolden(golden, "abc"));
    // The mismatch has to leave the actual bytes, "abd", beside the golden file, with FAILED put
    // before the extension.
    EXPECT_FALSE(MatchesGolden(golden, "abd"));
    EXPECT_EQ(dir.Read(QStringLiteral("page.FAILED.txt")), QByteArray("abd"));
}

TEST(TestSupport, FakePeerAnswersOnLoopback)
{
    FakePeer peer(QStringLiteral("echo_http.py"));
    ASSERT_GT(peer.Port(), 0);
    QTcpSocket socket;
    socket.connectToHost(QStringLiteral("127.0.0.1"), quint16(peer.Port()));
    ASSERT_TRUE(socket.waitForConnected(5000));
    socket.write("GET /ping HTTP/1.0\r\n\r\n");
    QByteArray reply;
    // The wait also returns false once the peer closes the connection, when the last bytes may
    // still be buffered; the second condition collects those before the loop ends.
    while (socket.waitForReadyRead(5000) || socket.bytesAvailable())
        reply += socket.readAll();
    EXPECT_TRUE(reply.contains("GET /ping")) << reply.toStdString();
}

// A check over a tool that is not there fails: it never reads as a clean answer.
TEST(TestSupport, AMissingToolIsAFailureNotACleanAnswer)
{
    const ToolRun missing = RunExternalTool(QStringLiteral("no-such-tool-of-ours"), {});
    EXPECT_FALSE(missing.Ran());
    EXPECT_FALSE(missing.Succeeded());
    EXPECT_TRUE(missing.Complaint().contains(QStringLiteral("no-such-tool-of-ours")));

    // A tool that starts and exits with 3 has run but not succeeded, which sets it apart from one
    // that never started.
    const ToolRun failing = RunExternalTool(QStringLiteral("/bin/sh"),
                                            {QStringLiteral("-c"), QStringLiteral("exit 3")});
    EXPECT_TRUE(failing.Ran());
    EXPECT_FALSE(failing.Succeeded());
    EXPECT_EQ(failing.Complaint(), QStringLiteral("exit code 3"));

    const ToolRun clean = RunExternalTool(QStringLiteral("/bin/sh"),
                                          {QStringLiteral("-c"), QStringLiteral("echo ok")});
    EXPECT_TRUE(clean.Succeeded());
    EXPECT_TRUE(clean.Complaint().isEmpty());
    EXPECT_EQ(clean.Out, QByteArray("ok\n"));
}

TEST(TestSupport, XmllintComplainsOfMalformedXmlOnly)
{
    EXPECT_TRUE(XmllintComplaints("<a><b/></a>").isEmpty());
    // The inner element is never closed, so the end tag does not match.
    EXPECT_FALSE(XmllintComplaints("<a><b></a>").isEmpty());
    // Without xmllint nothing is found well formed.
    const ScopedEnv noTools("PATH", QByteArray("/nonexistent"));
    EXPECT_TRUE(XmllintComplaints("<a/>").contains(QStringLiteral("cannot be started")));
}

namespace {

void RequireWhatIsMissing()
{
    // The streamed words must end up in the reported message beside the tool's name; the test
    // below looks for both.
    LG_REQUIRE(false, "the tool") << "as the test says";
}

void RequireWhatIsThere()
{
    LG_REQUIRE(true, "the tool");
}

// What the requirement reports, as the test's results would hold it.
std::vector<testing::TestPartResult> Reported(void (*require)())
{
    testing::TestPartResultArray results;
    {
        // While this reporter lives, results of this thread go into the array. Its scope closes
        // before they are copied, so later assertions report to the real test again.
        const testing::ScopedFakeTestPartResultReporter reporter(
            testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &results);
        require();
    }
    std::vector<testing::TestPartResult> all;
    for (int i = 0; i < results.size(); ++i)
        all.push_back(results.GetTestPartResult(i));
    return all;
}

} // namespace

// A missing tool fails the test; it is skipped only when the developer asks for skips.
TEST(TestSupport, AMissingPrerequisiteFailsUnlessSkipsAreAskedFor)
{
    struct Case
    {
        std::optional<QByteArray> AllowSkips;
        bool Skipped;
    };
    // Unset, "0" and the empty text all leave the requirement a failure; of these cases only "1"
    // turns it into a skip.
    const Case cases[] = {{std::nullopt, false}, {"0", false}, {"", false}, {"1", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.AllowSkips.value_or("(unset)").toStdString());
        const ScopedEnv allow("LG_ALLOW_SKIPS", c.AllowSkips);
        const std::vector<testing::TestPartResult> missing = Reported(RequireWhatIsMissing);
        // Fatal on purpose: taking the front of an empty vector would be undefined.
        ASSERT_EQ(missing.size(), 1u);
        const testing::TestPartResult& result = missing.front();
        EXPECT_EQ(result.skipped(), c.Skipped);
        EXPECT_EQ(result.fatally_failed(), !c.Skipped);
        const std::string message = result.message();
        EXPECT_NE(message.find("missing: the tool"), std::string::npos) << message;
        EXPECT_NE(message.find("as the test says"), std::string::npos) << message;
        // A requirement that is met reports nothing at all, whatever the variable says.
        EXPECT_TRUE(Reported(RequireWhatIsThere).empty());
    }
}
