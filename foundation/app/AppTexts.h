#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QStringView>

// The active language's text of key in section with each "%s" replaced by the next argument;
// empty when the language has no such text.
QString LanguageText(QStringView section, QStringView key, const QStringList& args = {});

// text without the blanks and control characters (bytes up to ' ') at either end.
QByteArray TrimBlankBytes(const QByteArray& text);
