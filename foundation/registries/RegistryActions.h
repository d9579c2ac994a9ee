#pragma once

#include <QByteArray>
#include <QByteArrayList>
#include <QString>

#include <cstdint>
#include <initializer_list>
#include <optional>

class TPostArray;

// The white-list and VIES look-ups as request actions: both request handlers (the ledger's and
// the invoicing one) answer them with these, from the request's parameters to the reply.

// What a handler replies: the numbered error when ErrorCode is set, else the XML document when
// there is one (the line after the declaration), else "OK".
struct TLookupReply
{
    std::uint32_t ErrorCode = 0;
    QByteArray Xml;
};

// The handlers' error for a missing or malformed parameter.
inline constexpr std::uint32_t kLookupInvalidRequest = 7;

// The error reply for the first name not posted; none when all are.
std::optional<TLookupReply> MissingLookupParameter(const TPostArray& request,
                                                   std::initializer_list<const char*> names);
// An action reply document under root with its code, message and content lines.
TLookupReply LookupActionReply(const char* root, std::uint32_t code, const QString& message,
                               const QByteArrayList* content = nullptr);

// "viesactionreply"; codes 1 connection, 2 unreadable reply, 3 SOAP fault.
TLookupReply DoViesCheck(const TPostArray& request);
// "vatregisteractionreply"; codes 1 exception, 2 service fault, 3 unreadable reply, 4 nothing
// found. A search value type outside 1-3 is error 7.
TLookupReply DoVatRegisterSearch(const TPostArray& request);
