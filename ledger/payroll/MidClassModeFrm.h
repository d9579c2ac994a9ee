#pragma once

#include "StaticDictionaryListFrame.h"

// The middle-class relief modes: not settled, monthly, at the end of the year.
class TMidClassModeFrame : public TStaticDictionaryListFrame
{
    Q_OBJECT
public:
    explicit TMidClassModeFrame(QWidget* parent = nullptr);
    void FillOptions() override;
};
