#pragma once

#include <QByteArrayView>

// Writes bytes to fd whole: a write interrupted by a signal (EINTR) is made again and a short
// one goes on from where it stopped, so a file system that takes a few bytes a write gets them
// all. False with errno set when a write fails; a write that takes nothing of what is left
// fails with ENOSPC, as a full disk may answer so. Nothing is synced or cut back on failure:
// the caller knows what the bytes before the failure leave.
bool WriteWhole(int fd, QByteArrayView bytes);
// The same at offset at of the file (pwrite), the descriptor's position left alone.
bool WriteWholeAt(int fd, QByteArrayView bytes, qint64 at);
