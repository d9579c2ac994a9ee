#pragma once

#include "StaticDictionaryListFrame.h"

// The context of a KSeF authentication: 1 NIP, 2 NIPVATUE, 3 internal identifier (the settings'
// ids); never an empty entry.
class TKsef2ContextTypeFrame : public TStaticDictionaryListFrame
{
    Q_OBJECT
public:
    explicit TKsef2ContextTypeFrame(QWidget* parent = nullptr);
    void FillOptions() override;
};

// One entry of a KSeF dictionary frame: its id, its key in the "KSEF2DBALIASES" section and the
// built-in text.
struct Ksef2DictionaryEntry
{
    int Id;
    const char* Key;
    const char16_t* Text;
};
void FillKsef2Dictionary(TStaticDictionaryListFrame& frame, const Ksef2DictionaryEntry* entries,
                         int count);
