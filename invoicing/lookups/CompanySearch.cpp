// The register search of TRegonClient: the SOAP envelope of "DaneSzukajPodmioty", the reading of
// its result and the address composed from it.
#include "RegonClient.h"

#include "StringList.h"
#include "StringUtils.h"
#include "TextcodecCore.h"
#include "XML.h"
#include "XmlHelpers.h"

using namespace Qt::StringLiterals;

namespace Regonclient {

namespace {

QString Kept(const QString& text, bool (*keep)(QChar))
{
    QString out;
    for (const QChar c : text)
        if (keep(c))
            out.append(c);
    return out;
}

bool IsAsciiDigit(QChar c)
{
    // Compared with the ASCII range because QChar::isDigit also accepts the digits of other
    // scripts.
    return c >= u'0' && c <= u'9';
}

bool IsAsciiLetterOrDigit(QChar c)
{
    return IsAsciiDigit(c) || (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

QByteArray XmlEscaped(const QString& text)
{
    // The view only borrows the characters of text, which has to stay alive until the converted
    // copy is made.
    const QStringView view(text);
    return QString::fromStdU16String(textcodec::FilterEntitiesIn(std::u16string_view(
                                         view.utf16(), std::size_t(view.size()))))
        .toUtf8();
}

QString EntitiesDecoded(const QString& text)
{
    const QStringView view(text);
    return QString::fromStdU16String(
        textcodec::FilterEntitiesOut(std::u16string_view(view.utf16(), std::size_t(view.size()))));
}

// Gives the register session back when the search ends, however it ends. Closing is a courtesy
// to the look-up service: its failure changes neither the result nor the code of the search.
class SessionCloser
{
public:
    explicit SessionCloser(TRegonClient& client) : FClient(client) {}
    ~SessionCloser()
    {
        // Read before closing, since CloseSession may set a code of its own and callers read the
        // code after FindCompany has ended.
        const int code = FClient.LastErrorCode();
        // A destructor may run while another exception is on its way, and one that lets a second
        // escape ends the program.
        try {
            FClient.CloseSession();
        } catch (...) {
        }
        FClient.SetLastErrorCode(code);
    }
    // A copy would close the same session a second time.
    SessionCloser(const SessionCloser&) = delete;
    SessionCloser& operator=(const SessionCloser&) = delete;

private:
    TRegonClient& FClient;
};

} // namespace

// Separators are dropped and the order kept: "123-456-78-19" becomes "1234567819". The NIP also
// keeps letters, so "PL 123-456" becomes "PL123456", while Regon and Krs are reduced to digits.
void NormalizeCompanyIds(TCompanyInfo& info)
{
    info.Regon = Kept(info.Regon, IsAsciiDigit);
    info.Krs = Kept(info.Krs, IsAsciiDigit);
    info.Nip = Kept(info.Nip, IsAsciiLetterOrDigit);
}

// The lines come without terminators, which FindCompany adds. The identifiers are escaped but not
// normalized here, so NormalizeCompanyIds has to run before. A kind that matches no parameter
// leaves the parameter element empty.
QByteArrayList CompanySearchEnvelope(std::int32_t kind, const TCompanyInfo& info,
                                     const QString& nativeServer)
{
    QByteArrayList lines{
        "<soap:Envelope xmlns:soap=\"http://www.w3.org/2003/05/soap-envelope\"",
        "xmlns:ns=\"http://CIS/BIR/PUBL/2014/07\"",
        "xmlns:dat=\"http://CIS/BIR/PUBL/2014/07/DataContract\">",
        "\t<soap:Header xmlns:wsa=\"http://www.w3.org/2005/08/addressing\">",
        "\t\t<wsa:To>" + XmlEscaped(nativeServer) + "</wsa:To>",
        "\t\t<wsa:Action>http://CIS/BIR/PUBL/2014/07/IUslugaBIRzewnPubl/DaneSzukajPodmioty"
        "</wsa:Action>",
        "\t</soap:Header>",
        "\t<soap:Body>",
        "\t\t<ns:DaneSzukajPodmioty>",
        "\t\t\t<ns:pParametryWyszukiwania>",
    };
    struct Parameter
    {
        std::int32_t Kind;
        const char* Element;
        QString TCompanyInfo::*Value;
    };
    static constexpr Parameter kParameters[] = {
        {cskNip, "Nip", &TCompanyInfo::Nip},
        {cskRegon, "Regon", &TCompanyInfo::Regon},
        {cskKrs, "Krs", &TCompanyInfo::Krs},
    };
    // Only the identifier of the requested kind is sent; the others in info are ignored even when
    // filled.
    for (const Parameter& parameter : kParameters)
        if (parameter.Kind == kind)
            lines.append(QByteArray("\t\t\t\t<dat:") + parameter.Element + '>' +
                         XmlEscaped(info.*(parameter.Value)) + "</dat:" + parameter.Element + '>');
    lines.append({"\t\t\t</ns:pParametryWyszukiwania>", "\t\t</ns:DaneSzukajPodmioty>",
                  "\t</soap:Body>", "</soap:Envelope>"});
    return lines;
}

// Street "Polna", building 5, flat 2 and code 00-001 with "Warszawa" as both localities give
// "Polna 5/2" and, after a line break, "00-001 Warszawa". A flat number is written only after a
// building number.
QString CompanyAddress(const TCompanyFields& f)
{
    QString line;
    if (!f.Street.isEmpty()) {
        line = f.Street;
        if (!f.Building.isEmpty()) {
            line += u' ' + f.Building;
            if (!f.Flat.isEmpty())
                line += u'/' + f.Flat;
        }
    }
    // With a street, the locality is added only if it differs from that of the post office.
    // Without one it is always written, since it then carries the building number, as in "Lipki
    // 7".
    if (!f.Locality.isEmpty() && (f.Locality != f.PostLocality || line.isEmpty())) {
        if (!line.isEmpty()) {
            line += u", "_s + f.Locality;
        } else {
            line = f.Locality;
            if (!f.Building.isEmpty()) {
                line += u' ' + f.Building;
                if (!f.Flat.isEmpty())
                    line += u'/' + f.Flat;
            }
        }
    }
    if (!f.PostalCode.isEmpty() || !f.PostLocality.isEmpty()) {
        line += u"\r\n"_s;
        // The blank is needed only between two parts. If one is empty, the plain concatenation
        // below yields the other alone.
        if (!f.PostalCode.isEmpty() && !f.PostLocality.isEmpty())
            line += f.PostalCode + u' ' + f.PostLocality;
        else
            line += f.PostalCode + f.PostLocality;
    }
    return line;
}

// On false info is left as it was, because its fields are assigned only after every check has
// passed.
bool ReadCompanySearchReply(const QByteArray& reply, TCompanyInfo& info)
{
    TStringList groups;
    // Group 0 is the whole match and group 1 the text between the tags, hence at least two groups.
    if (!RegExMatch(u"<DaneSzukajPodmiotyResult>(.*)</DaneSzukajPodmiotyResult>"_s,
                    QString::fromUtf8(reply), &groups) ||
        groups.Count() < 2)
        return false;
    // The result is a document of its own, sent with its markup escaped.
    const QByteArray result = EntitiesDecoded(groups.Strings(1)).toUtf8();
    XML document;
    // The root element may be used only after both checks have passed.
    if (!document.Parse(std::string_view(result.constData(), std::size_t(result.size()))).Ok() ||
        !document.IntegrityTest())
        return false;

    TCompanyFields fields;
    const XMLElement* dane = nullptr;
    for (const auto& child : document.GetRootElement()->GetChildren())
        if (XmlElementName(*child) == "dane") {
            // The first "dane" element decides; further ones are not read.
            dane = child.get();
            break;
        }
    if (dane) {
        static const std::pair<const char*, QString TCompanyFields::*> kElements[] = {
            {"Nazwa", &TCompanyFields::Name},
            {"Regon", &TCompanyFields::Regon},
            {"Nip", &TCompanyFields::Nip},
            {"Ulica", &TCompanyFields::Street},
            {"NrNieruchomosci", &TCompanyFields::Building},
            {"NrLokalu", &TCompanyFields::Flat},
            {"Miejscowosc", &TCompanyFields::Locality},
            {"MiejscowoscPoczty", &TCompanyFields::PostLocality},
            {"KodPocztowy", &TCompanyFields::PostalCode},
        };
        for (const auto& child : dane->GetChildren()) {
            const QByteArray name = XmlElementName(*child);
            // The mere presence of this element turns the reply into "nothing found", whatever its
            // text says.
            if (name == "ErrorCode")
                fields.ErrorCode = true;
            for (const auto& [element, field] : kElements)
                if (name == element)
                    fields.*field = QString::fromUtf8(XmlContentText(*child, 0));
        }
    }
    // One of name, Regon or Nip is enough to count as a found company; an address alone is not.
    if (fields.ErrorCode ||
        (fields.Name.isEmpty() && fields.Regon.isEmpty() && fields.Nip.isEmpty()))
        return false;
    // Krs keeps the value of the request, as the reply is not read for it.
    info.Nip = fields.Nip;
    info.Regon = fields.Regon;
    info.Name = fields.Name;
    info.Address = CompanyAddress(fields);
    return true;
}

bool TRegonClient::FindCompany(std::int32_t kind, TCompanyInfo& info)
{
    // Opened before the closer exists, so an exception from here does not lead to closing a
    // session that was never opened.
    OpenSession();
    const SessionCloser closer(*this);
    NormalizeCompanyIds(info);
    QByteArray envelope;
    for (const QByteArray& line : CompanySearchEnvelope(kind, info, NativeServer))
        envelope += line + "\r\n";
    // The reply is posted and read before the closer's destructor runs, so the session stays open
    // for the whole exchange.
    return ReadCompanySearchReply(PostToRegister(envelope), info);
}

} // namespace Regonclient
