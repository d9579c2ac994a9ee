#include "FakePeer.h"
#include "Golden.h"
#include "TempDir.h"

#include <QDir>
#include <QTcpSocket>

#include <gtest/gtest.h>

#include <cstdlib>

TEST(TestSupport, XdgHomeIsTemporaryAndRestored)
{
    const QByteArray before = qgetenv("XDG_DATA_HOME");
    QString data;
    {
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
    while (socket.waitForReadyRead(5000) || socket.bytesAvailable())
        reply += socket.readAll();
    EXPECT_TRUE(reply.contains("GET /ping")) << reply.toStdString();
}
