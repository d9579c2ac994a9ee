#pragma once

#include "StaticDictionaryListFrame.h"

// The type of a register item: 1 "przychód", 2 "koszt".
class TCashRegisterItemTypeFrame : public TStaticDictionaryListFrame
{
    Q_OBJECT
public:
    explicit TCashRegisterItemTypeFrame(QWidget* parent = nullptr);

    void FillOptions() override;
};
