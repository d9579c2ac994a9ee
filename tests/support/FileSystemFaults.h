#pragma once

// File-system refusals that no folder of a test can be made to give, for the code under test as
// it runs: the functions are interposed in the test program (link filesystem_faults_objects) or
// in a program started with the module filesystem_faults.so in LD_PRELOAD. Each fault is on
// while its environment variable is set (ScopedEnv), so a started program takes it from its
// environment.

// Writes to files under the folder fail with ENOSPC, as on a full disk (creating, renaming,
// linking and removing still work, as they mostly do there).
inline constexpr char kFullDiskFolderVariable[] = "LG_FAULT_FULL_DISK";
// The same for the files whose path (absolute, links resolved) starts with the value: one file
// and its temporaries (".lg.dat" takes ".lg.dat.lgtmp-…"), others beside them written as usual.
inline constexpr char kFullDiskFilesVariable[] = "LG_FAULT_FULL_DISK_FILES";
// renameat2 with RENAME_NOREPLACE or RENAME_EXCHANGE fails with EINVAL, as on network file
// systems.
inline constexpr char kNoExclusiveRenameVariable[] = "LG_FAULT_NO_EXCLUSIVE_RENAME";
// renameat2 with RENAME_EXCHANGE alone fails with EINVAL, as on FAT file systems.
inline constexpr char kNoRenameExchangeVariable[] = "LG_FAULT_NO_RENAME_EXCHANGE";
// link and linkat fail with EPERM, as on file systems without hard links.
inline constexpr char kNoHardLinksVariable[] = "LG_FAULT_NO_HARD_LINKS";
// flock fails with ENOLCK, as on network file systems that lock nothing for it.
inline constexpr char kNoFlockVariable[] = "LG_FAULT_NO_FLOCK";

// Opening the folder named (absolute) or anything under it by open or openat fails with EACCES,
// as a folder of mode 000 refuses everyone but root (the folder itself still opens O_PATH): a test
// run as root makes such a folder refuse its program as it refuses a user.
inline constexpr char kNoAccessFolderVariable[] = "LG_FAULT_NO_ACCESS";

// Reads of one file fail with EIO from a byte on, as over a bad sector: "OFFSET:PATH", PATH as
// the file's descriptor names it (absolute, links resolved). A read that starts before OFFSET
// and runs past it gets the bytes before OFFSET; the next one fails.
inline constexpr char kReadFaultVariable[] = "LG_FAULT_READ_EIO";
// The same fault passing: only the first read it would fail fails, every later one of the file
// passes, until the variable names another "OFFSET:PATH".
inline constexpr char kPassingReadFaultVariable[] = "LG_FAULT_READ_EIO_ONCE";

// Every read of one file gives at most N bytes, as some network and user-space file systems do:
// "N:PATH", PATH as for the read fault. A reader that takes a short read for the end sees a cut
// file.
inline constexpr char kShortReadVariable[] = "LG_FAULT_SHORT_READ";

// Every write (write, pwrite) to a file under a folder takes at most N bytes, and every other
// one is interrupted by a signal (EINTR) before it takes any: "N:FOLDER", FOLDER as for the
// full disk. A writer that takes a short write for the whole, or an interrupted one for a
// failure, leaves a cut file or none.
inline constexpr char kShortWriteVariable[] = "LG_FAULT_SHORT_WRITE";
