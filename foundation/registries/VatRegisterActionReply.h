#pragma once

#include "VatRegisterClient.h"

#include <QByteArray>
#include <QByteArrayList>
#include <QString>

#include <cstdint>

namespace Vatregisterclient {

inline constexpr char kVatRegisterActionReplyRoot[] = "vatregisteractionreply";

struct TVatRegisterActionReply
{
    std::int32_t Code = 0;
    QString Message;
    QByteArray Content; // the JSON document for code 0
};

// True when the text is a "vatregisteractionreply" with code, message and content.
bool ParseVatRegisterActionReply(const QByteArray& text, TVatRegisterActionReply& reply);

// The content document of a successful search: UTF-8 JSON lines.
QByteArrayList VatRegisterReportContent(const TVatRegisterReport& report);
// Fills the report from a content document; false when it is not JSON or has no "entities".
bool ReadVatRegisterReportContent(const QByteArray& content, TVatRegisterReport& report);

// The code and message of a search that answered false: 3 parse fault, 2 service fault, 4
// nothing found, with the language's texts of section "VATREGISTERCLIENT".
std::pair<std::uint32_t, QString> VatRegisterClientError(const TVatRegisterClient& client);

} // namespace Vatregisterclient
