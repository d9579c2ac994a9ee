#pragma once

#include <QByteArray>
#include <QString>

// Replaces path with bytes so that a reader sees either the old file whole or the new one whole:
// the bytes go to a temporary file in the same folder, are flushed and fsynced, and the temporary
// file is renamed over path; then the folder is fsynced. An existing file keeps its permission
// bits; a new one is readable by the user only. Throws EFCreateError or EWriteError (path and the
// system's reason in the message); on failure path is untouched and no temporary file remains.
void AtomicWriteFile(const QString& path, const QByteArray& bytes);
