#pragma once

#include "LingoTypes.h"

#include <QByteArray>
#include <QString>

#include <optional>

class QObject;

namespace Guilingo {

// What the host hands in; the library never frees any of it.
struct HostSettings
{
    QObject* App = nullptr; // whose windows an update of all windows walks
    const LingoResourceModule* Resources = nullptr;
    FnStreamDecoder Decoder = nullptr;
};

HostSettings& Host();

// Embedded data of the resource module; only the low 16 bits of id count.
std::optional<QByteArray> FindResourceData(int id);
// String-table text of the resource module, cut to 1023 characters; empty when there is none.
QString LoadResourceText(int id);

// Language texts larger than this are refused rather than held in memory.
constexpr qint64 kMaxLanguageText = 64 * 1024 * 1024;
// Reads a whole file; none when it is missing, unreadable or too large.
std::optional<QByteArray> ReadWholeFile(const QByteArray& ansiPath);

} // namespace Guilingo
