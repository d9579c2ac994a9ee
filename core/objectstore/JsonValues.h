#pragma once

#include "DateTime.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>

// Pieces of JSON request bodies: one member ("name": value), or with a name that trims to
// nothing, the bare value. UTF-8; the caller joins pieces with ", " and adds the braces. Names and
// string values are escaped: quote and backslash get a backslash, control characters become
// \n, \r, \t or \u00XX.

// An empty text is null.
QByteArray JsonStringPair(const QByteArray& name, const QString& value);
// "yyyy-mm-dd"; 0 is null.
QByteArray JsonDatePair(const QByteArray& name, TDateTime value);
// "yyyy-mm-dd hh:nn:ss"; 0 is null.
QByteArray JsonDateTimePair(const QByteArray& name, TDateTime value);
QByteArray JsonIntegerPair(const QByteArray& name, std::int64_t value);
QByteArray JsonBooleanPair(const QByteArray& name, bool value);
// Items as JsonStringPair values (empty items null), separated by ", ".
QByteArray JsonStringArrayPair(const QByteArray& name, const QStringList& values);
QByteArray JsonStringArray(const QStringList& values);
