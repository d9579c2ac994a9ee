#pragma once

#include <QByteArray>
#include <QList>

#include <cstdint>

// One select query on its way to a store's query builder, and its result on the way back: the
// column ids, captions (UTF-8), type codes and the cells row after row.
struct TQueryRequest
{
    std::uint32_t QueryId = 0;
    bool Ascending = true;
    std::int32_t Limit1 = 0;
    std::int32_t Limit2 = 0;
    QList<QByteArray> Params;
    QList<QByteArray> Symbols;
    QList<QByteArray> Aliases;
    QList<QByteArray> Types;
    QList<QByteArray> Values;
};
