#pragma once

#include <QProxyStyle>

class QAbstractScrollArea;

// Scroll bars whose thumb is drawn darker than the groove it runs in. The plain style draws it
// lighter: a grid a little wider than its window showed a long light thumb at the left and a
// short dark rest of the groove at the right, which read as a thumb at the right that ran
// backwards when dragged.
class GridScrollBarStyle final : public QProxyStyle
{
    Q_OBJECT
public:
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget = nullptr) const override;
};

// Gives the grid's scroll bars that look.
void UseGridScrollBars(QAbstractScrollArea& grid);
