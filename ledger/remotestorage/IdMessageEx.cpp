/*
 * Makes a message's identifier, and either composes the outgoing fields into bytes or parses
 * received bytes; sending and reading use separate fields.
 */
#include "IdMessageEx.h"

#include <QRandomGenerator>

namespace Remotefilestorage {

void TIdMessageEx::GenerateMessageId(const QByteArray& prefix, int length)
{
    QByteArray id = prefix;
    QRandomGenerator* random = QRandomGenerator::system();
    while (id.size() < prefix.size() + length) {
        // 48 plus a number below 75: the codes between the digits and the letters are drawn again.
        const char c = char(48 + random->bounded(75));
        if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))
            id += c;
    }
    // The last "@" marks the domain; an address without one gives an identifier that ends in a
    // bare "@".
    const qsizetype at = Outgoing.FromAddress.lastIndexOf('@');
    MessageId = id + '@' + (at >= 0 ? Outgoing.FromAddress.mid(at + 1) : QByteArray());
}

QByteArray TIdMessageEx::SaveToBytes() const
{
    // The identifier goes into a copy, so this const method leaves Outgoing as it was.
    OutgoingMessage message = Outgoing;
    message.MessageId = MessageId;
    return ComposeMessage(message);
}

void TIdMessageEx::Load(QByteArrayView raw, bool headersOnly)
{
    Received = ParseMessage(raw, headersOnly);
}

} // namespace Remotefilestorage
