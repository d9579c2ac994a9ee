#pragma once

#include "StaticDictionaryListFrame.h"

// The scope of a JPK_V7 file, 1 to 8: 1 to 3 the monthly form, 4 to 8 the quarterly one.
class TJpkV7ScopeFrame : public TStaticDictionaryListFrame
{
    Q_OBJECT
public:
    explicit TJpkV7ScopeFrame(QWidget* parent = nullptr);
    void FillOptions() override;
};
