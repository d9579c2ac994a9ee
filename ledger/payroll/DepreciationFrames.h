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

// The frequency of the write-offs: 1 monthly, 2 quarterly, 3 yearly; 0 when none is chosen.
class TDepreciationFrequencyFrame : public TStaticDictionaryListFrame
{
    Q_OBJECT
public:
    explicit TDepreciationFrequencyFrame(QWidget* parent = nullptr);
    void FillOptions() override;
    virtual int GetDepreciationFrequency() const { return GetValue(); }
    virtual void SetDepreciationFrequency(int value);
};
