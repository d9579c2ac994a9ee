/*
 * Lets the tests ask the same question of two sides: does the official schema accept a text, and
 * does our type accept it? For the official side, a small wrapper schema is generated that
 * declares an element v of the wanted type, and the text is validated against it as that element's
 * content. For our side, EdBinding builds a document around the factory under test and counts
 * invalid values instead of raising them, so a text is accepted when the count stays at zero. The
 * enumeration reader takes a third path: it finds the local schema through the catalog and parses
 * the values out of it directly.
 */
#include "EdOracle.h"

#include "SchemaValidation.h"

#include <QFile>
#include <QHash>
#include <QTemporaryDir>
#include <QXmlStreamReader>

namespace {

// One wrapper file per official type, kept for the test program's run.
QString WrapperFor(const OfficialSchema& schema, const QString& typeName)
{
    // Both statics last until the program ends, so a path handed out earlier stays valid and a
    // type sampled many times has its wrapper written once.
    static QTemporaryDir dir;
    static QHash<QString, QString> made;
    // Schemas of different namespaces share file names ("schemat.xsd").
    const QString key = QString::fromLatin1(schema.Namespace) +
                        QString::fromLatin1(schema.FileName) + u'#' + typeName;
    if (const auto found = made.constFind(key); found != made.constEnd())
        return *found;
    const QString ns = QString::fromLatin1(schema.Namespace);
    const QString text =
        QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                       "<xsd:schema xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" xmlns:t=\"%1\" "
                       "targetNamespace=\"urn:oracle\" elementFormDefault=\"qualified\">\n"
                       "<xsd:import namespace=\"%1\" schemaLocation=\"%1%2\"/>\n"
                       "<xsd:element name=\"v\" type=\"t:%3\"/>\n"
                       "</xsd:schema>\n")
            .arg(ns, QString::fromLatin1(schema.FileName), typeName);
    // The number of wrappers made so far serves as the file number: the first is wrapper0.xsd, the
    // next wrapper1.xsd. Entries are never removed, so no number comes up twice.
    const QString path = dir.filePath(QStringLiteral("wrapper%1.xsd").arg(made.size()));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0)
        return {};
    // Recorded only after a successful write; a failed attempt returns an empty path and is tried
    // again on the next call.
    made.insert(key, path);
    return path;
}

} // namespace

testing::AssertionResult ValidatesAsOfficialType(const OfficialSchema& schema,
                                                 const QString& typeName, QByteArray element)
{
    const QByteArray start = "<v>";
    if (!element.startsWith(start))
        return testing::AssertionFailure() << "no <v> element";
    // The bare start tag is replaced by one that puts v into the wrapper's target namespace and
    // binds etd to the official schema's. Children without a prefix therefore fall into
    // urn:oracle.
    element.replace(0, start.size(),
                    "<v xmlns=\"urn:oracle\" xmlns:etd=\"" + QByteArray(schema.Namespace) + "\">");
    return ValidatesAgainstSchema("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" + element,
                                  WrapperFor(schema, typeName));
}

bool OfficialAccepts(const OfficialSchema& schema, const QString& typeName, const QString& text)
{
    // The text is escaped so that characters such as < and & reach the validator as content and
    // not as markup. Any failure becomes false and its message is dropped.
    return bool(
        ValidatesAsOfficialType(schema, typeName, "<v>" + text.toHtmlEscaped().toUtf8() + "</v>"));
}

EdBinding::EdBinding(std::unique_ptr<TXsdValueFactory> chained) : FChained(std::move(chained))
{
    // Called in this constructor's body, where FChained is already set and virtual calls reach the
    // overrides below; from a base constructor they would not.
    Initialize();
    OnInvalidValue = [this](TXsdValue*, const QString&, bool& raise) {
        ++Reports;
        raise = false;
    };
}

TXsdValue* EdBinding::NewValue(int typeId)
{
    // Every call adds another element under the same document, so values from earlier calls stay
    // as they were and the binding can be reused for many samples.
    auto* element = new TXsdElement(Document(), QStringLiteral("v"), typeId);
    return element->Value();
}

TXsdAtom& EdBinding::Root() const
{
    return *Document();
}

std::unique_ptr<TXsdValueFactory> EdBinding::CreateValueFactory()
{
    auto root = std::make_unique<TXsdValueFactory>();
    // The chained factory is moved out, so only the first call can add it.
    if (FChained)
        root->AddFactory(std::move(FChained));
    return root;
}

std::unique_ptr<TXsdDocument> EdBinding::CreateDocument()
{
    return std::make_unique<TXsdDocument>(QStringLiteral("Root"), this);
}

bool OurTypeAccepts(EdBinding& binding, int typeId, const QString& text)
{
    TXsdValue* value = binding.NewValue(typeId);
    if (!value)
        return false;
    // Must precede SetText: with correction on, a text that is too long could be altered instead
    // of reported. The value is new for this call, so the switch affects no other.
    value->EditFacets().AutoCorrect = false;
    binding.Reports = 0;
    value->SetText(text);
    return binding.Reports == 0;
}

QString OfficialSchemaPath(const OfficialSchema& schema)
{
    // The catalog names the local copy of every published address.
    QFile catalog(SchemasDir() + QStringLiteral("/catalog.xml"));
    if (!catalog.open(QIODevice::ReadOnly))
        return {};
    const QString address =
        QString::fromLatin1(schema.Namespace) + QString::fromLatin1(schema.FileName);
    QXmlStreamReader xml(&catalog);
    while (xml.readNextStartElement() || !xml.atEnd()) {
        if (xml.isStartElement() && xml.name() == u"uri" &&
            xml.attributes().value(QStringLiteral("name")) == address)
            return SchemasDir() + u'/' + xml.attributes().value(QStringLiteral("uri")).toString();
        if (!xml.isStartElement())
            xml.readNext();
    }
    return {};
}

// The flag is set only inside the simple type of the given name, so enumerations of other types in
// the same schema are passed over. An unreadable file or an unknown name gives an empty list.
QStringList OfficialEnumeration(const OfficialSchema& schema, const QString& typeName)
{
    QFile file(OfficialSchemaPath(schema));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QXmlStreamReader xml(&file);
    QStringList values;
    bool inType = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == u"simpleType")
            inType = xml.attributes().value(QStringLiteral("name")) == typeName;
        else if (inType && xml.isStartElement() && xml.name() == u"enumeration")
            values << xml.attributes().value(QStringLiteral("value")).toString();
        else if (xml.isEndElement() && xml.name() == u"simpleType")
            inType = false;
    }
    return values;
}
