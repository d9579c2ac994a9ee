#pragma once

#include "Exception.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// Internet messages: composing a message with a UTF-8 text part and attachments, and reading a
// received one (its header alone or whole). Readers throw EMimeError on what they cannot read and
// never read past the input.

class EMimeError : public Exception
{
public:
    using Exception::Exception;
};

struct MimeAttachment
{
    QString FileName;
    QByteArray ContentType;
    QByteArray Data;
};

struct OutgoingMessage
{
    QString FromName;
    QByteArray FromAddress;
    QList<QByteArray> Recipients;
    QString Subject;
    QByteArray MessageId; // without the angle brackets; none when empty
    QString MailAgent;    // the X-Mailer header; none when empty
    QDateTime Date;
    QString BodyText;
    std::vector<MimeAttachment> Attachments;
};

// The message as sent, CRLF lines no longer than 78 characters: multipart/mixed with the text
// part (UTF-8, quoted-printable) and each attachment in base64. Throws EMimeError for an address
// or message id that would break the header.
QByteArray ComposeMessage(const OutgoingMessage& message);

struct MimePart
{
    QByteArray ContentType;        // lower case, without parameters ("application/zip")
    QByteArray ContentDisposition; // lower case, as sent without parameters
    QString FileName;
    QByteArray Data; // decoded
    bool IsAttachment() const;
};

struct ReceivedMessage
{
    // The header lines as they arrived (continuation lines apart), for showing.
    QStringList RawHeaderLines;
    QString Subject;
    // Display name and address, as "Name <address>" or the address alone.
    QString From;
    QString FromAddress;
    QStringList Recipients; // To and Cc, each in the form of From
    std::optional<QDateTime> Date;
    QByteArray MessageId;
    QString MailAgent;
    // The leaf parts in order; a message that is not multipart has one.
    std::vector<MimePart> Parts;

    int CountAttachments() const;
    int CountInlineAttachments() const;
    // The first part that is an attachment, or null.
    const MimePart* FirstAttachment() const;
};

// Reads a message; with headersOnly what follows the header is not looked at.
ReceivedMessage ParseMessage(QByteArrayView raw, bool headersOnly = false);

// A text of a header with its encoded words (RFC 2047) decoded.
QString DecodeHeaderText(QByteArrayView value);
