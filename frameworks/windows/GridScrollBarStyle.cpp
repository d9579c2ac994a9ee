/*
 * Lets the base style paint the whole scroll bar, then paints a rounded thumb over it, in the
 * palette's Mid colour or in Dark while it is pressed.
 */
#include "GridScrollBarStyle.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOptionSlider>

void GridScrollBarStyle::drawComplexControl(ComplexControl control,
                                            const QStyleOptionComplex* option, QPainter* painter,
                                            const QWidget* widget) const
{
    QProxyStyle::drawComplexControl(control, option, painter, widget);
    const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
    // Equal minimum and maximum leave nothing to scroll, so the base drawing stands alone.
    if (control != CC_ScrollBar || !bar || bar->minimum == bar->maximum)
        return;
    const QRect thumb = subControlRect(CC_ScrollBar, bar, SC_ScrollBarSlider, widget);
    const bool pressed = bar->activeSubControls & SC_ScrollBarSlider;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(bar->palette.color(QPalette::Dark));
    painter->setBrush(bar->palette.color(pressed ? QPalette::Dark : QPalette::Mid));
    // The half pixels put the one-pixel outline on whole pixels, which keeps it sharp under
    // antialiasing: a thumb 10 wide from 0 is outlined from 1.5 to 8.5.
    painter->drawRoundedRect(QRectF(thumb).adjusted(1.5, 1.5, -1.5, -1.5), 2, 2);
    painter->restore();
}

void UseGridScrollBars(QAbstractScrollArea& grid)
{
    // One style serves every grid; the application frees it after the windows.
    static GridScrollBarStyle* const style = [] {
        auto* made = new GridScrollBarStyle;
        // setStyle takes no ownership, hence the parent; qApp must exist at the first call.
        made->setParent(qApp);
        return made;
    }();
    grid.horizontalScrollBar()->setStyle(style);
    grid.verticalScrollBar()->setStyle(style);
}
