/*
 * Writes a finished VIES check as a small XML document and reads such a document back into a
 * report. One table names the elements, their order and the report fields behind them, and both
 * directions walk it, so a new text or flag element needs one new row. The reader collects the
 * names it has met and decides at the end whether the report is complete.
 */
#include "ViesActionReply.h"

#include "ActionReplies.h"
#include "StoredValues.h"
#include "TextcodecCore.h"
#include "XML.h"
#include "XmlHelpers.h"

#include <QSet>

#include <string>

using namespace Qt::StringLiterals;

namespace Viesclient {

namespace {

// How an element's value is converted to and from text; a new kind needs a case in both the
// writer's and the reader's switch.
enum class Kind
{
    Text,
    Flag,
    Date,
    Base64
};

// The report's elements in document order, with the field each fills.
struct ReportElement
{
    const char* Name;
    Kind Type;
    QString TViesReport::*Text;
    bool TViesReport::*Flag;
};

// A Text or Base64 row must fill the first member pointer and a Flag row the second, as they are
// used without a null check. The Date row has neither: both switches go straight to RequestDate,
// so a second date would need more than a row.
constexpr ReportElement kElements[] = {
    {"approxmode", Kind::Flag, nullptr, &TViesReport::ApproxMode},
    {"countrycode", Kind::Text, &TViesReport::CountryCode, nullptr},
    {"vatnumber", Kind::Text, &TViesReport::VatNumber, nullptr},
    {"requestercountrycode", Kind::Text, &TViesReport::RequesterCountryCode, nullptr},
    {"requestervatnumber", Kind::Text, &TViesReport::RequesterVatNumber, nullptr},
    {"requestdate", Kind::Date, nullptr, nullptr},
    {"valid", Kind::Flag, nullptr, &TViesReport::Valid},
    {"name", Kind::Text, &TViesReport::Name, nullptr},
    {"address", Kind::Text, &TViesReport::Address, nullptr},
    {"tradername", Kind::Text, &TViesReport::TraderName, nullptr},
    {"tradercompanytype", Kind::Text, &TViesReport::TraderCompanyType, nullptr},
    {"traderaddress", Kind::Text, &TViesReport::TraderAddress, nullptr},
    {"traderstreet", Kind::Text, &TViesReport::TraderStreet, nullptr},
    {"traderpostcode", Kind::Text, &TViesReport::TraderPostcode, nullptr},
    {"tradercity", Kind::Text, &TViesReport::TraderCity, nullptr},
    {"requestidentifier", Kind::Text, &TViesReport::RequestIdentifier, nullptr},
    {"unparsedresponse", Kind::Base64, &TViesReport::UnparsedResponse, nullptr},
};

QByteArray Base64(const QByteArray& bytes)
{
    const std::string encoded = textcodec::Base64Encode(bytes.toStdString());
    return QByteArray(encoded.data(), qsizetype(encoded.size()));
}

} // namespace

bool ParseViesActionReply(const QByteArray& text, TViesActionReply& reply)
{
    return ParseActionReply(text, kViesActionReplyRoot, reply.Code, reply.Message, reply.Content);
}

QByteArrayList ViesReportContent(const TViesClient& client)
{
    TViesReport report;
    client.GetResult(report);
    QByteArrayList lines{"<viesreport>"};
    for (const ReportElement& element : kElements) {
        QByteArray value;
        switch (element.Type) {
        case Kind::Text:
            // Names and addresses may hold characters such as "&" or "<", which would break the
            // document unescaped.
            value = XmlCharacterData(report.*(element.Text));
            break;
        case Kind::Flag:
            value = report.*(element.Flag) ? "1" : "0";
            break;
        case Kind::Date:
            value = DateTimeToDBText(report.RequestDate);
            break;
        case Kind::Base64:
            // Encodes the bytes the client received and not the report's decoded text, so they
            // pass through unchanged. Base64 also keeps the reply's own markup from being read as
            // part of this document.
            value = Base64(client.Reply.join("\r\n"));
            break;
        }
        lines.append('<' + QByteArray(element.Name) + '>' + value + "</" + element.Name + '>');
    }
    lines.append("</viesreport>");
    return lines;
}

bool ReadViesReportContent(const QByteArray& content, TViesReport& report)
{
    XML document;
    if (!document.Parse(std::string_view(content.constData(), std::size_t(content.size()))).Ok())
        return false;
    const XMLElement* root = document.GetRootElement();
    if (!root || root->GetElementName() != "viesreport")
        return false;
    QSet<QByteArray> found;
    // The order of the children does not matter and unknown names are passed over. If a name
    // occurs twice, the later value wins.
    for (const auto& child : root->GetChildren()) {
        const std::string& name = child->GetElementName();
        for (const ReportElement& element : kElements) {
            if (name != element.Name)
                continue;
            const QByteArray value = XmlContentText(*child, 0);
            // Records that the element was there, even when it is empty or its value turns out
            // unreadable.
            found.insert(element.Name);
            switch (element.Type) {
            case Kind::Text:
                report.*(element.Text) = QString::fromUtf8(value);
                break;
            case Kind::Flag:
                // Exactly "1" means true; any other text, "true" included, gives false.
                report.*(element.Flag) = value == "1";
                break;
            case Kind::Date:
                report.RequestDate = DBTextToDateTime(QString::fromUtf8(value));
                break;
            case Kind::Base64: {
                const auto decoded = textcodec::Base64Decode(
                    std::string_view(value.constData(), std::size_t(value.size())));
                // Content that is not Base64 leaves an empty text and does not fail the report,
                // because the field is not among the required ones.
                report.UnparsedResponse =
                    decoded ? QString::fromUtf8(decoded->data(), qsizetype(decoded->size()))
                            : QString();
                break;
            }
            }
        }
    }
    // Presence is what counts here, not content. The fields are already filled by now, so after a
    // false answer the report may hold part of the document.
    for (const char* required : {"approxmode", "countrycode", "requestdate", "valid"})
        if (!found.contains(required))
            return false;
    // Either of the two VAT numbers is enough.
    if (!found.contains("vatnumber") && !found.contains("requestervatnumber"))
        return false;
    // The identifier is demanded when the approximate mode is set: a document with approxmode 0
    // passes without it, one with approxmode 1 does not.
    return !report.ApproxMode || found.contains("requestidentifier");
}

} // namespace Viesclient
