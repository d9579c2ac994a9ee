#pragma once

#include "ObjectListBaseWndEx.h"

#include <cstdint>
#include <optional>
#include <vector>

class QPushButton;

// The stored entry templates of one book kind, for the entry grid to create an entry from the
// picked one.
class TemplatesPickWnd : public TObjectListBaseWndEx
{
    Q_OBJECT
public:
    // Runs the query, shows the window modally and gives the first selected template's id.
    std::optional<std::uint32_t> Pick(QWidget* parent);
    void BCancelClick();

    QPushButton* BPick;
    QPushButton* BCancel;

protected:
    // What sets one kind's window apart: its names, the templates' class and their query.
    struct Kind
    {
        QString ObjectName;
        QString Caption;
        int ClassId = 0;
        std::uint32_t QueryId = 0;
        int KeyColumn = 0;
        std::vector<unsigned> HiddenColumns;
    };
    TemplatesPickWnd(UiServices& ui, PrintingServices& printing, const Kind& kind, QWidget* parent);
};
