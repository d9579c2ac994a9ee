#pragma once

#include <QByteArray>
#include <QStringView>

// A value as it stands in an attribute of the object XML form: the text-conversion library's
// entity filter (& < > " ' as entities, CR, LF and TAB as character references, characters XML
// cannot carry left out), then UTF-8.
QByteArray XmlAttributeValue(QStringView text);
