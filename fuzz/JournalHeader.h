// What the journal targets read from a journal's header themselves.
#pragma once

#include "DataJournal.h"

#include <QByteArray>
#include <QtEndian>

#include <cstdint>

// The data file the header names, at the same place in every form: the fuzzer cannot forge a
// checksum of a file it never sees.
inline Dbstorage::TDataFileIdentity NamedBase(const QByteArray& bytes)
{
    constexpr int kAt = 20; // magic and data sign
    if (bytes.size() < kAt + 12)
        return {};
    return {qint64(qFromLittleEndian<std::uint64_t>(bytes.constData() + kAt)),
            qFromLittleEndian<std::uint32_t>(bytes.constData() + kAt + 8)};
}
