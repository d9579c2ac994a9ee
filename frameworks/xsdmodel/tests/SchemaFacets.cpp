/*
 * Reads the greatest text length of an element straight from XSD files with libxml2.
 * SchemaMaxLength loads the catalog, gathers the schema and what it imports in a SchemaSet, walks
 * the path one name at a time through FindIn and FindChild, and hands the last element to
 * ElementLength. From there the simple type is followed through its restrictions until a length
 * facet turns up. The nodes passed between these functions are plain pointers into documents the
 * SchemaSet owns, so they are valid only while it lives.
 */
#include "SchemaFacets.h"

#include "SchemaValidation.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <libxml/catalog.h>
#include <libxml/parser.h>
#include <libxml/tree.h>

#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr const char* kXsdNamespace = "http://www.w3.org/2001/XMLSchema";
// Far above any nesting of the official schemas; a cycle of type references stops here.
constexpr int kMaxDepth = 64;

// Compares the namespace address and not the prefix, so xs:element and xsd:element both match.
// Text and comments between declarations fail the type test, and an element without a namespace
// has a null ns.
bool IsXsd(const xmlNode* node, const char* local)
{
    return node->type == XML_ELEMENT_NODE && node->ns &&
           xmlStrEqual(node->ns->href, BAD_CAST kXsdNamespace) &&
           xmlStrEqual(node->name, BAD_CAST local);
}

// A missing attribute and an empty one both give "", which the callers read as "not given".
// xmlGetProp returns a copy that belongs to the caller, so the text is taken over before the copy
// is freed.
std::string Attribute(const xmlNode* node, const char* name)
{
    xmlChar* value = xmlGetProp(node, BAD_CAST name);
    std::string text = value ? reinterpret_cast<const char*>(value) : "";
    xmlFree(value);
    return text;
}

struct DocDeleter
{
    void operator()(xmlDoc* doc) const { xmlFreeDoc(doc); }
};

// A schema with every schema it imports or includes, the published addresses mapped to the local
// copies through the folder's catalog.
class SchemaSet
{
public:
    explicit SchemaSet(const QString& file) { Load(file); }

    // The first document is the file given to the constructor, since Load stores a document before
    // it follows its imports. Null when that file could not be read.
    xmlNode* Root() const { return FDocs.empty() ? nullptr : xmlDocGetRootElement(FDocs[0].get()); }

    // The global declaration of kind ("element", "simpleType", "complexType", "group") that a
    // qualified name written at node refers to.
    xmlNode* Global(const xmlNode* at, const std::string& qname, const char* kind) const
    {
        // "tns:TKod" splits into "tns" and "TKod"; a name without a colon is looked up in the
        // default namespace, which xmlSearchNs takes as a null prefix. The search starts at the
        // node where the name is written, because each schema may bind the same prefix to another
        // address.
        const auto colon = qname.find(':');
        const std::string prefix = colon == std::string::npos ? "" : qname.substr(0, colon);
        const std::string local = colon == std::string::npos ? qname : qname.substr(colon + 1);
        xmlNs* ns = xmlSearchNs(at->doc, const_cast<xmlNode*>(at),
                                prefix.empty() ? nullptr : BAD_CAST prefix.c_str());
        const std::string uri = ns ? reinterpret_cast<const char*>(ns->href) : "";
        for (const auto& doc : FDocs) {
            xmlNode* root = xmlDocGetRootElement(doc.get());
            // Several documents can share a target namespace through include, so a match here
            // without the wanted declaration lets the search go on to the next document.
            if (Attribute(root, "targetNamespace") != uri)
                continue;
            for (xmlNode* c = root->children; c; c = c->next)
                if (IsXsd(c, kind) && Attribute(c, "name") == local)
                    return c;
        }
        return nullptr;
    }

private:
    void Load(const QString& file)
    {
        const QString path = QFileInfo(file).absoluteFilePath();
        // The path is recorded before the imports are followed, so two schemas that import each
        // other end here instead of recursing forever.
        if (!FLoaded.insert(path).second)
            return;
        std::unique_ptr<xmlDoc, DocDeleter> doc(
            xmlReadFile(QFile::encodeName(path).constData(), nullptr, XML_PARSE_NONET));
        // The failure is recorded without stopping the test, and the schemas still to be loaded
        // are read as usual.
        if (!doc) {
            ADD_FAILURE() << "cannot read the schema " << path.toStdString();
            return;
        }
        // The root is taken before the move, which leaves doc empty. The pointer stays good
        // afterwards, as only the ownership of the document moves.
        xmlNode* root = xmlDocGetRootElement(doc.get());
        FDocs.push_back(std::move(doc));
        for (xmlNode* c = root->children; c; c = c->next) {
            if (!IsXsd(c, "import") && !IsXsd(c, "include"))
                continue;
            const std::string location = Attribute(c, "schemaLocation");
            // An import may name just a namespace, without a place to load it from.
            if (location.empty())
                continue;
            // A catalog can list an address as a URI entry or as a system identifier, so both
            // look-ups are tried before the location is taken as a file path.
            xmlChar* resolved = xmlCatalogResolveURI(BAD_CAST location.c_str());
            if (!resolved)
                resolved = xmlCatalogResolveSystem(BAD_CAST location.c_str());
            QString target;
            if (resolved) {
                target = QString::fromUtf8(reinterpret_cast<const char*>(resolved));
                xmlFree(resolved);
                if (target.startsWith(QStringLiteral("file://")))
                    target = target.mid(7);
            } else {
                // A relative location counts from the folder of the schema that holds the import,
                // not from the working directory.
                target = QFileInfo(path).dir().filePath(QString::fromStdString(location));
            }
            Load(target);
        }
    }

    std::vector<std::unique_ptr<xmlDoc, DocDeleter>> FDocs;
    // Holds the files that could not be read as well, so each path is reported at most once.
    std::set<QString> FLoaded;
};

// The element declared as name among the content under node: through sequences, choices,
// groups, inline and named complex types and their bases, never inside another element.
xmlNode* FindChild(const SchemaSet& set, const xmlNode* node, const std::string& name, int depth)
{
    // Each nested node adds one to the depth, and so does each step to a base type or a group.
    if (depth > kMaxDepth)
        return nullptr;
    for (xmlNode* c = node->children; c; c = c->next) {
        if (c->type != XML_ELEMENT_NODE || IsXsd(c, "annotation"))
            continue;
        if (IsXsd(c, "element")) {
            if (Attribute(c, "name") == name)
                return c;
            // An element with another name is passed over with its content, so a search for
            // "Telefon" directly under a node does not find one that belongs to a child element.
            continue;
        }
        // The content of the base type is searched before what the extension itself adds. A base
        // that is no global complexType finds nothing here, and the search goes on inside the
        // node.
        const std::string base = Attribute(c, "base");
        if ((IsXsd(c, "extension") || IsXsd(c, "restriction")) && !base.empty())
            if (const xmlNode* type = set.Global(c, base, "complexType"))
                if (xmlNode* found = FindChild(set, type, name, depth + 1))
                    return found;
        if (IsXsd(c, "group") && !Attribute(c, "ref").empty())
            if (const xmlNode* group = set.Global(c, Attribute(c, "ref"), "group"))
                if (xmlNode* found = FindChild(set, group, name, depth + 1))
                    return found;
        // Enters the nodes that only wrap content, such as complexType, complexContent, sequence
        // and choice.
        if (xmlNode* found = FindChild(set, c, name, depth + 1))
            return found;
    }
    return nullptr;
}

// Looks at the type written inside the element first, then at the complex type its type attribute
// names. An element of a simple type has no children to find and gives null.
xmlNode* FindIn(const SchemaSet& set, const xmlNode* element, const std::string& name)
{
    if (xmlNode* found = FindChild(set, element, name, 0))
        return found;
    const std::string type = Attribute(element, "type");
    if (const xmlNode* named = type.empty() ? nullptr : set.Global(element, type, "complexType"))
        return FindChild(set, named, name, 0);
    return nullptr;
}

// Declared ahead because it and RestrictionLength call each other along a chain of types.
std::optional<int> SimpleTypeLength(const SchemaSet& set, const xmlNode* type, int depth);

// The length facet of a restriction, or of the type it restricts.
std::optional<int> RestrictionLength(const SchemaSet& set, const xmlNode* restriction, int depth)
{
    // The restriction's own facet wins over its base: a maxLength of 50 on a type that allows 240
    // gives 50.
    for (const xmlNode* c = restriction->children; c; c = c->next)
        if (IsXsd(c, "maxLength") || IsXsd(c, "length"))
            return std::stoi(Attribute(c, "value"));
    for (const xmlNode* c = restriction->children; c; c = c->next)
        if (IsXsd(c, "simpleType"))
            return SimpleTypeLength(set, c, depth + 1);
    // When no loaded schema declares the base, as with a built-in type such as xs:string, the
    // chain ends without a length.
    const std::string base = Attribute(restriction, "base");
    if (const xmlNode* named = base.empty() ? nullptr : set.Global(restriction, base, "simpleType"))
        return SimpleTypeLength(set, named, depth + 1);
    return std::nullopt;
}

std::optional<int> SimpleTypeLength(const SchemaSet& set, const xmlNode* type, int depth)
{
    if (depth > kMaxDepth)
        return std::nullopt;
    // A list or union type has no restriction child and so gives no length.
    for (const xmlNode* c = type->children; c; c = c->next)
        if (IsXsd(c, "restriction"))
            return RestrictionLength(set, c, depth);
    return std::nullopt;
}

std::optional<int> ElementLength(const SchemaSet& set, const xmlNode* element)
{
    const std::string type = Attribute(element, "type");
    if (!type.empty()) {
        const xmlNode* named = set.Global(element, type, "simpleType");
        // A type attribute decides alone; a name that is no global simpleType, a complex type for
        // example, gives none.
        return named ? SimpleTypeLength(set, named, 0) : std::nullopt;
    }
    for (const xmlNode* c = element->children; c; c = c->next)
        if (IsXsd(c, "simpleType"))
            return SimpleTypeLength(set, c, 0);
    return std::nullopt;
}

// The catalog is state of the whole process in libxml2, so it is loaded once however many schemas
// are read.
void LoadCatalog()
{
    static std::once_flag once;
    std::call_once(once, [] {
        xmlInitParser();
        xmlInitializeCatalog();
        xmlLoadCatalog(
            QFile::encodeName(SchemasDir() + QStringLiteral("/catalog.xml")).constData());
    });
}

} // namespace

std::optional<int> SchemaMaxLength(const QString& schema, const QString& path)
{
    // Has to come before the SchemaSet, whose constructor already resolves imports through the
    // catalog.
    LoadCatalog();
    const SchemaSet set(SchemasDir() + u'/' + schema);
    const QStringList names = path.split(u'/');
    const xmlNode* root = set.Root();
    if (!root || names.isEmpty())
        return std::nullopt;
    const xmlNode* element = nullptr;
    // The first name is matched against global elements only; the names after it are searched
    // inside the element found before.
    for (const xmlNode* c = root->children; c && !element; c = c->next)
        if (IsXsd(c, "element") && Attribute(c, "name") == names.front().toStdString())
            element = c;
    // A name that is not found makes element null and ends the walk, so the later names are not
    // looked up.
    for (qsizetype i = 1; element && i < names.size(); ++i)
        element = FindIn(set, element, names[i].toStdString());
    if (!element) {
        // An empty result alone would look like an element without a length facet, so a wrong path
        // is also recorded as a test failure.
        ADD_FAILURE() << schema.toStdString() << " declares no element " << path.toStdString();
        return std::nullopt;
    }
    return ElementLength(set, element);
}
