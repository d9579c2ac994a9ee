#pragma once

#include "StaticDictionaryListFrame.h"

// The employment: 1 employment contract, 2 civil-law contract, 0 none chosen.
class TEmploymentTypeFrame : public TStaticDictionaryListFrame
{
    Q_OBJECT
public:
    explicit TEmploymentTypeFrame(QWidget* parent = nullptr);
    void FillOptions() override;
    virtual int GetEmploymentType() const { return GetValue(); }
    virtual void SetEmploymentType(int value);
};
