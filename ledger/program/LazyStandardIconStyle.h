#pragma once

#include <QProxyStyle>

// The program's style with the extension arrows of the menu bar and the tool bars made when one
// is first drawn or measured. Qt makes them in each bar's constructor through an image reader
// that first loads every image plug-in, a tenth of lg's start, while the arrows show only when a
// bar runs out of room.
class LazyStandardIconStyle final : public QProxyStyle
{
public:
    // Takes over base (the application's style until now).
    explicit LazyStandardIconStyle(QStyle* base);

    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption* option,
                       const QWidget* widget) const override;
};
