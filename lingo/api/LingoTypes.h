#pragma once

// The types that lingo.so shares with the programs that load it. Both sides link the same Qt
// libraries, so Qt's text and byte-array types cross the boundary safely.

#include "Stream.h"

#include <QByteArray>
#include <QString>

// A language's header. Exports that fill one assign Symbol, Name and FileName in that order; the
// record belongs to the caller.
struct LangHeader
{
    QByteArray Symbol; // 8-bit, Windows-1250
    QString Name;
    QByteArray FileName; // the path it was read from; empty for resources and streams
};

// Called with the complete raw text of a language before it is parsed; may rewrite it. False
// makes the read fail.
using FnStreamDecoder = bool (*)(TMemoryStream* stream);

// Where a program keeps its embedded languages and its string table. Context is handed back to
// both calls unchanged. FindData copies embedded data number id into out; false when there is
// none. LoadString gives string-table text number id; false when there is none.
struct LingoResourceModule
{
    void* Context = nullptr;
    bool (*FindData)(void* context, int id, QByteArray* out) = nullptr;
    bool (*LoadString)(void* context, int id, QString* out) = nullptr;
};
