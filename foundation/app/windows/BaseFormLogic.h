#pragma once

#include <QFont>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

// Window rules that need no window: where a centred window goes, and which links leave a tip
// page for the user's browser.

// The top-left corner of a window of size window centred on desktop (the virtual desktop of all
// monitors), or, for a child of the main window, on the main window's client area of size
// mainClient. Divisions round toward zero; the corner never lies left of or above the desktop.
QPoint CenteredPosition(const QRect& desktop, QSize window, bool mainWindowChild = false,
                        QSize mainClient = {});

// The width a window needs for its title bar to show title whole, in titleFont (bold, as title
// bars draw it), with room for the window's icon and its buttons.
int TitleBarWidth(const QString& title, const QFont& titleFont);

// A tip page's link leads away from it when the lower-cased target does not occur within the
// lower-cased address of the page.
bool LinkLeavesPage(const QString& target, const QString& pageUrl);
// Only web and mail links are handed to the user's programs.
bool MayOpenOutside(const QString& target);
