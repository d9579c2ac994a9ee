#pragma once

#include <QByteArray>

// Escapes UTF-8 text for an attribute value: & < > " as entities, CR, LF and TAB as character
// references so that line breaks survive attribute-value normalisation.
QByteArray FilterEntities(const QByteArray& utf8);
