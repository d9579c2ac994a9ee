/*
 * Implements the text types, which share one path: normalize whitespace, check length, pattern and
 * enumeration, then store. Values set as numbers or other kinds are turned into text first and
 * join the same path. The types differ only in the shared facet block they start with and in their
 * Normalized override.
 */
#include "XsdTextValues.h"

#include "XsdNumberText.h"

namespace {

// One shared block per maximum length: every text value of a kind points at it.
const std::shared_ptr<const XsdFacets>& TextFacets(std::int32_t maxLength)
{
    // Function statics are built once, on first use. Any maxLength other than 255 selects the
    // 65535 block.
    static const auto token = XsdFacets().Derive([](XsdFacets& f) { f.MaxLength = 255; });
    static const auto string = XsdFacets().Derive([](XsdFacets& f) { f.MaxLength = 65535; });
    return maxLength == 255 ? token : string;
}

} // namespace

QString LineBreaksAndTabsToSpaces(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'\r') {
            // Skipping the LF here makes "a\r\nb" become "a b" with one space, not two.
            if (i + 1 < text.size() && text.at(i + 1) == u'\n')
                ++i;
            out += u' ';
        } else if (c == u'\n' || c == u'\t') {
            out += u' ';
        } else {
            out += c;
        }
    }
    return out;
}

QString CollapseWhitespace(const QString& text)
{
    const QString spaced = LineBreaksAndTabsToSpaces(text);
    qsizetype begin = 0;
    qsizetype end = spaced.size();
    while (begin < end && spaced.at(begin).unicode() <= 0x20)
        ++begin;
    while (end > begin && spaced.at(end - 1).unicode() <= 0x20)
        --end;
    QString out;
    out.reserve(end - begin);
    for (qsizetype i = begin; i < end; ++i) {
        const QChar c = spaced.at(i);
        // Keeps only the first space of a run: "a", three spaces, "b" becomes "a b".
        if (c == u' ' && !out.isEmpty() && out.back() == u' ')
            continue;
        out += c;
    }
    return out;
}

XsdTextValue::XsdTextValue(TXsdAtom* owner, const std::shared_ptr<const XsdFacets>& facets)
    : TXsdValue(owner)
{
    ShareFacets(facets);
    // Stored directly, past ParseText, so a new value holds an empty text without any check or
    // report.
    Store(TMultiVar(QString()));
}

TXsdString::TXsdString(TXsdAtom* owner) : XsdTextValue(owner, TextFacets(65535))
{}

TXsdToken::TXsdToken(TXsdAtom* owner) : XsdTextValue(owner, TextFacets(255))
{}

TXsdNormalizedString::TXsdNormalizedString(TXsdAtom* owner) : TXsdString(owner)
{}

// Length is measured after normalization, so whitespace that was removed does not count, and the
// pattern and enumeration see the text as CheckLength may have cut it. Store comes last: a check
// that throws leaves the old value in place.
void XsdTextValue::ParseText(const QString& text)
{
    QString t = Normalized(text);
    CheckLength(t);
    CheckPattern(t);
    TMultiVar v;
    v.SetAsString(t);
    CheckEnumeration(v);
    Store(v);
}

QString XsdTextValue::FormatValue(const TMultiVar& value) const
{
    return value.GetAsString();
}

void XsdTextValue::CheckValue(TMultiVar value)
{
    // Numbers become XML number texts, whatever the user's number settings say.
    if (value.Kind() == 3 || value.Kind() == 6) {
        // The number is narrowed to double before formatting. An empty result falls through to the
        // value's own text below.
        const std::string number = xsdnumber::ShortestDecimalText(double(value.GetAsExtended()));
        if (!number.empty()) {
            ParseText(QString::fromLatin1(number.data(), qsizetype(number.size())));
            return;
        }
    }
    ParseText(value.GetAsString());
}
