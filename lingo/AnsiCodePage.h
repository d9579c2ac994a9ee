#pragma once

#include <QByteArray>
#include <QString>

// The system's 8-bit code page is Windows-1250, whatever the process locale says.
QByteArray AnsiFromWide(QStringView text); // characters the code page lacks become '?'
QString WideFromAnsi(const QByteArray& text);
QString WideFromAnsi(const char* text);       // null gives an empty text
QByteArray AnsiLower(const QByteArray& text); // lower-casing as the code page defines it
bool AnsiNamesMatch(const QByteArray& a, const QByteArray& b);
