#pragma once

#include <QByteArray>
#include <QString>

// Who reads a file written whole: the user's own data is the user's alone; what a program ships
// beside it (a table the build writes) is read by whoever runs the program.
enum class FileReaders
{
    User,
    Everyone
};

// Replaces path with bytes so that a reader sees either the old file whole or the new one whole:
// the bytes go to a temporary file in the same folder, are flushed and fsynced, and the temporary
// file is renamed over path; then the folder is fsynced. For the user's data an existing file
// keeps its permission bits and a new one is readable by the user only; a shipped file
// (FileReaders::Everyone) is written 0644. Throws EFCreateError or EWriteError (path and the
// system's reason in the message); on failure path is untouched and no temporary file remains.
void AtomicWriteFile(const QString& path, const QByteArray& bytes,
                     FileReaders readers = FileReaders::User);
