#pragma once

#include <QObject>

class TObjectsFrame;

// Spreads a frame's columns by their shares (ColumnWidths) whenever its list's viewport changes
// width, also one laid out while hidden on another tab. Owned by the frame.
class ColumnWidthKeeper : public QObject
{
public:
    explicit ColumnWidthKeeper(TObjectsFrame& frame);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TObjectsFrame& FFrame;
};
