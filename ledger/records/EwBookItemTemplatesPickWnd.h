#pragma once

#include "ObjectListBaseWndEx.h"

#include <cstdint>
#include <optional>

class QPushButton;

// The lump-sum entry templates, for the entry grid to create an entry from the picked one.
class TEwBookItemTemplatesPickWnd : public TObjectListBaseWndEx
{
    Q_OBJECT
public:
    TEwBookItemTemplatesPickWnd(UiServices& ui, PrintingServices& printing,
                                QWidget* parent = nullptr);

    // Runs the query, shows the window modally and gives the first selected template's id.
    std::optional<std::uint32_t> Pick(QWidget* parent);
    void BCancelClick();

    QPushButton* BPick;
    QPushButton* BCancel;
};
