/*
 * Checks a document held in memory against an XSD with libxml2 and returns the outcome as a gtest
 * result. ValidatesAgainstSchema sets up the catalog and the entity loader, compiles the schema,
 * parses the document and validates it; a stage that fails returns at once with its own message.
 * What libxml2 says while compiling and validating is gathered by Collect in one string.
 */
#include "SchemaValidation.h"

#include <QDir>
#include <QFile>

#include <libxml/catalog.h>
#include <libxml/parser.h>
#include <libxml/xmlIO.h>
#include <libxml/xmlschemas.h>

#include <cstdarg>
#include <cstdio>
#include <memory>
#include <mutex>
#include <string>

namespace {

struct SchemaParserDeleter
{
    void operator()(xmlSchemaParserCtxt* p) const { xmlSchemaFreeParserCtxt(p); }
};
struct SchemaDeleter
{
    void operator()(xmlSchema* p) const { xmlSchemaFree(p); }
};
struct ValidDeleter
{
    void operator()(xmlSchemaValidCtxt* p) const { xmlSchemaFreeValidCtxt(p); }
};
struct DocDeleter
{
    void operator()(xmlDoc* p) const { xmlFreeDoc(p); }
};

// Handler for libxml2's printf-style messages; context is the string they are appended to. One
// message keeps at most 1023 characters, the rest is cut by vsnprintf.
void Collect(void* context, const char* format, ...)
{
    auto* out = static_cast<std::string*>(context);
    char buffer[1024];
    va_list args;
    va_start(args, format);
    std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    *out += buffer;
}

// The catalog maps the published schema addresses to the local copies; the loader that refuses
// the network answers every other address.
void PrepareLibxml(const QString& catalog)
{
    // Catalog and loader are global to the process, so only the first call's catalog is loaded.
    static std::once_flag once;
    std::call_once(once, [&] {
        xmlInitParser();
        xmlInitializeCatalog();
        xmlLoadCatalog(QFile::encodeName(catalog).constData());
        xmlSetExternalEntityLoader(xmlNoNetExternalEntityLoader);
    });
}

} // namespace

QString SchemasDir()
{
    // LG_SCHEMAS_DIR has to expand to a string literal, as QStringLiteral accepts nothing else.
    return QDir::cleanPath(QStringLiteral(LG_SCHEMAS_DIR));
}

testing::AssertionResult ValidatesAgainstSchema(const QByteArray& document, const QString& schema)
{
    const QString dir = SchemasDir();
    const QString schemaPath = QDir::isAbsolutePath(schema) ? schema : dir + u'/' + schema;
    if (!QFile::exists(schemaPath))
        return testing::AssertionFailure() << "no schema " << schemaPath.toStdString();
    // Compiling the schema follows its imports, so the catalog must be in place first.
    PrepareLibxml(dir + QStringLiteral("/catalog.xml"));

    std::string complaints;
    std::unique_ptr<xmlSchemaParserCtxt, SchemaParserDeleter> parser(
        xmlSchemaNewParserCtxt(QFile::encodeName(schemaPath).constData()));
    // Set before the parse, or the reasons for a failed compilation would not reach complaints.
    xmlSchemaSetParserErrors(parser.get(), &Collect, &Collect, &complaints);
    std::unique_ptr<xmlSchema, SchemaDeleter> compiled(xmlSchemaParse(parser.get()));
    if (!compiled)
        return testing::AssertionFailure() << "schema does not compile: " << complaints;

    std::unique_ptr<xmlDoc, DocDeleter> doc(xmlReadMemory(
        document.constData(), int(document.size()), "document.xml", nullptr, XML_PARSE_NONET));
    if (!doc)
        return testing::AssertionFailure() << "not well formed";
    // Declared after compiled and doc, so it is destroyed before them; the context refers to the
    // schema without owning it.
    std::unique_ptr<xmlSchemaValidCtxt, ValidDeleter> valid(xmlSchemaNewValidCtxt(compiled.get()));
    xmlSchemaSetValidErrors(valid.get(), &Collect, &Collect, &complaints);
    // Zero means valid; a positive code (an invalid document) and a negative one (an internal
    // error) both fail.
    if (xmlSchemaValidateDoc(valid.get(), doc.get()) != 0)
        return testing::AssertionFailure() << complaints;
    return testing::AssertionSuccess();
}
