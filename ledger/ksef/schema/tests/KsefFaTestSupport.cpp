/*
 * Gives the FA(3) tests a binding that collects reports, invoice texts made from a template with
 * markers, and helpers that cut written XML down to short strings. A test usually passes its
 * replacements to MinimalInvoice, hands the bytes to Read, then looks at Reports and the tree or
 * compares Written by way of Section and StartTags. Reports is filled by the handlers set in the
 * constructor, with paths from XmlPath. Read does not empty it, so reports add up over several
 * reads of one object.
 */
#include "KsefFaTestSupport.h"

#include "XsdLines.h"

#include <QDir>
#include <QRegularExpression>

using namespace KsefFa_v3_0;

// The handlers capture this and append to the Reports of this very object, so it must stay where
// it is while they can be called.
ReportingKsefFa::ReportingKsefFa()
{
    Initialize();
    OnNoRequiredElement = [this](TXsdElement* missing, bool& raise) {
        Reports.append(QStringLiteral("element: ") + XmlPath(missing));
        // Clearing raise lets reading go on after the report, so one document can yield several
        // reports; the other handlers do the same.
        raise = false;
    };
    OnNoRequiredAttribute = [this](TXsdAttribute* attribute, bool& raise) {
        // An attribute is named by the path of its element and its own name after "@".
        Reports.append(QStringLiteral("attribute: ") + XmlPath(attribute->Parent()) + u'@' +
                       attribute->Name());
        raise = false;
    };
    OnInvalidValue = [this](TXsdValue* value, const QString& text, bool& raise) {
        Reports.append(QStringLiteral("value: ") + XmlPath(value->Owner()) + QStringLiteral(" '") +
                       text + u'\'');
        raise = false;
    };
    OnTooManyOccurrences = [this](TXsdElement* repeated, int occurrence, bool& raise) {
        Reports.append(QStringLiteral("occurrence %1: ").arg(occurrence) + XmlPath(repeated));
        raise = false;
    };
}

// The length is passed explicitly, so the text need not end at a null byte. A failed ASSERT leaves
// only this method: the calling test goes on with whatever was loaded.
void ReportingKsefFa::Read(const QByteArray& xml)
{
    ASSERT_TRUE(
        Document()->LoadFromText(std::string_view(xml.constData(), std::size_t(xml.size()))))
        << Document()->ParseError().toStdString();
}

QByteArray ReportingKsefFa::Written() const
{
    XsdLines lines;
    Document()->SaveToStrings(lines);
    return lines.Text();
}

// The node's own name is taken even if it is a group; only transparent ancestors are skipped.
// Podmiot2K inside the group Korekta thus gives "Faktura/Fa/Podmiot2K". The atom must not be null,
// as its name is read first.
QString XmlPath(const TXsdAtom* atom)
{
    QStringList names{atom->Name()};
    for (atom = atom->Parent(); atom; atom = atom->Parent())
        if (!atom->IsTransparent())
            names.prepend(atom->Name());
    return names.join(u'/');
}

QByteArray MinimalInvoice(const std::vector<InvoicePart>& replacements)
{
    QString text = QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
        "<Faktura xmlns=\"http://crd.gov.pl/wzor/2025/06/25/13775/\">\n"
        "<Naglowek>\n"
        "<KodFormularza kodSystemowy=\"FA (3)\" wersjaSchemy=\"1-0E\">FA</KodFormularza>\n"
        "<WariantFormularza>3</WariantFormularza>\n"
        "<DataWytworzeniaFa>2026-02-01T10:00:00</DataWytworzeniaFa>\n"
        "</Naglowek>\n"
        "<Podmiot1><DaneIdentyfikacyjne><NIP>5261040828</NIP><Nazwa>Sprzedawca sp. z o.o.</Nazwa>"
        "</DaneIdentyfikacyjne><Adres><KodKraju>PL</KodKraju><AdresL1>ul. Długa 1, 00-001 "
        "Warszawa</AdresL1></Adres></Podmiot1>\n"
        "<Podmiot2><DaneIdentyfikacyjne><NIP>1111111111</NIP><Nazwa>Nabywca</Nazwa>"
        "</DaneIdentyfikacyjne><JST>2</JST><GV>2</GV></Podmiot2>\n"
        "<!--Podmiot3-->\n"
        "<Fa>\n"
        "<KodWaluty>PLN</KodWaluty>\n"
        "<P_1>2026-02-01</P_1>\n"
        "<P_2>FV/1/2026</P_2>\n"
        "<P_13_1>100.00</P_13_1>\n"
        "<P_14_1>23.00</P_14_1>\n"
        "<P_15>123.00</P_15>\n"
        "<!--Adnotacje-->\n"
        "<RodzajFaktury>VAT</RodzajFaktury>\n"
        "<!--Fa-->\n"
        "<FaWiersz><NrWierszaFa>1</NrWierszaFa><P_7>Usługa</P_7><P_11>100.00</P_11>"
        "<P_12>23</P_12></FaWiersz>\n"
        "<!--FaEnd-->\n"
        "</Fa>\n"
        "<!--Faktura-->\n"
        "</Faktura>\n");
    // Set as soon as a part names this marker, even with an empty text, so a test can leave the
    // annotations out altogether by passing "".
    bool annotations = false;
    for (const InvoicePart& part : replacements) {
        annotations = annotations || part.Marker == QLatin1String("Adnotacje");
        // The marker disappears with its replacement, so a second part for the same marker finds
        // nothing unless the first text repeats it. Markers without a part stay in the invoice as
        // plain XML comments.
        text.replace(QStringLiteral("<!--%1-->").arg(part.Marker), part.Text);
    }
    if (!annotations)
        text.replace(QStringLiteral("<!--Adnotacje-->"),
                     QStringLiteral("<Adnotacje><P_16>2</P_16><P_17>2</P_17><P_18>2</P_18>"
                                    "<P_18A>2</P_18A><Zwolnienie><P_19N>1</P_19N></Zwolnienie>"
                                    "<NoweSrodkiTransportu><P_22N>1</P_22N>"
                                    "</NoweSrodkiTransportu><P_23>2</P_23><PMarzy>"
                                    "<P_PMarzyN>1</P_PMarzyN></PMarzy></Adnotacje>"));
    return text.toUtf8();
}

QString Section(const QByteArray& xml, const QString& name)
{
    const QStringList lines = QString::fromUtf8(xml).split(QStringLiteral("\r\n"));
    const QString start = u'<' + name + u'>';
    const QString end = QStringLiteral("</") + name + u'>';
    QStringList inside;
    bool in = false;
    for (const QString& raw : lines) {
        const QString line = raw.trimmed();
        // The tag must have no attributes, since the name has to be followed directly by ">". Only
        // the first such element is looked at.
        if (!in && line.startsWith(start)) {
            // An element on one line returns its bare text: "<P_1>2026-02-01</P_1>" gives
            // "2026-02-01".
            if (line.endsWith(end))
                return line.mid(start.size(), line.size() - start.size() - end.size());
            in = true;
            continue;
        }
        if (in && line == end)
            return inside.join(u'|');
        if (in)
            inside.append(line);
    }
    // Keeps a missing element apart from an empty one, which gives an empty string. It is also the
    // answer when the end tag never comes.
    return QStringLiteral("(no %1)").arg(name);
}

QString StartTags(const QByteArray& xml)
{
    // The name must begin right after "<" and be followed by a space or ">", so end tags,
    // comments, the XML declaration and tags closed as "<a/>" are not listed.
    static const QRegularExpression tag(QStringLiteral("<([A-Za-z_][\\w.:-]*)[ >]"));
    QStringList names;
    auto it = tag.globalMatch(QString::fromUtf8(xml));
    while (it.hasNext())
        names.append(it.next().captured(1));
    return names.join(u'|');
}

QString Fa3Schema()
{
    return QStringLiteral("fa3/schemat_FA(3)_v1-0E.xsd");
}

QStringList Names(std::initializer_list<const char*> names)
{
    QStringList list;
    for (const char* name : names)
        list.append(QString::fromUtf8(name));
    return list;
}

QStringList Fa3Examples()
{
    const QDir dir(QStringLiteral(LG_FA3_EXAMPLES_DIR));
    QStringList files;
    for (const QString& name : dir.entryList({QStringLiteral("*.xml")}, QDir::Files, QDir::Name))
        files.append(dir.filePath(name));
    return files;
}

QByteArray WithPrefix(const QByteArray& xml, const QString& prefix)
{
    // The lookahead leaves the character after the name in place, and group 1 keeps the slash of
    // an end tag: "</P_7>" with prefix "t" becomes "</t:P_7>". Attributes keep their names, and a
    // tag that already has a prefix does not match.
    static const QRegularExpression tag(QStringLiteral("<(/?)([A-Za-z_][\\w.-]*)(?=[\\s/>])"));
    QString text = QString::fromUtf8(xml);
    text.replace(tag, QStringLiteral("<\\1") + prefix + QStringLiteral(":\\2"));
    text.replace(QStringLiteral("xmlns=\"%1\"").arg(QLatin1String(KsefFa_v3_0::kKsefFaNamespace)),
                 QStringLiteral("xmlns:%1=\"%2\"")
                     .arg(prefix, QLatin1String(KsefFa_v3_0::kKsefFaNamespace)));
    return text.toUtf8();
}
