#pragma once

#include <QByteArray>
#include <QString>

// UTF-8 <-> UTF-16 without failure. The decoder drops bytes it cannot decode one at a time and
// keeps overlong forms; characters beyond U+FFFF become surrogate pairs. The encoder always
// writes valid UTF-8: a lone surrogate becomes U+FFFD.
QString Utf8ToWide(const QByteArray& utf8);
void Utf8ToWide(const QByteArray& utf8, QString& out);
QByteArray WideToUtf8(const QString& wide);
void WideToUtf8(const QString& wide, QByteArray& out);
