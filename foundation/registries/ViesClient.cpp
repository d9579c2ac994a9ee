/*
 * Asks the VIES service whether a VAT number is valid and keeps the answer in the client's own
 * fields. Execute posts a SOAP envelope and then parses the stored reply; ParseReply can also be
 * given the lines of an earlier reply and then needs no request. ApproxMode selects the operation
 * on the way out and the response element on the way back, so it must not change between the two.
 * Failures leave as one of three exceptions: connection, SOAP fault or parse fault. GetResult
 * copies the fields into a report once a check has gone through.
 */
#include "ViesClient.h"

#include "ActionReplies.h"
#include "DateUtils.h"
#include "HttpsTransport.h"
#include "RegistrySettings.h"
#include "StoredValues.h"
#include "StringList.h"
#include "StringUtils.h"
#include "TextcodecCore.h"

#include <optional>
#include <span>

using namespace Qt::StringLiterals;

namespace Viesclient {

namespace {

// Greece is listed under EL, not its ISO code GR, and XI stands for Northern Ireland.
constexpr const char16_t* kViesCountryCodes[] = {
    u"AT", u"BE", u"BG", u"CY", u"CZ", u"DE", u"DK", u"EE", u"EL", u"ES",
    u"FI", u"FR", u"HR", u"HU", u"IE", u"IT", u"LT", u"LU", u"LV", u"MT",
    u"NL", u"PL", u"PT", u"RO", u"SE", u"SI", u"SK", u"XI",
};

const QString kSoapFaultText = u"VIES webservice SOAP fault"_s;

// Group 1 of the tag's pattern: from the first start tag (any prefix, any attributes) to the
// last end tag; nullopt when the tag does not match.
std::optional<QString> TagContent(const QString& tag, const QString& text)
{
    // Both %1 places receive the tag. With "valid", the text "<ns2:valid>true</ns2:valid>" yields
    // "true", whatever the prefix.
    const QString pattern =
        u"<[\\s]*[\\w]*[:]*%1.*?>(.*)<[\\s]*\\/[\\s]*[\\w]*[:]*%1[\\s]*>"_s.arg(tag);
    TStringList groups;
    if (!RegExMatch(pattern, text, &groups) || groups.Count() < 2)
        return std::nullopt;
    // Group 0 is the whole match and group 1 the content. The content may be empty, which callers
    // can tell apart from a tag that is not there.
    return groups[1];
}

} // namespace

bool IsViesCountryCode(const QString& text)
{
    const QString upper = text.toUpper();
    for (const char16_t* code : kViesCountryCodes)
        if (upper == QStringView(code))
            return true;
    return false;
}

TDateTime ViesRequestDate(const QString& text)
{
    const QString trimmed = text.trimmed();
    const QStringView zone = QStringView(trimmed).mid(10);
    // Accepts "2024-03-05", "2024-03-05Z" and "2024-03-05+01:00"; in the last one the zone is the
    // 6 characters from position 10, with the colon at its index 3. The zone is dropped, so the
    // day never shifts. The length test is needed because a shorter text also has an empty zone.
    const bool dateOnly =
        trimmed.size() >= 10 &&
        (zone.isEmpty() || zone == u"Z" ||
         (zone.size() == 6 && (zone[0] == u'+' || zone[0] == u'-') && zone[3] == u':'));
    if (dateOnly)
        return DBTextToDate(QStringView(trimmed).left(10));
    TDateTime value = 0;
    try {
        // Other texts are tried as a full ISO date and time. A refusal and an exception both end
        // in 0, so an odd date alone does not abort the parsing.
        if (TryIsoTextToDateTime(trimmed, value))
            return value;
    } catch (const Exception&) {
    }
    return 0;
}

void TViesClient::RaiseParseFault()
{
    // Has to throw and never return: ParseReply dereferences optional values right after calling
    // this for a missing one.
    throw EViesParseFault(u"VIES webservice response parse fault."_s);
}

void TViesClient::RaiseSoapFault(const QString& faultString)
{
    // A fault string "INVALID_INPUT" gives "VIES webservice SOAP fault: INVALID_INPUT"; without
    // one the sentence ends in a full stop.
    throw EViesSoapFault(faultString.isEmpty() ? kSoapFaultText + u'.'
                                               : kSoapFaultText + u": "_s + faultString);
}

void TViesClient::RaiseConnectionFault(const QString& message)
{
    throw EViesConnectionFault(message);
}

void TViesClient::Execute()
{
    // The order matters, since ParseReply without lines works on the Reply that PostRequest
    // stores.
    PostRequest();
    ParseReply();
}

QByteArray TViesClient::RequestEnvelope() const
{
    // The name is used for the opening and the closing tag, and the service answers with the same
    // name plus "Response", which ParseReply looks for.
    const QByteArray operation = ApproxMode ? "checkVatApprox" : "checkVat";
    // The country and number are escaped because they are placed between tags as text. The
    // attributes use single quotes, which spares escaping in the literals.
    QByteArray envelope = QByteArray("<s11:Envelope xmlns:s11='") + kSoap11EnvelopeNamespace +
                          "'><s11:Body><tns1:" + operation + " xmlns:tns1='" + kViesTypesNamespace +
                          "'><tns1:countryCode>" + XmlCharacterData(CountryCode) +
                          "</tns1:countryCode><tns1:vatNumber>" + XmlCharacterData(VatNumber) +
                          "</tns1:vatNumber>";
    if (ApproxMode)
        envelope += "<tns1:requesterCountryCode>" + XmlCharacterData(RequesterCountryCode) +
                    "</tns1:requesterCountryCode><tns1:requesterVatNumber>" +
                    XmlCharacterData(RequesterVatNumber) + "</tns1:requesterVatNumber>";
    return envelope + "</tns1:" + operation + "></s11:Body></s11:Envelope>";
}

void TViesClient::PostRequest()
{
    const RegistrySettings& settings = GetRegistrySettings();
    HttpRequest request;
    request.Method = "POST";
    request.Url =
        settings.ViesBaseUrl + (UseTestService ? settings.ViesTestPath : settings.ViesCheckPath);
    // SOAP 1.1 over HTTP expects the text/xml content type and a SOAPAction header on the request.
    request.Headers = {{"Content-Type", "text/xml; charset=utf-8"}, {"SOAPAction", ""}};
    request.Body = RequestEnvelope();
    RegistryReply reply;
    try {
        reply = RegistryExchange(request);
    } catch (const ENetError& e) {
        // Transport errors are turned into the client's own exception, so callers handle one
        // family of faults.
        RaiseConnectionFault(e.Message());
    }
    if (reply.TooLarge)
        RaiseParseFault();
    // The service sends its SOAP faults with status 500: such a body is read as a fault. Any
    // other status but success is a failed exchange (redirects are not followed).
    const bool success = reply.StatusCode >= 200 && reply.StatusCode < 300;
    if (!success && !TagContent(u"Fault"_s, QString::fromUtf8(reply.Body)))
        RaiseConnectionFault(HttpStatusMessage(request.Url, reply.StatusCode, reply.StatusText));
    // Reached after the checks above, so a failed exchange leaves the previous Reply in place.
    // Splitting at the line feed and cutting a trailing carriage return treats both line endings
    // alike: "a\r\nb\nc" becomes three clean lines.
    Reply = reply.Body.split('\n');
    for (QByteArray& line : Reply)
        if (line.endsWith('\r'))
            line.chop(1);
}

void TViesClient::ParseReply(const QByteArrayList* lines)
{
    if (lines) {
        Reply = *lines;
        // A reply handed in from outside tells its mode by its response element, so the client's
        // earlier setting is overwritten.
        ApproxMode = TagContent(u"checkVatApproxResponse"_s, QString::fromUtf8(Reply.join("\r\n")))
                         .has_value();
    }
    const QString text = QString::fromUtf8(Reply.join("\r\n"));
    // Kept before the fields are overwritten from the answer; the last check compares the two.
    const QString requestedCountry = CountryCode;
    const QString requestedNumber = VatNumber;

    const std::optional<QString> body =
        TagContent(ApproxMode ? u"checkVatApproxResponse"_s : u"checkVatResponse"_s, text);
    if (!body) {
        // Without the expected response element the reply is either a SOAP fault, passed on with
        // its decoded text, or something unreadable.
        const std::optional<QString> fault = TagContent(u"Fault"_s, text);
        if (!fault)
            RaiseParseFault();
        RaiseSoapFault(
            XmlReferencesDecoded(TagContent(u"faultstring"_s, *fault).value_or(QString())));
    }
    if (body->isEmpty())
        RaiseParseFault();

    // Each mark records that a required element was present; they are judged together after all
    // reading is done.
    bool hasCountry = false, hasNumber = false, hasDate = false, hasValid = false, hasId = false;
    // One optional or required text element, the field it fills and the mark it sets; a null mark
    // means the answer may lack it.
    struct Tag
    {
        const char16_t* Name;
        QString TViesClient::*Field;
        bool* Mark;
    };
    const Tag plainTags[] = {
        {u"name", &TViesClient::Name, nullptr},
        {u"address", &TViesClient::Address, nullptr},
    };
    const Tag approxTags[] = {
        {u"traderName", &TViesClient::TraderName, nullptr},
        {u"traderCompanyType", &TViesClient::TraderCompanyType, nullptr},
        {u"traderAddress", &TViesClient::TraderAddress, nullptr},
        {u"traderStreet", &TViesClient::TraderStreet, nullptr},
        {u"traderPostcode", &TViesClient::TraderPostcode, nullptr},
        {u"traderCity", &TViesClient::TraderCity, nullptr},
        {u"requestIdentifier", &TViesClient::RequestIdentifier, &hasId},
    };
    const auto read = [&body](const char16_t* tag) {
        // Looks inside the response element only. References are decoded after the cut, because
        // decoding first could turn an escaped "&lt;" into something that looks like a tag.
        std::optional<QString> value = TagContent(QString::fromUtf16(tag), *body);
        if (value)
            *value = XmlReferencesDecoded(*value);
        return value;
    };
    if (const auto value = read(u"countryCode")) {
        // A blank value keeps the one that was asked about, yet the element counts as present.
        if (!value->trimmed().isEmpty())
            CountryCode = *value;
        hasCountry = true;
    }
    if (const auto value = read(u"vatNumber")) {
        if (!value->trimmed().isEmpty())
            VatNumber = *value;
        hasNumber = true;
    }
    if (const auto value = read(u"requestDate")) {
        // A date that cannot be read becomes 0 and still counts as present.
        RequestDate = ViesRequestDate(*value);
        hasDate = true;
    }
    if (const auto value = read(u"valid")) {
        Valid = value->trimmed() == u"true"_s;
        hasValid = true;
    }
    // The spans give the two arrays, of 2 and 7 entries, one common type for the loop.
    for (const Tag& tag :
         ApproxMode ? std::span<const Tag>(approxTags) : std::span<const Tag>(plainTags))
        if (const auto value = read(tag.Name)) {
            this->*(tag.Field) = *value;
            if (tag.Mark)
                *tag.Mark = true;
        }

    // The fields have been written by now, so after this exception they may hold a partial answer
    // and should not be used as a result.
    if (!hasCountry || !hasNumber || !hasDate || !hasValid || (ApproxMode && !hasId))
        RaiseParseFault();
    // A positive answer must be about the number asked for. Case is ignored, so "pl" matches "PL",
    // and a blank value in the reply matches because the requested one was kept. A negative answer
    // is not compared.
    if (Valid && (VatNumber.toLower() != requestedNumber.toLower() ||
                  CountryCode.toLower() != requestedCountry.toLower()))
        RaiseParseFault();
}

void TViesClient::GetResult(TViesReport& report) const
{
    report.ApproxMode = ApproxMode;
    report.CountryCode = CountryCode;
    report.VatNumber = VatNumber;
    report.RequesterCountryCode = RequesterCountryCode;
    report.RequesterVatNumber = RequesterVatNumber;
    report.RequestDate = RequestDate;
    report.Valid = Valid;
    report.Name = Name;
    report.Address = Address;
    report.TraderName = TraderName;
    report.TraderCompanyType = TraderCompanyType;
    report.TraderAddress = TraderAddress;
    report.TraderStreet = TraderStreet;
    report.TraderPostcode = TraderPostcode;
    report.TraderCity = TraderCity;
    report.RequestIdentifier = RequestIdentifier;
    // Joined the same way as for parsing, so the report shows the text that was parsed; line ends
    // the service sent as a bare line feed appear as CR LF.
    report.UnparsedResponse = QString::fromUtf8(Reply.join("\r\n"));
}

} // namespace Viesclient
