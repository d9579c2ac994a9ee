/*
 * Gives out the two tool bar extension arrows as icons that ask the base style for their picture
 * only when painted, measured or listed, while other standard icons pass straight through. The
 * engine keeps what the postponed request needs: the picture's number, a copy of the option and
 * guarded pointers to style and widget, as either may be destroyed before the icon is used.
 */
#include "LazyStandardIconStyle.h"

#include <QIconEngine>
#include <QPainter>
#include <QPointer>
#include <QStyleOption>
#include <QWidget>

using namespace Qt::StringLiterals;

namespace {

// The base style's picture, asked for on first use.
class DeferredIconEngine final : public QIconEngine
{
public:
    DeferredIconEngine(QStyle* style, QStyle::StandardPixmap pixmap, const QStyleOption* option,
                       const QWidget* widget)
        // The widget is kept only to be handed back as const.
        : FStyle(style), FPixmap(pixmap), FWidget(const_cast<QWidget*>(widget)),
          FHasOption(option != nullptr)
    {
        // The option lives only as long as the call; for these pictures its common part (the
        // direction above all) is all the style reads.
        if (option)
            FOption = *option;
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        Icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return Icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override
    {
        return Icon().pixmap(size, scale, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return Icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return Icon().availableSizes(mode, state);
    }
    // Answers without making the picture: until first use the icon counts as present, afterwards
    // the real result decides.
    bool isNull() override { return FMade && FIcon.isNull(); }
    QString key() const override { return u"DeferredIconEngine"_s; }
    // A clone of an unused engine asks the style for itself later; a used one carries the finished
    // icon along.
    QIconEngine* clone() const override { return new DeferredIconEngine(*this); }

private:
    const QIcon& Icon()
    {
        if (!FMade) {
            // Set before asking, so there is a single attempt. If the style is gone by then, the
            // icon stays empty.
            FMade = true;
            if (FStyle)
                FIcon = FStyle->standardIcon(FPixmap, FHasOption ? &FOption : nullptr, FWidget);
        }
        return FIcon;
    }

    QPointer<QStyle> FStyle;
    QStyle::StandardPixmap FPixmap;
    QPointer<QWidget> FWidget;
    // Lets the style receive null where the original call passed null, instead of a default
    // option.
    bool FHasOption;
    QStyleOption FOption;
    bool FMade = false;
    QIcon FIcon;
};

} // namespace

LazyStandardIconStyle::LazyStandardIconStyle(QStyle* base) : QProxyStyle(base)
{}

QIcon LazyStandardIconStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption* option,
                                          const QWidget* widget) const
{
    if (standardIcon != SP_ToolBarHorizontalExtensionButton &&
        standardIcon != SP_ToolBarVerticalExtensionButton)
        return QProxyStyle::standardIcon(standardIcon, option, widget);
    // The base style is passed, not this one: asking this style again would return another
    // deferred icon without end. QIcon takes ownership of the engine.
    return QIcon(new DeferredIconEngine(baseStyle(), standardIcon, option, widget));
}
