#include "InstanceGuard.h"

#include "Paths.h"
#include "SingleInstance.h"

#include <QElapsedTimer>
#include <QThread>

namespace {

// A socket that does not exist refuses at once; a live one answers well within this.
constexpr int kConnectTimeoutMs = 500;
// How long a running copy may take to finish its start-up before it counts as not answering.
constexpr int kStartUpWaitMs = 5000;

} // namespace

QString WindowClassServer(const QString& folder, const QString& windowClass)
{
    return JoinPath(folder, windowClass);
}

bool WindowOfClassExists(const QString& folder, const QString& windowClass)
{
    return TSingleInstance::IsListening(WindowClassServer(folder, windowClass), kConnectTimeoutMs);
}

QString CommandServer(const QString& folder)
{
    const QString windowClass = QString::fromUtf16(kMainWindowClass);
    const QString server = FolderChannel(PrivateRuntimeFolder(), windowClass, folder);
    return server.isEmpty() ? WindowClassServer(folder, windowClass) : server;
}

TInstanceGuard::TInstanceGuard(const QString& folder)
    : FFolder(folder), FServer(CommandServer(folder)),
      FInstance(new TSingleInstance(folder, FServer, QString::fromUtf16(kInstanceLockName)))
{}

TInstanceGuard::~TInstanceGuard()
{
    delete FInstance;
}

bool TInstanceGuard::IsAnotherInstanceRunning()
{
    for (const char16_t* windowClass : kEarlierMainWindowClasses)
        if (WindowOfClassExists(FFolder, QString::fromUtf16(windowClass)))
            return true;
    const TSingleInstance::TLockResult lock = FInstance->TryLock();
    FUnguarded = lock == TSingleInstance::TLockResult::Unavailable;
    return lock == TSingleInstance::TLockResult::Busy;
}

bool TInstanceGuard::ActivateRunningCopy() const
{
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        if (TSingleInstance::Send(FServer, "activate"))
            return true;
        if (waited.elapsed() >= kStartUpWaitMs)
            return false;
        QThread::msleep(100);
    }
}

bool TInstanceGuard::Listen()
{
    return FInstance->Listen();
}

TSingleInstance::THolder TInstanceGuard::Holder() const
{
    return FInstance->Holder();
}

TInstanceGuard& InstanceGuard()
{
    // Never freed: the lock must last as long as the process, and the kernel drops it then.
    static TInstanceGuard* guard = new TInstanceGuard(DataFolder());
    return *guard;
}
