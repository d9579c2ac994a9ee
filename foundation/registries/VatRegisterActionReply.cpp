/*
 * Carries a white-list search result across the action reply: the reply envelope is unwrapped, the
 * report is written as a JSON document and read back, and a search that failed becomes a code with
 * a message. The writer and the reader share their member names, so a change to one needs the same
 * change in the other. Taxpayers are left to the report's entity list, which adds its own lines
 * and loads itself from the "entities" member.
 */
#include "VatRegisterActionReply.h"

#include "ActionReplies.h"
#include "JsonUtils.h"
#include "JsonValues.h"
#include "LanguageTexts.h"
#include "StoredValues.h"

using namespace Qt::StringLiterals;

namespace Vatregisterclient {

namespace {

// The language's text with the argument in place of "%s"; the built-in Polish one when the
// language has none.
QString WithFallback(QString text, const char16_t* fallback, const QString& argument = {})
{
    if (text.isEmpty())
        text = QString::fromUtf16(fallback);
    // A language text without the placeholder stays as it is, and the argument then does not show.
    text.replace(u"%s"_s, argument);
    return text;
}

} // namespace

bool ParseVatRegisterActionReply(const QByteArray& text, TVatRegisterActionReply& reply)
{
    return ParseActionReply(text, kVatRegisterActionReplyRoot, reply.Code, reply.Message,
                            reply.Content);
}

QByteArrayList VatRegisterReportContent(const TVatRegisterReport& report)
{
    // The pairs bring their own commas, while "entities" ends open because the list's first line
    // is the "[" of its value.
    QByteArrayList lines{
        "{",
        JsonIntegerPair("searchValue", report.SearchValueType) + ',',
        JsonStringPair("nip", report.Nip) + ',',
        JsonStringPair("regon", report.Regon) + ',',
        JsonStringPair("bankAccount", report.BankAccount) + ',',
        JsonDatePair("reportingDate", report.ReportingDate) + ',',
        JsonDateTimePair("requestDateTime", report.RequestDateTime) + ',',
        JsonStringPair("requestId", report.RequestId) + ',',
        "\"entities\": ",
    };
    report.Entities.SaveToJson(lines);
    lines.append("}");
    return lines;
}

bool ReadVatRegisterReportContent(const QByteArray& content, TVatRegisterReport& report)
{
    json_error_t error;
    const JsonHandle root(json_loadb(content.constData(), std::size_t(content.size()), 0, &error));
    // Both checks come before the first assignment, so a false answer leaves the report as it was.
    if (!root || !json_is_object(root.get()))
        return false;
    const json_t* entities = json_object_get(root.get(), "entities");
    if (!entities)
        return false;
    report.SearchValueType = std::int32_t(JsonGetInteger(root.get(), "searchValue"));
    report.Nip = JsonGetString(root.get(), "nip");
    report.Regon = JsonGetString(root.get(), "regon");
    report.BankAccount = JsonGetString(root.get(), "bankAccount");
    report.ReportingDate = DBTextToDate(JsonGetString(root.get(), "reportingDate"));
    report.RequestDateTime = DBTextToDateTime(JsonGetString(root.get(), "requestDateTime"));
    report.RequestId = JsonGetString(root.get(), "requestId");
    // Passing false replaces taxpayers the report already held instead of adding to them.
    report.Entities.LoadFromJson(entities, false);
    return true;
}

std::pair<std::uint32_t, QString> VatRegisterClientError(const TVatRegisterClient& client)
{
    const LanguageTexts& texts = CurrentLanguageTexts();
    if (client.ParseFault)
        return {3, WithFallback(texts.Text(u"VATREGISTERCLIENT", u"VATREGERROR_PARSE_FAULT"),
                                u"Błąd parsowania odpowiedzi z usługi. %s", client.ParseFaultText)};
    if (client.ServiceFault)
        return {2, WithFallback(texts.Text(u"VATREGISTERCLIENT", u"VATREGERROR_SERVICE_FAULT"),
                                u"Błąd usługi. %s", client.ServiceFaultMessage)};
    // Reached when neither fault flag is set, for instance after a 200 answer whose "subject" is
    // null.
    return {4, WithFallback(texts.Text(u"VATREGISTERCLIENT", u"VATREGERROR_NOT_FOUND"),
                            u"Nie znaleziono obiektu o zadanych parametrach.")};
}

} // namespace Vatregisterclient
