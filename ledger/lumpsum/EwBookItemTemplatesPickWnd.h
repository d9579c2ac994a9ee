#pragma once

#include "TemplatesPickWnd.h"

// The lump-sum entry templates, for the entry grid to create an entry from the picked one.
class TEwBookItemTemplatesPickWnd : public TemplatesPickWnd
{
    Q_OBJECT
public:
    explicit TEwBookItemTemplatesPickWnd(UiServices& ui, PrintingServices& printing,
                                         QWidget* parent = nullptr);
};
