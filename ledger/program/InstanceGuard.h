#pragma once

#include "SingleInstance.h"

#include <QString>

#include <array>

// The main window's class, under which a running copy answers later copies.
inline constexpr char16_t kMainWindowClass[] = u"TLG1260VR26";

// The main-window classes of earlier versions: a copy of one of them answering in the data
// folder counts as another running copy.
inline constexpr std::array<const char16_t*, 37> kEarlierMainWindowClasses{
    u"TLG100VAR12", u"TLG110VAR13", u"TLG120VAR13", u"TLG130VAR13", u"TLG200VAR14", u"TLG210VAR15",
    u"TLG300VAR16", u"TLG310VAR16", u"TLG400VAR17", u"TLG410VAR17", u"TLG420VAR17", u"TLG500VAR18",
    u"TLG510VAR18", u"TLG600VAR19", u"TLG610VAR19", u"TLG620VAR19", u"TLG630VAR19", u"TLG700VAR20",
    u"TLG710VAR20", u"TLG720VAR20", u"TLG730VAR20", u"TLG740VAR20", u"TLG750VAR21", u"TLG800VAR22",
    u"TLG810VAR22", u"TLG820VAR22", u"TLG830VAR22", u"TLG840VAR22", u"TLG900VAR23", u"TLG1000VR24",
    u"TLG1010VR24", u"TLG1100VR25", u"TLG1110VR25", u"TLG1200VR26", u"TLG1210VR26", u"TLG1220VR26",
    u"TLG1230VR26"};

// Where a copy of an earlier version has its command socket for a window class: in the data
// folder itself.
QString WindowClassServer(const QString& folder, const QString& windowClass);
// A copy whose main window has this class answers in folder.
bool WindowOfClassExists(const QString& folder, const QString& windowClass);
// The data folder's record of the private folder made for the holder's command socket where the
// user's private runtime folder is not to be had (the fallback one another user's).
inline constexpr char16_t kChannelFolderRecordName[] = u"lg.channel";
// Where the copy holding folder may answer, in the order asked: in the user's private runtime
// folder, or the private folder recorded in the data folder, named after the data folder's
// identity, so that its path fits a socket's however long the data folder's path is. Never in
// the data folder itself.
QStringList CommandServers(const QString& folder);
// Where this copy, the holder of folder, answers: the first of those, or where there is none, in
// a private folder made anew and recorded in the data folder for earlier versions; where fresh
// is asked (something else listens at the first), in a private folder made anew alone. Empty
// when none can be made or recorded. Its lock record names it for every later copy, whatever
// runtime folder that one has.
QString OwnCommandServer(const QString& folder, bool fresh = false);

// The lock file of earlier versions in the data folder, locked as well so that they and this
// version keep out of each other's way.
inline constexpr char16_t kInstanceLockName[] = u"lg.instance";

// The guard of this process over the data folder (the companies' common folder, so a switch of
// company stays under it): a lock on the folder itself, held until the process ends (the kernel
// drops it however the process ends), and its command socket.
class TInstanceGuard
{
public:
    explicit TInstanceGuard(const QString& folder);
    ~TInstanceGuard();

    // True when another copy runs on the folder: one of an earlier version answers, or the lock
    // is held by another process. Otherwise this copy now holds the lock, unless no lock at all
    // can be held there (IsUnguarded).
    bool IsAnotherInstanceRunning();
    // No lock could be held on the folder: whether another copy writes there cannot be told.
    bool IsUnguarded() const { return FUnguarded; }
    // Brings the running copy of this version to the front; true when it answered. A copy
    // answers only once its main window is up, so one still starting is waited for a while.
    // Only the holder itself is asked, never something else listening where it would.
    bool ActivateRunningCopy() const;
    // This copy holds the lock and takes later copies' commands from now on (once its main
    // window is shown: an answer means the copy is usable). False when it cannot.
    bool Listen();
    // At the program's close: the command socket, and the runtime folder the program made for
    // it with its record in the data folder, are removed; the lock stays to the process's end.
    void CloseChannel();
    // The process holding the data folder when another copy runs (Pid 0 when unknown).
    TSingleInstance::THolder Holder() const;
    TSingleInstance& Instance() const { return *FInstance; }
    const QString& Folder() const { return FFolder; }

private:
    QString FFolder;
    TSingleInstance* FInstance;
    bool FUnguarded = false;
};

// The process's guard over the program's data folder, made on first use and kept until the
// process ends.
TInstanceGuard& InstanceGuard();
