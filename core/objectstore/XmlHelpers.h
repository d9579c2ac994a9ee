#pragma once

#include <QByteArray>

#include <cstddef>

class XMLElement;
class XMLVariable;

// Texts of a parsed document as 8-bit values, bytes as the document holds them (UTF-8 in ours).
// The nodes stay the document's.

// The index-th text node of the element, references decoded; empty when there are fewer.
QByteArray XmlContentText(const XMLElement& element, std::size_t index);
QByteArray XmlElementName(const XMLElement& element);
// The attribute's value, references decoded unless keepEncoded.
QByteArray XmlVariableValue(const XMLVariable& variable, bool keepEncoded);
