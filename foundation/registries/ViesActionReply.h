#pragma once

#include "ViesClient.h"

#include <QByteArray>
#include <QByteArrayList>
#include <QString>

#include <cstdint>

namespace Viesclient {

inline constexpr char kViesActionReplyRoot[] = "viesactionreply";

struct TViesActionReply
{
    std::int32_t Code = 0;
    QString Message;
    QByteArray Content; // the "viesreport" document for code 0
};

// True when the text is a "viesactionreply" with code, message and content.
bool ParseViesActionReply(const QByteArray& text, TViesActionReply& reply);

// The "viesreport" document of a finished check: one element a line, values escaped, UTF-8.
QByteArrayList ViesReportContent(const TViesClient& client);
// Fills the report from a "viesreport" document; false when it does not parse, has another
// root, or lacks an element a complete report needs.
bool ReadViesReportContent(const QByteArray& content, TViesReport& report);

} // namespace Viesclient
