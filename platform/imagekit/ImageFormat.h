#pragma once

#include <QByteArray>

// Image file format codes as the system's callers pass them.
namespace ImageFormat {
constexpr int kUnknown = 0;
constexpr int kBmp = 1;
constexpr int kGif = 2;
constexpr int kJpeg = 3;
constexpr int kPng = 4;
constexpr int kIco = 5;
constexpr int kTiff = 6;

// Qt's name of the reader or writer for a code; empty when Qt has none (GIF is written by
// giflib, so it has a reader name only).
QByteArray QtReaderName(int code);
// The code for a format name Qt's reader reports; kUnknown for others.
int FromQtName(const QByteArray& name);
} // namespace ImageFormat
