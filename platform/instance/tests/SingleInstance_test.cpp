// The lock and the command socket of a running copy.
#include "SingleInstance.h"

#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <atomic>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct Paths
{
    QTemporaryDir Dir;
    QString Lock() const { return Dir.filePath(u"lg.instance"_s); }
    QString Server() const { return Dir.filePath(u"TLG1260VR26"_s); }
};

TEST(SingleInstance, OneHolderAtATimeUntilItGoes)
{
    Paths paths;
    auto first = std::make_unique<TSingleInstance>(paths.Lock(), paths.Server());
    EXPECT_EQ(first->TryLock(), TSingleInstance::TLockResult::Acquired);
    EXPECT_EQ(first->TryLock(), TSingleInstance::TLockResult::Acquired); // again: still held
    TSingleInstance second(paths.Lock(), paths.Server());
    EXPECT_EQ(second.TryLock(), TSingleInstance::TLockResult::Busy);
    EXPECT_FALSE(second.Listen()); // only the holder answers
    first.reset();
    EXPECT_EQ(second.TryLock(), TSingleInstance::TLockResult::Acquired);
    EXPECT_EQ(QFile::permissions(paths.Lock()) & QFile::ReadOther, 0);
}

TEST(SingleInstance, NoLockFileIsUnavailableNotBusy)
{
    TSingleInstance guard(u"/proc/no-such-folder/lg.instance"_s, u"/proc/none"_s);
    EXPECT_EQ(guard.TryLock(), TSingleInstance::TLockResult::Unavailable);
}

TEST(SingleInstance, TheHolderTakesCommandsAndReplacesAStaleSocket)
{
    Paths paths;
    { // a socket file left behind by a killed copy
        QFile stale(paths.Server());
        ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    }
    EXPECT_FALSE(TSingleInstance::IsListening(paths.Server(), 200));
    EXPECT_FALSE(TSingleInstance::Send(paths.Server(), "activate", 200));

    std::atomic<bool> listening{false};
    QByteArray received;
    QThread* holder = QThread::create([&] {
        TSingleInstance guard(paths.Lock(), paths.Server());
        if (guard.TryLock() != TSingleInstance::TLockResult::Acquired || !guard.Listen())
            return;
        QEventLoop loop;
        QObject::connect(&guard, &TSingleInstance::CommandReceived, [&](const QByteArray& c) {
            received += c + ';';
            if (c == "close")
                loop.quit();
        });
        listening = true;
        loop.exec();
    });
    holder->start();
    for (int i = 0; i < 500 && !listening; ++i)
        QThread::msleep(10);
    ASSERT_TRUE(listening);
    EXPECT_TRUE(TSingleInstance::IsListening(paths.Server()));
    EXPECT_TRUE(TSingleInstance::Send(paths.Server(), "activate"));
    EXPECT_TRUE(TSingleInstance::Send(paths.Server(), "close"));
    ASSERT_TRUE(holder->wait(5000));
    delete holder;
    EXPECT_EQ(received, "activate;close;");
}

} // namespace
