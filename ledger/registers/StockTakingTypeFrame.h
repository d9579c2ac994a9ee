#pragma once

#include "StaticDictionaryListFrame.h"

// The kind of a stock-taking entry: 1 at the beginning, 2 during, 3 at the end of the year or
// of the business, named in the GUI language at each filling.
class TStockTakingTypeFrame : public TStaticDictionaryListFrame
{
    Q_OBJECT
public:
    explicit TStockTakingTypeFrame(QWidget* parent = nullptr);

    void FillOptions() override; // FillItems
};
