#pragma once

#include "ObjectListBaseWndEx.h"
#include "TemplatesQuery.h"

#include <cstdint>
#include <initializer_list>
#include <optional>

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
    void showEvent(QShowEvent* event) override;
    TemplatesPickWnd(UiServices& ui, PrintingServices& printing, const TemplatesKind& kind,
                     std::initializer_list<unsigned> hiddenColumns, QWidget* parent);
};
