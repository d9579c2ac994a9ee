#include "InstanceGuard.h"

#include "AtomicFile.h"
#include "Exception.h"
#include "Paths.h"
#include "SingleInstance.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>

using namespace Qt::StringLiterals;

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

namespace {

QString ChannelIn(const QString& runtimeFolder, const QString& folder)
{
    return FolderChannel(runtimeFolder, QString::fromUtf16(kMainWindowClass), folder);
}

QString RecordedChannelFolder(const QString& folder)
{
    QFile record(JoinPath(folder, kChannelFolderRecordName));
    // A record is one path: anything longer is none.
    return record.open(QIODevice::ReadOnly) ? PrivateTemporaryFolderOf(record.read(4096))
                                            : QString();
}

} // namespace

QStringList CommandServers(const QString& folder)
{
    QStringList servers;
    for (const QString& runtime : {PrivateRuntimeFolder(), RecordedChannelFolder(folder)})
        if (const QString server = ChannelIn(runtime, folder);
            !server.isEmpty() && !servers.contains(server))
            servers.append(server);
    return servers;
}

QString OwnCommandServer(const QString& folder)
{
    if (const QStringList servers = CommandServers(folder); !servers.isEmpty())
        return servers.first();
    const qsizetype room = QFileInfo(ChannelIn(u"/"_s, folder)).fileName().size();
    const QString runtime = room > 0 ? NewPrivateTemporaryFolder(room) : QString();
    if (runtime.isEmpty())
        return {};
    try {
        AtomicWriteFile(JoinPath(folder, kChannelFolderRecordName),
                        PrivateTemporaryFolderRecord(runtime));
    } catch (const Exception&) {
        // No later copy could find a socket there.
        QDir().rmdir(runtime);
        return {};
    }
    return ChannelIn(runtime, folder);
}

TInstanceGuard::TInstanceGuard(const QString& folder)
    : FFolder(folder),
      FInstance(new TSingleInstance(folder, {}, QString::fromUtf16(kInstanceLockName)))
{
    // A holder answers on the channel of the folder it locked, named by that folder's device and
    // inode as its record gives them: one that reached the folder by another mount is asked
    // there too.
    FInstance->SetRecordChannels([folder](quint64 device, quint64 inode) {
        QStringList channels;
        for (const QString& runtime : {PrivateRuntimeFolder(), RecordedChannelFolder(folder)})
            if (const QString channel =
                    FolderChannelOf(runtime, QString::fromUtf16(kMainWindowClass), device, inode);
                !channel.isEmpty() && !channels.contains(channel))
                channels.append(channel);
        return channels;
    });
}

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
        // One still starting may record where it answers only now.
        for (const QString& server : CommandServers(FFolder))
            if (TSingleInstance::Send(server, "activate"))
                return true;
        if (waited.elapsed() >= kStartUpWaitMs)
            return false;
        QThread::msleep(100);
    }
}

bool TInstanceGuard::Listen()
{
    if (!FInstance->IsLocked())
        return false;
    FInstance->SetServerPath(OwnCommandServer(FFolder));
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
