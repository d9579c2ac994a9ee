#pragma once

#include "StaticDictionaryListFrame.h"

// The depreciation method: 1 linear, 2 degressive, 3 one-off; 0 when none is chosen.
class TDepreciationModeFrame : public TStaticDictionaryListFrame
{
    Q_OBJECT
public:
    explicit TDepreciationModeFrame(QWidget* parent = nullptr);
    void FillOptions() override;
    virtual int GetDepreciationMode() const { return GetValue(); }
    // 0 chooses nothing; any value but 0 to 3 leaves the choice as it is.
    virtual void SetDepreciationMode(int value);
};

// Chooses 1 to 3 in a depreciation picker, nothing for 0; other values change nothing.
void SelectDepreciationValue(TStaticDictionaryListFrame& frame, int value);
