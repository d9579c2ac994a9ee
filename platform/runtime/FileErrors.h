#pragma once

#include <QString>

class QFileDevice;

// What a failed file operation was doing, for the user's message.
enum class FileAction
{
    Open,
    Create,
    Read,
    Write,
    CreateFolder
};

// "Nie można zapisać pliku „/a/lg.dat”: brak miejsca na dysku" (no full stop, so that a message
// can go on after it): our own Polish sentence made from the error's code, never the system's or
// the toolkit's text, which reads in English wherever the locale is not Polish and is worded for
// programmers. Every message that names a failed file operation is made here.
QString FileFailureText(FileAction action, const QString& path, int errorNumber);
// The same with a cause of the caller's own words, in the same form.
QString FileFailureText(FileAction action, const QString& path, const QString& cause);
// The cause alone ("brak miejsca na dysku"), for a message that names the file in words of its
// own.
QString FileFailureCause(int errorNumber);
// The same for a failed QFile or QSaveFile: errorNumber is the errno its call left (0 where it
// is not known), else its error() tells what it can.
QString FileFailureText(FileAction action, const QString& path, const QFileDevice& file,
                        int errorNumber = 0);
