/*
 * Turns look-up results into reply content, held as lists of UTF-8 lines. The two XML documents
 * open with the declaration and put one element on a line, while the exchange-rate content is bare
 * values told apart by their position. Free text goes through the escaper before it is wrapped in
 * an element.
 */
#include "LookupDocuments.h"

#include "StoredValues.h"
#include "TextcodecCore.h"

using namespace Qt::StringLiterals;

namespace {

const QByteArray kDeclaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";

// The value goes in as it stands, so free text has to be escaped beforehand. Base64 can skip that
// step, as its alphabet has no character that XML reserves.
QByteArray Element(const char* name, const QByteArray& value)
{
    return '<' + QByteArray(name) + '>' + value + "</" + name + '>';
}

} // namespace

QByteArray XmlTextKeepingLineBreaks(const QString& text)
{
    QString out;
    out.reserve(text.size());
    // The loop sees UTF-16 units; both halves of a surrogate pair lie above 0x20, pass through and
    // are joined again by toUtf8.
    for (const QChar c : text) {
        if (c == u'&')
            out += u"&amp;"_s;
        else if (c == u'<')
            out += u"&lt;"_s;
        else if (c == u'>')
            out += u"&gt;"_s;
        // Control characters other than TAB, LF and CR cannot stand in XML at all.
        else if (c.unicode() >= 0x20 || c == u'\t' || c == u'\n' || c == u'\r')
            out += c;
    }
    return out.toUtf8();
}

QByteArrayList CompanyInfoContent(const Regonclient::TCompanyInfo& info)
{
    return {kDeclaration,
            "<companyinfo>",
            Element("name", XmlTextKeepingLineBreaks(info.Name)),
            Element("address", XmlTextKeepingLineBreaks(info.Address)),
            Element("nip", XmlTextKeepingLineBreaks(info.Nip)),
            Element("regon", XmlTextKeepingLineBreaks(info.Regon)),
            Element("krs", XmlTextKeepingLineBreaks(info.Krs)),
            "</companyinfo>"};
}

QByteArrayList AgreementContent(const QString& title, const QString& notice,
                                const QString& acceptance, const QStringList& content)
{
    const QByteArray text = content.join(u"\r\n"_s).toUtf8();
    const std::string encoded =
        textcodec::Base64Encode(std::string_view(text.constData(), std::size_t(text.size())));
    return {kDeclaration,
            "<agreement>",
            Element("title", XmlTextKeepingLineBreaks(title)),
            Element("notice", XmlTextKeepingLineBreaks(notice)),
            Element("acceptance", XmlTextKeepingLineBreaks(acceptance)),
            Element("content", QByteArray::fromStdString(encoded)),
            "</agreement>"};
}

QByteArrayList CurrencyRateContent(const Nbpclient::TNbpCurr& currency)
{
    // Without a table letter the second line is empty but still present, so the date stays third;
    // converting 0 itself would put a NUL character there.
    return {currency.Code.toUtf8(),
            currency.Table ? QString(QChar(currency.Table)).toUtf8() : QByteArray(),
            DateToDBText(currency.EffectiveDate), FloatToDBText(currency.Mid, 8),
            currency.No.toUtf8()};
}
