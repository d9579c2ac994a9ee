#include "BaseFormLogic.h"

#include <QFontMetrics>
#include <QUrl>

#include <algorithm>

using namespace Qt::StringLiterals;

QPoint CenteredPosition(const QRect& desktop, QSize window, bool mainWindowChild, QSize mainClient)
{
    int left = 0;
    int top = 0;
    if (mainWindowChild) {
        left = (mainClient.width() - window.width()) / 2;
        top = (mainClient.height() - window.height()) / 2;
    } else {
        left = desktop.width() / 2 + desktop.left() - window.width() / 2;
        top = desktop.height() / 2 + desktop.top() - window.height() / 2;
    }
    return {std::max(left, desktop.left()), std::max(top, desktop.top())};
}

bool LinkLeavesPage(const QString& target, const QString& pageUrl)
{
    return !pageUrl.toLower().contains(target.toLower());
}

bool MayOpenOutside(const QString& target)
{
    const QUrl url(target, QUrl::StrictMode);
    if (!url.isValid())
        return false;
    const QString scheme = url.scheme().toLower();
    if (scheme == u"mailto"_s)
        return !url.path().isEmpty();
    return (scheme == u"http"_s || scheme == u"https"_s) && !url.host().isEmpty();
}

int TitleBarWidth(const QString& title, const QFont& titleFont)
{
    // The icon at the left, minimise, maximise and close at the right, and the bar's margins;
    // where the title is centred, as most window managers centre it, that room is kept on both
    // sides of it.
    constexpr int kTitleBarControls = 240;
    return QFontMetrics(titleFont).horizontalAdvance(title) + kTitleBarControls;
}
