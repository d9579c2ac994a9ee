#pragma once

#include <QByteArray>
#include <QByteArrayList>
#include <QString>

#include <cstdint>

// The action replies of the request handlers' white-list and VIES actions: a root element with
// "code", "message" and "content" (Base64), written in one piece.

// The text as XML character data in UTF-8: & < > " ' as entities, CR, LF and TAB as character
// references, characters XML cannot carry left out.
QByteArray XmlCharacterData(const QString& text);
// Entities and character references replaced by their characters; a lone "&" stays.
QString XmlReferencesDecoded(const QString& text);

// The reply document under root: the code, the message escaped, and the content lines, each
// ended by CR LF, in Base64 (empty without lines).
QByteArray ActionReplyDocument(const char* root, std::uint32_t code, const QString& message,
                               const QByteArrayList* contentLines);

// Reads a reply whose root is exactly root (the XML declaration may precede it). True when the
// three elements were all found; the fields read so far stay filled otherwise. Never throws.
bool ParseActionReply(const QByteArray& text, const char* root, std::int32_t& code,
                      QString& message, QByteArray& content);
