/*
 * Asks the white list about one value or a comma-separated list of them and fills the report with
 * the taxpayers found. Search picks the path from the report's kind, Get performs the exchange and
 * sorts the outcome into parse fault, service fault or parsed JSON, and Search then reads the part
 * of the answer that suits the question. The outcome fields belong to the client object and are
 * overwritten by the next exchange, so a caller must read them before searching again.
 */
#include "VatRegisterClient.h"

#include "Codepage.h"
#include "HttpsTransport.h"
#include "IntegerText.h"
#include "JsonUtils.h"
#include "RegistrySettings.h"
#include "StoredValues.h"
#include "TextcodecCore.h"

using namespace Qt::StringLiterals;

namespace Vatregisterclient {

namespace {

// The two address paths of one search kind and the report field that holds the value asked for.
struct SearchPath
{
    const char* Single;
    const char* List;
    QString TVatRegisterReport::*Value;
};

// The order is the contract: kind 1 is entry 0, kind 2 entry 1 and kind 3 entry 2, as PathOf
// subtracts one.
constexpr SearchPath kSearchPaths[] = {
    {"/api/search/nip/", "/api/search/nips/", &TVatRegisterReport::Nip},
    {"/api/search/regon/", "/api/search/regons/", &TVatRegisterReport::Regon},
    {"/api/search/bank-account/", "/api/search/bank-accounts/", &TVatRegisterReport::BankAccount},
};

const SearchPath* PathOf(std::int32_t kind)
{
    return kind >= 1 && kind <= 3 ? &kSearchPaths[kind - 1] : nullptr;
}

// Answers null for null or a non-object, so lookups can be chained without a check between them.
// The result is a borrowed reference that lives as long as the root.
const json_t* Member(const json_t* object, const char* name)
{
    return json_is_object(object) ? json_object_get(object, name) : nullptr;
}

bool IsTrimmable(QChar c)
{
    return c.unicode() <= 0x20;
}

int Field(QStringView text, int from, int length)
{
    try {
        return TextToInt(text.mid(from, length));
    } catch (const Exception&) {
        // -1 is a value no date or time part can have, so a piece that is not a number ends as an
        // invalid date or time instead of an exception.
        return -1;
    }
}

} // namespace

QString VatRegisterSearchAddress(const TVatRegisterReport& report)
{
    const SearchPath* path = PathOf(report.SearchValueType);
    if (!path)
        return {};
    const QString& value = report.*(path->Value);
    // A comma anywhere selects the plural path. Search applies the same test to decide how to read
    // the answer, so the two must stay alike.
    const bool list = value.contains(u',');
    const std::string encoded = textcodec::EncodeHttpPost(UnicodeToCp1250(value).toStdString());
    return GetRegistrySettings().VatRegisterBaseUrl +
           QString::fromLatin1(list ? path->List : path->Single) +
           QString::fromLatin1(encoded.data(), qsizetype(encoded.size())) + u"?date="_s +
           QString::fromLatin1(DateToDBText(report.ReportingDate));
}

void TVatRegisterClient::Get(const QString& address, json_t*& root, TVatRegisterReport& report)
{
    HttpRequest request;
    request.Url = address;
    const RegistryReply reply = RegistryExchange(request);
    // From here the results of the previous exchange are replaced, the flags included; this stands
    // after the exchange so that a throw changes nothing.
    Reply = reply.Body;
    ResponseCode = reply.StatusCode;
    ParseFault = false;
    ServiceFault = false;
    ParseFaultText.clear();
    ServiceFaultCode.clear();
    ServiceFaultMessage.clear();
    if (reply.TooLarge) {
        ParseFault = true;
        ParseFaultText = u"The reply is larger than %1 bytes."_s.arg(kMaxRegistryReplySize);
        root = nullptr;
        return;
    }
    // No fault is flagged for an empty body. The root keeps the caller's null, so Search finds no
    // "result" and answers false.
    if (Reply.isEmpty())
        return;
    json_error_t error;
    root = json_loadb(Reply.constData(), std::size_t(Reply.size()), 0, &error);
    if (!root) {
        ParseFault = true;
        ParseFaultText = JsonErrorText(error);
        return;
    }
    if (ResponseCode == 200) {
        if (const json_t* result = Member(root, "result")) {
            report.RequestDateTime = ParseRequestDateTime(JsonGetString(result, "requestDateTime"));
            report.RequestId = JsonGetString(result, "requestId");
        }
        return;
    }
    // A JSON body with a status other than 200 is the service's own error report, with its code
    // and message at the top level.
    ServiceFault = true;
    ServiceFaultCode = JsonGetString(root, "code");
    ServiceFaultMessage = JsonGetString(root, "message");
}

TDateTime TVatRegisterClient::ParseRequestDateTime(const QString& text)
{
    QStringView trimmed(text);
    while (!trimmed.isEmpty() && IsTrimmable(trimmed.front()))
        trimmed = trimmed.mid(1);
    while (!trimmed.isEmpty() && IsTrimmable(trimmed.back()))
        trimmed.chop(1);
    // "05-03-2024 14:07:09" has 19 characters: day at 0, month at 3, year at 6, hour at 11, minute
    // at 14, second at 17. The separators are not looked at.
    if (trimmed.size() < 19)
        return 0;
    TDateTime day = 0;
    if (!TryEncodeDate(Field(trimmed, 6, 4), Field(trimmed, 3, 2), Field(trimmed, 0, 2), day))
        return 0;
    TDateTime time = 0;
    if (!TryEncodeTime(Field(trimmed, 11, 2), Field(trimmed, 14, 2), Field(trimmed, 17, 2), 0,
                       time))
        return day;
    return day + time;
}

bool TVatRegisterClient::Search(TVatRegisterReport& report)
{
    const SearchPath* path = PathOf(report.SearchValueType);
    if (!path) {
        // No request for a kind the service has no path for; the caller hears of a fault.
        ResponseCode = 0;
        // Everything an earlier search left is cleared, so the fault reported here is not mixed
        // with an old reply.
        Reply.clear();
        ParseFault = false;
        ParseFaultText.clear();
        ServiceFault = true;
        ServiceFaultCode.clear();
        ServiceFaultMessage = u"Unknown search kind %1."_s.arg(report.SearchValueType);
        return false;
    }
    const bool list = (report.*(path->Value)).contains(u',');
    // Must start as null, because Get leaves it alone when the body is empty.
    json_t* rawRoot = nullptr;
    JsonHandle root;
    try {
        Get(VatRegisterSearchAddress(report), rawRoot, report);
    } catch (...) {
        // The handle does not own the root yet, so a throw from Get would otherwise leak a root it
        // had already set; jansson ignores a null here.
        json_decref(rawRoot);
        throw;
    }
    // The handle owns the tree from here on, and the pointers taken below are valid until it goes
    // out of scope.
    root.reset(rawRoot);
    const json_t* result = Member(root.get(), "result");
    if (ResponseCode != 200 || !result)
        return false;
    if (list) {
        const json_t* entries = Member(result, "entries");
        if (!json_is_array(entries))
            return false;
        for (std::size_t i = 0; i < json_array_size(entries); ++i) {
            const json_t* subjects = Member(json_array_get(entries, i), "subjects");
            if (!subjects)
                return false;
            // Appending gathers the taxpayers of all entries in one list: entries with 1 and 2
            // subjects add 3.
            report.Entities.LoadFromJson(subjects, true);
        }
        return report.Entities.GetCount() > 0;
    }
    // An answer about a bank account holds an array, "subjects", whereas one about a single NIP or
    // REGON holds one object, "subject".
    if (report.SearchValueType == 3) {
        const json_t* subjects = Member(result, "subjects");
        if (!subjects)
            return false;
        report.Entities.LoadFromJson(subjects, false);
        return report.Entities.GetCount() > 0;
    }
    const json_t* subject = Member(result, "subject");
    // A JSON null is a real jansson value and not a null pointer, so it needs its own test.
    if (!subject || json_is_null(subject))
        return false;
    report.Entities.Clear();
    report.Entities.AddNew()->LoadFromJson(subject);
    return true;
}

} // namespace Vatregisterclient
