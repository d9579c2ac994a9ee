#pragma once

#include "TemplatesPickWnd.h"

// The entry templates, for the entry grid to create an entry from the picked one.
class TBookItemTemplatesPickWnd : public TemplatesPickWnd
{
    Q_OBJECT
public:
    explicit TBookItemTemplatesPickWnd(UiServices& ui, PrintingServices& printing,
                                       QWidget* parent = nullptr);
};
