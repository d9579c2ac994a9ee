#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

// The text of section and key in the active language, else the fallback (the embedded Polish
// text); each "%s" takes the next argument.
QString ListText(QStringView section, QStringView key, const QString& fallback,
                 const QStringList& args = {});
