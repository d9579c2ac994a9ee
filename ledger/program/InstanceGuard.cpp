#include "InstanceGuard.h"

#include "AtomicFile.h"
#include "Exception.h"
#include "Paths.h"
#include "SingleInstance.h"
#include "WholeFile.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <fcntl.h>
#include <unistd.h>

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

// The record of the channel's folder, read whole however few bytes a read gives; empty when
// there is none or it cannot be read. A record is one path a socket's fits in, and a line end:
// anything longer is none.
QByteArray ChannelFolderRecord(const QString& folder)
{
    constexpr qsizetype kMaxChannelRecordSize = 4096;
    const QByteArray path = QFile::encodeName(JoinPath(folder, kChannelFolderRecordName));
    // O_NONBLOCK: a pipe under the record's name is no record to wait for.
    const int file = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (file < 0)
        return {};
    const TWholeFile whole = TryReadWholeOpenFile(file, kMaxChannelRecordSize);
    ::close(file);
    return whole.Error == 0 ? whole.Bytes : QByteArray();
}

QString RecordedChannelFolder(const QString& folder)
{
    return PrivateTemporaryFolderOf(ChannelFolderRecord(folder));
}

// A runtime folder this program makes for itself (never the user's XDG_RUNTIME_DIR): the one of
// the user's name in the temporary folder, or one made anew.
bool IsMadeRuntimeFolder(const QString& runtime)
{
    return runtime == TemporaryRuntimeFolder() ||
           PrivateTemporaryFolderOf(PrivateTemporaryFolderRecord(runtime)) == runtime;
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

QString OwnCommandServer(const QString& folder, bool fresh)
{
    if (const QStringList servers = CommandServers(folder); !fresh && !servers.isEmpty())
        return servers.first();
    const qsizetype room = QFileInfo(ChannelIn(u"/"_s, folder)).fileName().size();
    const QString runtime = room > 0 ? NewPrivateTemporaryFolder(room) : QString();
    if (runtime.isEmpty())
        return {};
    // Beside a usual place taken by something else, the lock record alone names the new one:
    // the data folder's record stays for the runtime folder earlier versions share.
    if (fresh)
        return ChannelIn(runtime, folder);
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
    FInstance->SetServerPathMaker([folder](bool fresh) { return OwnCommandServer(folder, fresh); });
    // A holder of an earlier version answers on the channel of the folder it locked, named by
    // that folder's device and inode as its record gives them: one that reached the folder by
    // another mount is asked there too.
    FInstance->SetRecordChannels([folder](quint64 device, quint64 inode) {
        QStringList channels;
        for (const QString& runtime : {PrivateRuntimeFolder(), RecordedChannelFolder(folder)})
            if (const QString channel =
                    FolderChannelOf(runtime, QString::fromUtf16(kMainWindowClass), device, inode);
                !channel.isEmpty() && !channels.contains(channel))
                channels.append(channel);
        // One of another runtime folder (another login, none given) is found where it listens.
        const QString name =
            QFileInfo(FolderChannelOf(u"/"_s, QString::fromUtf16(kMainWindowClass), device, inode))
                .fileName();
        for (const QString& channel : ListeningChannels(name))
            if (!channels.contains(channel))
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
        if (FInstance->SendToHolder("activate", CommandServers(FFolder)))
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

void TInstanceGuard::CloseChannel()
{
    const QString server = FInstance->ServerPath();
    if (!FInstance->IsLocked() || server.isEmpty())
        return;
    FInstance->StopListening();
    const QString runtime = QFileInfo(server).path();
    // The record names the folder only while it is there; another holder's is never removed.
    if (ChannelFolderRecord(FFolder) == PrivateTemporaryFolderRecord(runtime))
        QFile::remove(JoinPath(FFolder, kChannelFolderRecordName));
    // Removed only when nothing else is left in it: other programs answer from the shared one.
    if (IsMadeRuntimeFolder(runtime))
        QDir().rmdir(runtime);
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
