#include "CalcCommandServer.h"

#include "Calcs.h"
#include "TempDir.h"

#include <QCoreApplication>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>

#include <gtest/gtest.h>

#include <future>

using namespace Qt::StringLiterals;

namespace {

// The channels lie in the user's runtime folder: this test gets its own.
class CalcCommandServerTest : public testing::Test
{
protected:
    CalcCommandServerTest() : FRuntime("XDG_RUNTIME_DIR", QFile::encodeName(FSockets.Path())) {}

    // The launcher blocks while it waits for the answer, so it runs beside the event loop.
    template <typename F> bool Ask(F call)
    {
        auto answer = std::async(std::launch::async, call);
        while (answer.wait_for(std::chrono::milliseconds(5)) != std::future_status::ready)
            QCoreApplication::processEvents();
        return answer.get();
    }

    TempDir FSockets;
    ScopedEnv FRuntime;
    TCalcLauncher FLauncher{FSockets.Path(), {}};
    int FActivated = 0;
    int FClosed = 0;
};

TEST_F(CalcCommandServerTest, AnswersTheLaunchersActivateAndClose)
{
    CalcCommandServer server([this] { ++FActivated; },
                             [this] {
                                 ++FClosed;
                                 return true;
                             });
    ASSERT_TRUE(server.Listen(CalcWindowClass(cvtMileage)));
    EXPECT_TRUE(Ask([this] { return FLauncher.IsCalcRunning(cvtMileage); }));
    EXPECT_TRUE(Ask([this] { return FLauncher.ActivateCalc(cvtMileage); }));
    EXPECT_EQ(FActivated, 1);
    EXPECT_TRUE(Ask([this] { return FLauncher.ShutDownCalc(cvtMileage); }));
    QCoreApplication::processEvents();
    EXPECT_EQ(FClosed, 1);
    EXPECT_FALSE(server.IsListening()); // a closing copy is found no more
    EXPECT_FALSE(Ask([this] { return FLauncher.IsCalcRunning(cvtMileage); }));
}

// A close the user stays through ("Nie" to dropping typed figures) leaves the copy found as
// before; the next one that goes is found no more.
TEST_F(CalcCommandServerTest, ACopyThatStaysThroughACloseIsFoundAsBefore)
{
    bool goes = false;
    CalcCommandServer server({}, [&] {
        ++FClosed;
        return goes;
    });
    ASSERT_TRUE(server.Listen(CalcWindowClass(cvtMileage)));
    for (const bool going : {false, true}) {
        SCOPED_TRACE(going);
        goes = going;
        EXPECT_TRUE(Ask([this] { return FLauncher.ShutDownCalc(cvtMileage); }));
        QCoreApplication::processEvents();
        EXPECT_EQ(server.IsListening(), !going);
        EXPECT_EQ(Ask([this] { return FLauncher.IsCalcRunning(cvtMileage); }), !going);
    }
    EXPECT_EQ(FClosed, 2);
}

// A launcher's close ("close", a tab, its token) reaches only the copy that launcher started:
// a copy the user or another launcher started goes on.
TEST_F(CalcCommandServerTest, ALaunchersCloseReachesOnlyTheCopyItStarted)
{
    struct Case
    {
        const char* Name;
        QByteArray StartedBy;
        QByteArray Line;
        QByteArray Answer;
    };
    const Case cases[] = {
        {"its own launcher", "0a1b", "close\t0a1b", "1"},
        {"another launcher", "0a1b", "close\tffff", "0"},
        {"started by the user", "", "close\t0a1b", "0"},
        {"a plain close", "0a1b", "close", "1"},
        {"more than a token", "0a1b", "close\t0a1b\t0a1b", "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        FClosed = 0;
        CalcCommandServer server({}, [this] {
            ++FClosed;
            return true;
        });
        server.SetLauncher(c.StartedBy);
        ASSERT_TRUE(server.Listen(CalcWindowClass(cvtMileage)));
        EXPECT_EQ(CalcChannel(cvtMileage), FSockets.File(CalcWindowClass(cvtMileage)));
        QByteArray answer;
        Ask([&] {
            QLocalSocket socket;
            socket.connectToServer(CalcChannel(cvtMileage));
            if (socket.waitForConnected(5000)) {
                socket.write(c.Line + '\n');
                while (!socket.canReadLine() && socket.waitForReadyRead(5000)) {
                }
                answer = socket.readLine().trimmed();
            }
            return true;
        });
        QCoreApplication::processEvents();
        EXPECT_EQ(answer, c.Answer);
        EXPECT_EQ(FClosed, c.Answer == "1" ? 1 : 0);
        EXPECT_EQ(server.IsListening(), c.Answer != "1");
    }
    EXPECT_EQ(CalcLauncherOf({u"prog"_s, u"--launcher=0a1b"_s}), "0a1b");
    EXPECT_TRUE(CalcLauncherOf({u"prog"_s, u"--launcher=0a 1b"_s}).isEmpty());
    EXPECT_TRUE(CalcLauncherOf({u"prog"_s}).isEmpty());
}

TEST_F(CalcCommandServerTest, AnythingElseIsRefused)
{
    CalcCommandServer server([this] { ++FActivated; },
                             [this] {
                                 ++FClosed;
                                 return true;
                             });
    ASSERT_TRUE(server.Listen(CalcWindowClass(cvtMileage)));
    const auto send = [](const QByteArray& line) {
        QLocalSocket socket;
        socket.connectToServer(CalcChannel(cvtMileage));
        if (!socket.waitForConnected(5000))
            return QByteArray("unreachable");
        socket.write(line);
        socket.waitForBytesWritten(5000);
        while (!socket.canReadLine())
            if (!socket.waitForReadyRead(5000))
                return QByteArray("no answer");
        return socket.readLine().trimmed();
    };
    QByteArray answer;
    Ask([&] {
        answer = send("quit\n");
        return true;
    });
    EXPECT_EQ(answer, "0");
    Ask([&] {
        answer = send(QByteArray(5000, 'x')); // no line end, ever: the client is dropped
        return true;
    });
    EXPECT_EQ(answer, "no answer");
    EXPECT_EQ(FActivated + FClosed, 0);
    EXPECT_TRUE(server.IsListening());
}

// A test command answers "1", a tab and its text on one line; a program that added none answers
// its name as anything else.
TEST_F(CalcCommandServerTest, TestCommandsAnswerTheirText)
{
    CalcCommandServer server({}, {});
    ASSERT_TRUE(server.Listen(CalcWindowClass(cvtMileage)));
    const auto send = [](const QByteArray& line) {
        QLocalSocket socket;
        socket.connectToServer(CalcChannel(cvtMileage));
        if (!socket.waitForConnected(5000))
            return QByteArray("unreachable");
        socket.write(line);
        while (!socket.canReadLine())
            if (!socket.waitForReadyRead(5000))
                return QByteArray("no answer");
        return socket.readLine();
    };
    QByteArray answer;
    Ask([&] {
        answer = send("print\tEDistance=100\n");
        return true;
    });
    EXPECT_EQ(answer, "0\n");
    server.AddTestCommand("print", [](const QList<QByteArray>& arguments) {
        return arguments.join(',') + "\nZakład";
    });
    Ask([&] {
        answer = send("print\tEDistance=100\tCBVehicleType=motocykl\n");
        return true;
    });
    EXPECT_EQ(answer, "1\tEDistance=100,CBVehicleType=motocykl Zakład\n");
    EXPECT_TRUE(server.IsListening());
}

TEST_F(CalcCommandServerTest, ASecondCopyRunsWithoutTheChannel)
{
    CalcCommandServer first({}, {});
    CalcCommandServer second({}, {});
    ASSERT_TRUE(first.Listen(CalcWindowClass(cvtDepreciation)));
    EXPECT_FALSE(Ask([&] { return second.Listen(CalcWindowClass(cvtDepreciation)); }));
    EXPECT_TRUE(first.IsListening());
}

TEST_F(CalcCommandServerTest, AStaleSocketIsReplaced)
{
    // What a killed copy leaves: the socket file with no one behind it.
    QFile stale(FSockets.File(CalcWindowClass(cvtIdentifiers)));
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    stale.close();
    CalcCommandServer server({}, {});
    EXPECT_TRUE(server.Listen(CalcWindowClass(cvtIdentifiers)));
}

} // namespace
