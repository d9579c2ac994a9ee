#pragma once

#include "LibraryUnits.h"
#include "SmartListModel.h"
#include "SmartListView.h"

#include <QString>

// The text a cell of an editable list shows.
inline QString Cell(TSmartListView& view, int row, int column)
{
    return view.Items().BuildValueStr(view.Items().Items(row), column);
}

// The check lists tint their rows through pixkit.so.
inline void UsePixkit()
{
    if (!Pixkit().IsBound())
        InitPixkit(QStringLiteral(LG_BINARY_DIR "/pixkit.so"));
}

// Puts a value into a cell as if typed or ticked; the frame reads it back when it stores its rows.
inline void SetCell(TSmartListView& view, int row, int column, const QVariant& value)
{
    view.Items().Items(row).DoValueChanged(value, column);
}
