/*
 * Turns the text of an e-invoice into the bound document tree, sets up the factories and the root
 * that tree needs, and fits a free-form address into two schema lines. ReadInvoice refuses bad
 * input step by step, then has NameByNamespace rewrite the parsed names, so that loading can go by
 * local name alone. The document is touched after the last check, so a refused text leaves it
 * unchanged.
 */
#include "KsefFa.h"

#include "Codepage.h"
#include "Edelem_v10_0e.h"
#include "XML.h"

#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace KsefFa_v3_0 {

namespace {

// The prefix that marks an element of another namespace, or of none: no name of the model
// carries it, so such an element is never taken for one of FA(3).
constexpr std::string_view kForeignPrefix = "_obcy:";

// Namespace declarations in scope while the tree is walked: (prefix, namespace), innermost last;
// the empty prefix is the default namespace.
using Bindings = std::vector<std::pair<std::string, std::string>>;

// The view points into bindings, so it holds only until that vector changes. An unbound prefix
// gives an empty view, which never equals the FA(3) namespace.
std::string_view NamespaceOf(const Bindings& bindings, std::string_view prefix)
{
    // Searched from the back, so an inner declaration hides an outer one of the same prefix.
    for (auto b = bindings.rbegin(); b != bindings.rend(); ++b)
        if (b->first == prefix)
            return b->second;
    return {};
}

// Gives every element of the FA(3) namespace its local name and every other element a name no
// model child has. Depth is bounded by the parser's limit.
void NameByNamespace(XMLElement& element, Bindings& bindings)
{
    // Bindings added below belong to this element and its descendants; cutting back to this size
    // at the end keeps them from its siblings.
    const std::size_t outer = bindings.size();
    // Declarations on an element apply to its own name too, so they are gathered before the name
    // is resolved.
    for (const XMLVariable& v : element.GetVariables()) {
        const std::string_view name = v.GetName();
        if (name == "xmlns")
            bindings.emplace_back(std::string(), std::string(v.GetValue()));
        else if (name.starts_with("xmlns:"))
            bindings.emplace_back(std::string(name.substr(6)), std::string(v.GetValue()));
    }
    // A copy, because prefix and local are views into it and must outlive the renaming of the
    // element.
    const std::string name = element.GetElementName();
    const std::size_t colon = name.find(':');
    const std::string_view prefix =
        colon == std::string::npos ? std::string_view() : std::string_view(name).substr(0, colon);
    const std::string_view local = colon == std::string::npos
                                       ? std::string_view(name)
                                       : std::string_view(name).substr(colon + 1);
    // With a bound to FA(3), "a:Faktura" becomes "Faktura". An unprefixed "Faktura" of another
    // namespace becomes "_obcy:Faktura", while a foreign "x:Faktura" keeps its name, which the
    // colon already sets apart.
    if (NamespaceOf(bindings, prefix) == kKsefFaNamespace)
        element.SetElementName(local);
    else if (prefix.empty())
        element.SetElementName(std::string(kForeignPrefix) + name);
    for (const auto& child : element.GetChildren())
        NameByNamespace(*child, bindings);
    bindings.resize(outer);
}

} // namespace

QString TKsefFa::ReadInvoice(std::string_view text)
{
    // U+0000 is well-formed UTF-8, so the encoding check below would not stop it.
    if (text.find('\0') != std::string_view::npos)
        return u"Dokument nie jest poprawnym plikiem XML"_s;
    // Read as UTF-8, other bytes would become replacement characters in names and addresses.
    if (!IsValidUtf8(QByteArrayView(text.data(), qsizetype(text.size()))))
        return u"Dokument nie jest zapisany w kodowaniu UTF-8, jedynym dopuszczalnym w "
               u"strukturze FA(3)"_s;
    XML parsed;
    if (!parsed.Parse(text).Ok() || !parsed.IntegrityTest())
        return u"Dokument nie jest poprawnym plikiem XML"_s;
    // Text that is valid UTF-8 is still refused when its header names another encoding. Case is
    // ignored, so "utf-8" passes.
    const std::string& encoding = parsed.GetHeader().GetEncoding();
    if (QString::fromStdString(encoding).compare(u"UTF-8"_s, Qt::CaseInsensitive) != 0)
        return u"Deklaracja XML dokumentu wskazuje kodowanie %1, a struktura FA(3) dopuszcza "
               u"tylko UTF-8"_s.arg(QString::fromStdString(encoding));
    XMLElement& root = *parsed.GetRootElement();
    Bindings bindings;
    NameByNamespace(root, bindings);
    // Tested after the renaming, so a "Faktura" of another namespace fails here.
    if (root.GetElementName() != "Faktura")
        return u"Dokument nie jest fakturą w strukturze FA(3)"_s;
    // Element names are local by now, so the document must expect no prefix. Initialize has to
    // have run, as Document() is used without a null check.
    Document()->Prefix.clear();
    Document()->LoadFromXml(root);
    return {};
}

TKsefFa_Faktura* TKsefFa::GetFaktura() const
{
    return dynamic_cast<TKsefFa_Faktura*>(Document());
}

std::unique_ptr<TXsdValueFactory> TKsefFa::CreateValueFactory()
{
    auto root = std::make_unique<TXsdValueFactory>();
    root->AddFactory(std::make_unique<eDElem_v10_0E::TeDElemValueFactory>());
    root->AddFactory(std::make_unique<TKsefFaValueFactory>());
    return root;
}

std::unique_ptr<TXsdDocument> TKsefFa::CreateDocument()
{
    auto root = std::make_unique<TKsefFa_Faktura>(QStringLiteral("Faktura"), this);
    root->Namespaces.append(QStringLiteral("xmlns=\"%1\"").arg(QLatin1String(kKsefFaNamespace)));
    return root;
}

namespace {

// Characters up to the blank trimmed from both ends.
QString TrimControls(const QString& text)
{
    // The kept part is [first, last); for blank text the two meet and the result is empty.
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text[first].unicode() <= 32)
        ++first;
    while (last > first && text[last - 1].unicode() <= 32)
        --last;
    return text.mid(first, last - first);
}

// Counted in UTF-16 units, as QString does.
constexpr qsizetype kLineLength = 512;

} // namespace

void TKsefFa_Adres::SetAddressText(const QString& text)
{
    QString trimmed = TrimControls(text);
    // Blank input clears the first line and leaves the second out of the document.
    if (trimmed.isEmpty()) {
        AdresL2->Absent = true;
        AdresL1->Value()->SetText(QString());
        return;
    }
    // All three kinds of line break become one, so a single split finds every line.
    trimmed.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(u'\r', u'\n');
    // Blank lines are dropped. The trimmed text is not empty, so at least one line remains and the
    // switch never sees zero.
    QStringList lines;
    for (const QString& line : trimmed.split(u'\n'))
        if (!TrimControls(line).isEmpty())
            lines.append(line);
    // Joins lines [from, to) with blanks and cuts the result at kLineLength.
    const auto join = [&](qsizetype from, qsizetype to) {
        return QStringList(lines.mid(from, to - from)).join(u' ').left(kLineLength);
    };
    // Up to four lines keep their breaks where possible: A, B, C give "A B" and "C"; A, B, C, D
    // give "A B" and "C D".
    switch (lines.size()) {
    case 1:
        AdresL1->Value()->SetText(join(0, 1));
        AdresL2->Absent = true;
        break;
    case 2:
        AdresL1->Value()->SetText(join(0, 1));
        AdresL2->Value()->SetText(join(1, 2));
        break;
    case 3:
        AdresL1->Value()->SetText(join(0, 2));
        AdresL2->Value()->SetText(join(2, 3));
        break;
    case 4:
        AdresL1->Value()->SetText(join(0, 2));
        AdresL2->Value()->SetText(join(2, 4));
        break;
    // Five or more lines flow as one text, cut by length alone: 600 characters give 512 and 88,
    // and anything past 1024 is dropped.
    default: {
        const QString all = TrimControls(lines.join(u' '));
        AdresL1->Value()->SetText(all.left(kLineLength));
        if (all.size() <= kLineLength)
            AdresL2->Absent = true;
        else
            AdresL2->Value()->SetText(all.mid(kLineLength, kLineLength));
        break;
    }
    }
}

} // namespace KsefFa_v3_0
