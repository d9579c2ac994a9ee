// Each built tree against its official schema: element names, order, occurrence, choices and
// fixed attributes, with the named departures the bindings make on purpose; and a minimally
// filled document of every version and form validated by libxml2.
#include "JpkV7Support.h"
#include "SchemaValidation.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

const QString kXs = u"http://www.w3.org/2001/XMLSchema"_s;

// ---- A small reader of the schema files ----

struct SchemaFile;

// A parent owns its children on the heap, so raw pointers to nodes stay good while the SchemaSet
// lives. File leads back to the prefixes needed to resolve a qualified name found in this node.
struct Node
{
    QString Tag; // the local name of an xsd: element
    QHash<QString, QString> Attributes;
    std::vector<std::unique_ptr<Node>> Children;
    const SchemaFile* File = nullptr;

    QString Attribute(const QString& name) const { return Attributes.value(name); }
};

// Prefixes are kept per file because two schemas may bind the same prefix to different namespaces.
// The default namespace is stored under the empty prefix.
struct SchemaFile
{
    QString TargetNamespace;
    QHash<QString, QString> Prefixes; // prefix -> namespace, as the schema element declares them
    std::unique_ptr<Node> Root;
};

// The schemas a main schema brings in, read through the shared catalog.
class SchemaSet
{
public:
    // The catalog comes first, since Load looks up the imports in it.
    explicit SchemaSet(const QString& mainPath)
    {
        ReadCatalog();
        Load(SchemasDir() + u'/' + mainPath);
    }

    // The schema element of the main file; null when that file was not found or could not be
    // opened.
    const Node* Main() const { return FMain; }

    // The named complex type a qualified name in file refers to; null for a simple type.
    const Node* ComplexType(const QString& qname, const SchemaFile& file) const
    {
        // With "etd:TAdres" the prefix is "etd", and the key is its namespace, a '#' and "TAdres".
        // A name without a colon takes the default namespace and is used whole.
        const QString prefix = qname.contains(u':') ? qname.section(u':', 0, 0) : QString();
        const QString ns = file.Prefixes.value(prefix);
        return FComplexTypes.value(ns + u'#' + qname.section(u':', -1), nullptr);
    }

private:
    void ReadCatalog()
    {
        // Without a catalog the map stays empty and no import is followed, so types of other files
        // resolve to null.
        QFile file(SchemasDir() + u"/catalog.xml"_s);
        if (!file.open(QIODevice::ReadOnly))
            return;
        QXmlStreamReader xml(&file);
        while (!xml.atEnd()) {
            xml.readNext();
            // Maps the location a schema writes in its import to a path below the schemas
            // directory.
            if (xml.isStartElement() && xml.name() == u"system"_s)
                FCatalog.insert(xml.attributes().value(u"systemId"_s).toString(),
                                xml.attributes().value(u"uri"_s).toString());
        }
    }

    // Reads one file into a node tree, registers its named complex types and then calls itself for
    // the files it imports or includes.
    void Load(const QString& path)
    {
        // The canonical path is empty for a file that does not exist, and is the same for one file
        // reached by different routes.
        const QString canonical = QFileInfo(path).canonicalFilePath();
        if (canonical.isEmpty() || FLoaded.count(canonical))
            return;
        // Marked before the imports are followed, so schemas that import each other do not recurse
        // for ever.
        FLoaded.insert(canonical);
        QFile file(canonical);
        if (!file.open(QIODevice::ReadOnly))
            return;
        auto schema = std::make_unique<SchemaFile>();
        QXmlStreamReader xml(&file);
        // The elements not yet closed, innermost last; the last one is the parent of the next
        // start element.
        std::vector<Node*> open;
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isStartElement()) {
                auto node = std::make_unique<Node>();
                node->Tag = xml.name().toString();
                node->File = schema.get();
                for (const QXmlStreamAttribute& a : xml.attributes())
                    node->Attributes.insert(a.name().toString(), a.value().toString());
                // Taken before the move below; moving the unique_ptr does not move the node
                // itself.
                Node* raw = node.get();
                if (open.empty()) {
                    // Declarations are taken from the schema element alone; those made further
                    // down are not recorded.
                    for (const QXmlStreamNamespaceDeclaration& d : xml.namespaceDeclarations())
                        schema->Prefixes.insert(d.prefix().toString(), d.namespaceUri().toString());
                    schema->TargetNamespace = node->Attribute(u"targetNamespace"_s);
                    schema->Root = std::move(node);
                } else {
                    open.back()->Children.push_back(std::move(node));
                }
                open.push_back(raw);
            } else if (xml.isEndElement()) {
                open.pop_back();
            }
        }
        const SchemaFile& loaded = *schema;
        // Imports are loaded further down, so the first file to get here is the main one.
        if (!FMain)
            FMain = loaded.Root.get();
        for (const auto& child : loaded.Root->Children) {
            // Only types directly under the schema element have a name to be found by; inline
            // types are picked up by ContentModel::TypeOf.
            if (child->Tag == u"complexType"_s)
                FComplexTypes.insert(loaded.TargetNamespace + u'#' + child->Attribute(u"name"_s),
                                     child.get());
            if (child->Tag == u"import"_s || child->Tag == u"include"_s) {
                const QString location = child->Attribute(u"schemaLocation"_s);
                // A location the catalog does not list is passed over.
                const QString local = FCatalog.value(location);
                if (!local.isEmpty())
                    Load(SchemasDir() + u'/' + local);
            }
        }
        // Stored after its imports, but FMain and the type map already point into it; they stay
        // valid because the file and its nodes live on the heap.
        FFiles.push_back(std::move(schema));
    }

    QHash<QString, QString> FCatalog;
    std::set<QString> FLoaded;
    std::vector<std::unique_ptr<SchemaFile>> FFiles;
    // Keyed as namespace, '#', local name; the nodes belong to FFiles.
    QHash<QString, const Node*> FComplexTypes;
    const Node* FMain = nullptr;
};

// One element of a content model, flattened: nested sequences and choices are gone, their
// occurrence carried into the elements.
struct Particle
{
    QString Name;
    bool Optional = false;
    bool Repeated = false;
    int Choice = -1; // the group among the parent's choices; -1 outside a choice
    const Node* Element = nullptr;
};

// Flattens the type of one schema element into the particles and fixed attributes that Walk
// compares. All the work is done in the constructor. The particles point into the SchemaSet, which
// must therefore outlive them.
class ContentModel
{
public:
    ContentModel(const SchemaSet& schemas, const Node& element) : FSchemas(schemas)
    {
        // An element of simple type has no node here, which leaves both vectors empty.
        if (const Node* type = TypeOf(element))
            Type(*type);
    }

    std::vector<Particle> Particles;
    std::vector<std::pair<QString, QString>> FixedAttributes;

private:
    // An inline complex type is taken first, then the one named by the type attribute; null means
    // there are no children or attributes to compare.
    const Node* TypeOf(const Node& element) const
    {
        for (const auto& child : element.Children)
            if (child->Tag == u"complexType"_s)
                return child.get();
        const QString type = element.Attribute(u"type"_s);
        // Resolved with the prefixes of the file the element stands in, which need not be the main
        // one.
        return type.isEmpty() ? nullptr : FSchemas.ComplexType(type, *element.File);
    }

    // Collects from a type, or from the content and derivation nodes inside it, which hold the
    // same kinds of children and so go through the same loop.
    void Type(const Node& type)
    {
        for (const auto& child : type.Children) {
            if (child->Tag == u"sequence"_s || child->Tag == u"choice"_s)
                Group(*child, false, -1);
            else if (child->Tag == u"complexContent"_s || child->Tag == u"simpleContent"_s)
                Type(*child);
            else if (child->Tag == u"extension"_s || child->Tag == u"restriction"_s) {
                // Inherited elements precede those an extension adds, so the base is flattened
                // first. A simple base such as xsd:string resolves to null and adds nothing.
                if (const Node* base =
                        FSchemas.ComplexType(child->Attribute(u"base"_s), *child->File))
                    Type(*base);
                Type(*child);
            } else if (child->Tag == u"attribute"_s && child->Attributes.contains(u"fixed"_s))
                FixedAttributes.emplace_back(child->Attribute(u"name"_s),
                                             child->Attribute(u"fixed"_s));
        }
    }

    // Appends the elements of a sequence or choice in schema order, passing down what the
    // enclosing groups imply for them.
    void Group(const Node& group, bool optional, int choice)
    {
        // Optionality is inherited: an element with minOccurs 1 in a sequence with minOccurs 0 may
        // be missing from a document, so it counts as optional.
        optional = optional || group.Attribute(u"minOccurs"_s) == u"0"_s;
        // A choice opens a new group number, while a sequence inside it keeps the number. In
        // choice(A, sequence(B, C)) all three elements get the same group.
        if (group.Tag == u"choice"_s)
            choice = FChoices++;
        for (const auto& child : group.Children) {
            if (child->Tag == u"element"_s) {
                // No maxOccurs means one; "unbounded" or any number other than 1 makes the element
                // repeated.
                const QString max = child->Attribute(u"maxOccurs"_s);
                Particles.push_back({child->Attribute(u"name"_s),
                                     optional || child->Attribute(u"minOccurs"_s) == u"0"_s,
                                     !max.isEmpty() && max != u"1"_s, choice, child.get()});
            } else if (child->Tag == u"sequence"_s || child->Tag == u"choice"_s) {
                Group(*child, optional, choice);
            }
        }
    }

    const SchemaSet& FSchemas;
    // Runs on through base types too, so group numbers are distinct within one model.
    int FChoices = 0;
};

// Looks only at direct children of the schema element; null when none has the name.
const Node* GlobalElement(const Node& schema, const QString& name)
{
    for (const auto& child : schema.Children)
        if (child->Tag == u"element"_s && child->Attribute(u"name"_s) == name)
            return child.get();
    return nullptr;
}

// ---- The walk ----

// Records every difference between our element and the schema's, as "path: what".
class Walk
{
public:
    explicit Walk(const SchemaSet& schemas) : FSchemas(schemas) {}

    // A set, so the result can be compared with the expected departures regardless of the order in
    // which they were found.
    std::set<std::string> Differences;
    // Every path compared, to tell a walk that saw little from one that matched.
    std::set<std::string> Compared;

    // Checks the attributes, then steps through our children and the schema's particles side by
    // side, recursing into each matched pair. The recursion follows our tree, so its depth is
    // bounded by that tree.
    void Compare(const TXsdElement& ours, const Node& theirs, const QString& path)
    {
        const ContentModel model(FSchemas, theirs);
        // An attribute that is missing, has another value or is not required gives the same note.
        for (const auto& [name, value] : model.FixedAttributes) {
            const TXsdAttribute* attribute = ours.FindAttribute(name);
            if (!attribute || attribute->Value()->GetText() != value || !attribute->Required)
                Note(path, u"attribute "_s + name + u"=\""_s + value + u'"');
        }
        // The other direction: an attribute of ours for which the schema fixes no value is noted
        // as extra.
        for (std::size_t i = 0; i < ours.GetAttributeCount(); ++i) {
            const QString name = ours.GetAttribute(i)->Name();
            if (std::none_of(model.FixedAttributes.begin(), model.FixedAttributes.end(),
                             [&](const auto& fixed) { return fixed.first == name; }))
                Note(path, u"extra attribute "_s + name);
        }

        std::vector<const TXsdElement*> children;
        for (std::size_t i = 0; i < ours.GetChildCount(); ++i) {
            const TXsdAtom* child = ours.GetChild(i);
            if (!child->IsElement())
                continue;
            const auto* element = static_cast<const TXsdElement*>(child);
            if (element->Absent && !element->Required)
                continue; // the other form's alternative
            children.push_back(element);
        }
        // Moves on only when a name matches. If the schema has A, B, C and we have A, C, then B is
        // noted as missing and C still matches. If we have B, A for the schema's A, B, then A is
        // noted as missing and again as left over at the end.
        std::size_t at = 0;
        QHash<int, std::size_t> groups; // the schema's choice -> our choice group
        for (const Particle& particle : model.Particles) {
            const QString here = path + u'/' + particle.Name;
            // Our names may carry a prefix, so "etd:NIP" matches the schema's "NIP".
            if (at == children.size() || LocalName(children[at]->Name()) != particle.Name) {
                Note(here, u"missing"_s);
                continue;
            }
            const TXsdElement& child = *children[at++];
            Compared.insert(here.toStdString());
            if (particle.Repeated != child.IsList())
                Note(here, particle.Repeated ? u"not repeated"_s : u"repeated"_s);
            const long group = ChoiceGroupOf(ours, child);
            // The two sides number their groups independently. The first alternative found ties
            // the schema's group to ours, and later ones must fall in that same group. Occurrence
            // is not compared for alternatives.
            if (particle.Choice >= 0) {
                if (group < 0)
                    Note(here, u"not a choice alternative"_s);
                else if (groups.contains(particle.Choice) &&
                         groups.value(particle.Choice) != std::size_t(group))
                    Note(here, u"in another choice group"_s);
                else
                    groups.insert(particle.Choice, std::size_t(group));
            } else {
                if (group >= 0)
                    Note(here, u"a choice alternative"_s);
                if (particle.Optional != !child.Required)
                    Note(here, particle.Optional ? u"required"_s : u"optional"_s);
            }
            // A list is checked for name, place and repetition; the walk does not go into its
            // rows.
            if (!child.IsList())
                Compare(child, *particle.Element, here);
        }
        // Whatever no particle claimed is unknown to the schema or stands in the wrong place.
        for (; at < children.size(); ++at)
            Note(path + u'/' + children[at]->Name(), u"not in the schema"_s);
    }

private:
    static QString LocalName(const QString& name) { return name.section(u':', -1); }

    // Finds the child by address, not by name, among the parent's choices; -1 when it is in none
    // of them.
    static long ChoiceGroupOf(const TXsdElement& parent, const TXsdElement& child)
    {
        for (std::size_t g = 0; g < parent.GetChoiceCount(); ++g)
            for (std::size_t i = 0; i < parent.GetChoiceSize(g); ++i)
                if (parent.GetChoiceItem(g, i) == &child)
                    return long(g);
        return -1;
    }

    void Note(const QString& path, const QString& what)
    {
        Differences.insert((path + u": "_s + what).toStdString());
    }

    const SchemaSet& FSchemas;
};

// What the bindings do otherwise than the schema, on purpose: the whole list, so that a departure
// that stops holding is noticed too.
struct Departure
{
    unsigned Versions; // bits of JpkV7Schema
    bool Monthly;
    bool Quarterly;
    // Must equal the text Walk notes, letter for letter. The word after the colon tells how our
    // element is, so "optional" means that the schema requires it.
    const char* Difference;
};

const Departure kDepartures[] = {
    // The program always names itself, so the header keeps the element required.
    {kJpkV7All, true, true, "JPK/Naglowek/NazwaSystemu: required"},
    // Both forms live in one tree: each form's own elements are optional there, and the form
    // operation omits the other form's.
    {kJpkV7All, true, true, "JPK/Naglowek/KodFormularza: optional"},
    {kJpkV7All, true, true, "JPK/Deklaracja/Naglowek/KodFormularzaDekl: optional"},
    {kJpkV7All, true, true, "JPK/Deklaracja/Naglowek/WariantFormularzaDekl: optional"},
    {kJpkV7All, false, true, "JPK/Deklaracja/Naglowek/Kwartal: optional"},
};

// Picks the rows whose version bits include the schema and whose flag for the form is set.
std::set<std::string> Departures(JpkV7Schema schema, bool monthly)
{
    std::set<std::string> all;
    for (const Departure& d : kDepartures)
        if (JpkV7Has(d.Versions, schema) && (monthly ? d.Monthly : d.Quarterly))
            all.insert(d.Difference);
    return all;
}

// Runs each version in both forms, each against the schema file of that form.
TEST(JpkV7Conformance, TreesFollowTheOfficialSchemas)
{
    for (JpkV7Schema schema : kJpkV7Schemas)
        for (bool monthly : {true, false}) {
            SCOPED_TRACE(JpkV7Name(schema, monthly).toStdString());
            const SchemaSet schemas(QLatin1String(JpkV7Form(schema, monthly).Path));
            ASSERT_NE(schemas.Main(), nullptr);
            const Node* jpk = GlobalElement(*schemas.Main(), u"JPK"_s);
            ASSERT_NE(jpk, nullptr);
            auto ours = MakeJpkV7(schema);
            ours->Setup(monthly);
            // The marks that start omitted are in the schema all the same.
            TXsdAtom& positions = *ours->Position(u"P_10"_s)->Parent();
            // Compare passes over children that are absent and not required, so marks left omitted
            // would be noted as missing.
            for (std::size_t i = 0; i < positions.GetChildCount(); ++i)
                positions.GetChild(i)->Absent = false;
            Walk walk(schemas);
            walk.Compare(ours->Root(), *jpk, u"JPK"_s);
            // Equality works both ways: a new difference fails, and so does a listed departure
            // that no longer occurs.
            EXPECT_EQ(walk.Differences, Departures(schema, monthly));
            // Samples from separate branches, to show that the walk got down into each of them.
            for (const char* path :
                 {"JPK/Podmiot1/OsobaFizyczna/NIP", "JPK/Podmiot1/OsobaFizyczna/Telefon",
                  "JPK/Podmiot1/OsobaNiefizyczna/PelnaNazwa",
                  "JPK/Deklaracja/PozycjeSzczegolowe/P_ORDZU",
                  "JPK/Ewidencja/ZakupCtrl/PodatekNaliczony"})
                EXPECT_TRUE(walk.Compared.count(path)) << path;
        }
}

// The smallest document a filler can make of each form validates: header, a company, the
// declaration with its required totals, empty records.
TEST(JpkV7Conformance, MinimallyFilledDocumentsValidate)
{
    for (JpkV7Schema schema : kJpkV7Schemas)
        for (bool monthly : {true, false}) {
            SCOPED_TRACE(JpkV7Name(schema, monthly).toStdString());
            auto jpk = MakeJpkV7(schema);
            jpk->Setup(monthly);
            jpk->FillMinimal(monthly);
            // The flag that set up and filled the document also picks the schema, so a form is
            // checked against its own rules.
            EXPECT_TRUE(ValidatesAgainstSchema(jpk->Bytes(),
                                               QLatin1String(JpkV7Form(schema, monthly).Path)));
        }
}

// Takes the full name with its prefix, unlike Walk, which compares local names. The name must be
// that of an element, since the cast is not checked.
TXsdElement& Child(TXsdAtom& parent, const QString& name)
{
    for (std::size_t i = 0; i < parent.GetChildCount(); ++i)
        if (parent.GetChild(i)->Name() == name)
            return *static_cast<TXsdElement*>(parent.GetChild(i));
    // An unknown name throws, which fails the test instead of handing back a null reference.
    throw std::invalid_argument(name.toStdString());
}

// A natural person's return with taxes of both sides, a refund term and a declared mark.
TEST(JpkV7Conformance, AFilledDeclarationOfAPersonValidates)
{
    for (JpkV7Schema schema : kJpkV7Schemas)
        for (bool monthly : {true, false}) {
            SCOPED_TRACE(JpkV7Name(schema, monthly).toStdString());
            auto jpk = MakeJpkV7(schema);
            jpk->Setup(monthly);
            jpk->FillMinimal(monthly);
            // The minimal fill makes the taxpayer a company, so that alternative is given up
            // before the person is chosen.
            jpk->Named(u"OsobaNiefizyczna"_s).Chosen = false;
            TXsdElement& person = jpk->Named(u"OsobaFizyczna"_s);
            person.Chosen = true;
            const std::pair<QString, QString> personal[] = {
                {u"etd:NIP"_s, u"1111111111"_s},    {u"etd:ImiePierwsze"_s, u"Jan"_s},
                {u"etd:Nazwisko"_s, u"Kowalski"_s}, {u"etd:DataUrodzenia"_s, u"1980-05-01"_s},
                {u"Email"_s, u"jan@example.com"_s}, {u"Telefon"_s, u"+48 600 100 200"_s}};
            for (const auto& [name, text] : personal)
                Child(person, name).Value()->SetText(text);

            // Worked through: deductible tax 100 less output tax 30 leaves 70, and P_52 brings it
            // to 75. Taking off the 40 of P_54 leaves the 35 expected in P_62. The amounts in P_19
            // and P_42 are tax bases and do not enter this sum.
            const std::pair<const char*, int> entered[] = {{"P_19", 130}, {"P_20", 30},
                                                           {"P_42", 400}, {"P_43", 100},
                                                           {"P_52", 5},   {"P_54", 40}};
            for (const auto& [name, amount] : entered) {
                TXsdElement* position = jpk->Position(QLatin1String(name));
                position->Value()->SetValue(TMultiVar(amount));
                position->Absent = false;
            }
            // These are shown but not entered; their amounts come from Recalculate.
            for (const char* total : {"P_37", "P_48", "P_53", "P_62"})
                jpk->Position(QLatin1String(total))->Absent = false;
            // P_55 is one of several alternatives, so it has to be chosen as well as no longer
            // absent.
            jpk->Position(u"P_55"_s)->Chosen = true;
            jpk->Position(u"P_55"_s)->Absent = false;
            jpk->Position(u"P_63"_s)->Absent = false;
            // Has to follow the entered amounts and precede both the check of P_62 and the writing
            // of the bytes.
            jpk->Recalculate();
            EXPECT_EQ(jpk->Position(u"P_62"_s)->Value()->GetText(), u"35"_s);

            const QByteArray bytes = jpk->Bytes();
            // Validation alone would not show that the entered name reached the file under its
            // prefix.
            EXPECT_TRUE(bytes.contains("<etd:ImiePierwsze>Jan</etd:ImiePierwsze>"));
            EXPECT_TRUE(
                ValidatesAgainstSchema(bytes, QLatin1String(JpkV7Form(schema, monthly).Path)));
        }
}

// What a box holds is what the schema takes: boxes whose totals are all within what a box holds
// (no total past it) make a file that validates, and one złoty more, which names a total past
// it, makes a total the schema's type rejects.
TEST(JpkV7Conformance, TotalsWithinWhatABoxHoldsValidateAndNoMore)
{
    // Fourteen nines, so one more needs a fifteenth digit. It is beyond a 32-bit int, which is why
    // the amounts below go in through SetAsInt64.
    constexpr std::int64_t kTop = 99'999'999'999'999;
    // The cases come in pairs, the first just within the limit and the second one past it. P_10 at
    // the top fits, but with 1 in P_11 their sum is 100 000 000 000 000. P_20 and P_43 both at the
    // top cancel out, while P_44 at -1 raises the difference to the top plus 1. P_43 alone at the
    // top fits, and 1 in P_52 carries the surplus over.
    const struct
    {
        std::vector<std::pair<const char*, std::int64_t>> Entered;
        bool Within;
    } kCases[] = {
        {{{"P_10", kTop}}, true},
        {{{"P_10", kTop}, {"P_11", 1}}, false},
        {{{"P_19", 0}, {"P_20", kTop}, {"P_42", 0}, {"P_43", kTop}}, true},
        {{{"P_19", 0}, {"P_20", kTop}, {"P_44", -1}}, false},
        {{{"P_42", 0}, {"P_43", kTop}}, true},
        {{{"P_42", 0}, {"P_43", kTop}, {"P_52", 1}}, false},
    };
    const Currency most = Currency::FromUnits(kTop, 0);
    for (JpkV7Schema schema : kJpkV7Schemas)
        for (const auto& c : kCases) {
            // Named after the last box entered, which in the failing cases is the one that tips
            // the total over.
            SCOPED_TRACE(JpkV7Name(schema, true).toStdString() + " " + c.Entered.back().first);
            auto jpk = MakeJpkV7(schema);
            int rejected = 0;
            // Set before Setup, so that refusals during filling are counted too. Clearing raise
            // lets the test carry on after a refused value and count it.
            jpk->Binding().OnInvalidValue = [&](TXsdValue*, const QString&, bool& raise) {
                ++rejected;
                raise = false;
            };
            jpk->Setup(true);
            jpk->FillMinimal(true);
            for (const auto& [name, amount] : c.Entered) {
                TMultiVar v;
                v.SetAsInt64(amount);
                TXsdElement* position = jpk->Position(QLatin1String(name));
                position->Value()->SetValue(v);
                position->Absent = false;
            }
            // With nothing refused so far, a refusal counted after Recalculate can only come from
            // a computed total.
            ASSERT_EQ(rejected, 0) << "every box holds its amount";
            jpk->Recalculate();
            // Two separate judgements must agree with the case: the search for a total above the
            // limit, where null means none, and the schema type's own refusal of the value.
            EXPECT_EQ(jpk->FirstTotalPast(nullptr, {}, most) == nullptr, c.Within);
            EXPECT_EQ(rejected == 0, c.Within);
            // In the other cases a total was refused, so there is no complete document to
            // validate.
            if (c.Within) {
                EXPECT_TRUE(ValidatesAgainstSchema(jpk->Bytes(),
                                                   QLatin1String(JpkV7Form(schema, true).Path)));
            }
        }
}

} // namespace
