#pragma once

#include "MimeMessage.h"

#include <QByteArray>
#include <QString>

namespace Remotefilestorage {

// The message of every mailbox operation: composed from its fields when sent, filled from the
// server's text when read. It carries a Message-ID of its own making.
class TIdMessageEx
{
public:
    // MessageId := prefix, length random letters and digits, "@" and the domain of the From
    // address.
    virtual void GenerateMessageId(const QByteArray& prefix, int length);
    virtual int CountInlineAttachments() const { return Received.CountInlineAttachments(); }
    virtual int CountAttachments() const { return Received.CountAttachments(); }
    virtual ~TIdMessageEx() = default;

    // The bytes to send (the header gets MessageId when it is set).
    QByteArray SaveToBytes() const;
    // Reads a message, or its header alone; throws EMimeError.
    void Load(QByteArrayView raw, bool headersOnly);

    QByteArray MessageId;
    OutgoingMessage Outgoing;
    ReceivedMessage Received;
};

} // namespace Remotefilestorage
