/*
 * Turns the bytes of a published rate table into an NbpTable, or throws ENbpTableError at the
 * first thing that does not fit. ParseNbpTable parses the XML under limits, then takes each value
 * through Field, which finds and trims the text, and through a strict converter for its kind.
 * Numbers and dates must use up their whole text. The result is built in a local table, so a
 * caller never sees a half-read one.
 */
#include "NbpTable.h"

#include "Codepage.h"
#include "XML.h"

#include <QDate>
#include <QStringDecoder>

#include <charconv>
#include <cmath>
#include <string_view>

using namespace Qt::StringLiterals;

namespace {

// A file with exactly 1000 items passes; the 1001st is refused.
constexpr std::size_t kMaxRates = 1000;

// Being noreturn, it lets the helpers below go on after a failed check without a return of their
// own.
[[noreturn]] void Fail(const QString& what)
{
    throw ENbpTableError(u"Nieprawidłowa tabela kursów NBP: %1."_s.arg(what));
}

// Required asks only that the element exists. One that is present but blank gives an empty view,
// which the number, date and code checks then refuse.
std::string_view Field(const XMLElement& parent, std::string_view name, bool required = true)
{
    const XMLElement* element = parent.FindElement(name);
    if (!element) {
        if (required)
            Fail(u"brak elementu %1"_s.arg(
                QString::fromLatin1(name.data(), qsizetype(name.size()))));
        return {};
    }
    std::string_view text = element->GetContentText(0);
    // The cast matters: where char is signed, letters above 0x7F such as 0xEA would be negative,
    // compare below a space and be trimmed away.
    while (!text.empty() && std::uint8_t(text.front()) <= ' ')
        text.remove_prefix(1);
    while (!text.empty() && std::uint8_t(text.back()) <= ' ')
        text.remove_suffix(1);
    return text;
}

// The names are in the file's own encoding (ISO-8859-2 in the bank's files).
QString Decode(std::string_view text, const std::string& encoding)
{
    // An encoding name Qt does not know falls back to DecodeText instead of failing the table.
    QStringDecoder decoder(encoding.c_str());
    if (!decoder.isValid())
        return DecodeText(QByteArrayView(text.data(), qsizetype(text.size())));
    return decoder.decode(QByteArrayView(text.data(), qsizetype(text.size())));
}

// Zero is refused because callers divide the rate by this value. A sign, trailing text or a number
// beyond 32 bits fails as well.
std::uint32_t ParseDenominator(std::string_view text)
{
    std::uint32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value == 0)
        Fail(u"przelicznik"_s);
    return value;
}

double ParseRate(std::string_view text)
{
    // from_chars accepts only a point, whatever the locale, so "3,9563" is read as "3.9563".
    std::string copy(text);
    for (char& c : copy)
        if (c == ',')
            c = '.';
    double value = 0;
    const auto [end, error] = std::from_chars(copy.data(), copy.data() + copy.size(), value);
    // An empty text or a rest such as the x in "3,95x" fails here, as do zero and negative rates.
    if (error != std::errc() || end != copy.data() + copy.size() || !std::isfinite(value) ||
        value <= 0)
        Fail(u"kurs średni"_s);
    return value;
}

// Accepts only the ten characters of yyyy-mm-dd and gives whole days since 1899-12-30, so
// 1900-01-01 is 2.
double ParseDate(std::string_view text)
{
    int parts[3] = {};
    if (text.size() != 10 || text[4] != '-' || text[7] != '-')
        Fail(u"data publikacji"_s);
    const std::string_view pieces[3] = {text.substr(0, 4), text.substr(5, 2), text.substr(8, 2)};
    for (int i = 0; i < 3; ++i) {
        const auto [end, error] =
            std::from_chars(pieces[i].data(), pieces[i].data() + pieces[i].size(), parts[i]);
        if (error != std::errc() || end != pieces[i].data() + pieces[i].size())
            Fail(u"data publikacji"_s);
    }
    const QDate date(parts[0], parts[1], parts[2]);
    // The digits may be well formed and still name no day, as in 2024-02-30.
    if (!date.isValid())
        Fail(u"data publikacji"_s);
    return double(QDate(1899, 12, 30).daysTo(date));
}

} // namespace

NbpTable ParseNbpTable(const QByteArray& bytes)
{
    XMLLimits limits;
    limits.MaxSize = std::size_t(4) << 20;
    limits.MaxDepth = 16;
    XML xml;
    const XMLParseStatus& status =
        xml.Parse(std::string_view(bytes.constData(), bytes.size()), limits);
    if (!status.Ok())
        Fail(status.Message());
    const XMLElement* root = xml.GetRootElement();
    if (!root || root->GetElementName() != "tabela_kursow")
        Fail(u"brak elementu tabela_kursow"_s);
    const std::string& encoding = xml.GetHeader().GetEncoding();
    NbpTable table;
    table.Number = Decode(Field(*root, "numer_tabeli"), encoding);
    table.Date = ParseDate(Field(*root, "data_publikacji"));
    for (const auto& child : root->GetChildren()) {
        // Other children, such as the table number and the date, are passed over.
        if (child->GetElementName() != "pozycja")
            continue;
        if (table.Rates.size() >= kMaxRates)
            Fail(u"zbyt wiele pozycji"_s);
        NbpRate rate;
        const std::string_view code = Field(*child, "kod_waluty");
        if (code.size() != 3)
            Fail(u"kod waluty"_s);
        // After this check the code is plain ASCII, so fromLatin1 below converts it exactly.
        for (char c : code)
            if (!(c >= 'A' && c <= 'Z'))
                Fail(u"kod waluty"_s);
        rate.Code = QString::fromLatin1(code.data(), qsizetype(code.size()));
        rate.Name = Decode(Field(*child, "nazwa_waluty", false), encoding);
        rate.Country = Decode(Field(*child, "nazwa_kraju", false), encoding);
        rate.Denominator = ParseDenominator(Field(*child, "przelicznik"));
        rate.Rate = ParseRate(Field(*child, "kurs_sredni"));
        table.Rates.push_back(std::move(rate));
    }
    return table;
}
