#pragma once

#include <QFontDatabase>
#include <QString>

// The one font the layout tests measure and draw with, registered with the application so that
// line heights and page images do not depend on the fonts a machine has.
inline constexpr char kFace[] = "Liberation Sans";

inline bool RegisterTestFont()
{
    static const bool registered =
        QFontDatabase::addApplicationFont(QStringLiteral(
            "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf")) >= 0;
    return registered;
}
