#pragma once

#include "StaticDictionaryListFrame.h"

// The twelve months, valued 1 to 12, named by the language's month list.
class TMonthsListFrame : public TStaticDictionaryListFrame
{
    Q_OBJECT
public:
    explicit TMonthsListFrame(QWidget* parent = nullptr);

    void FillOptions() override;
};
