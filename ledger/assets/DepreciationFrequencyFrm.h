#pragma once

#include "StaticDictionaryListFrame.h"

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
