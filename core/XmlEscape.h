#pragma once

#include <QByteArray>

// Escapes UTF-8 text for an attribute value: & < > " as entities, CR, LF and TAB as character
// references so that line breaks survive attribute-value normalisation. Characters that XML
// cannot carry at all (other controls, U+FFFE, U+FFFF) are left out.
QByteArray FilterEntities(const QByteArray& utf8);
