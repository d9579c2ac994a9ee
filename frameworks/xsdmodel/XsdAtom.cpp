/*
 * Implements the node tree of a typed document: ownership, names, bindings, values made on demand,
 * and the reading and writing of attributes. A node joins its parent's list while it is
 * constructed, and the parent destroys it; what a plain leaf does not need sits in extras
 * allocated when first asked for. Through its binding, found by walking up the tree, a node
 * reaches the factory that makes its value, the document whose prefix qualifies its name, and the
 * policy that decides whether an error throws.
 */
#include "XsdAtom.h"

#include "XsdAtom_p.h"

#include "TextcodecCore.h"
#include "XML.h"
#include "XsdDocument.h"
#include "XsdErrors.h"
#include "XsdLines.h"
#include "XsdStructure.h"
#include "XsdValue.h"
#include "XsdValueFactory.h"

#include <mutex>
#include <unordered_set>

using namespace Qt::StringLiterals;

namespace {

// One copy of every node name for the whole process: a schema has a fixed set of them. A
// node-based set, since the nodes keep pointers into it while it grows.
const QString* InternName(const QString& name)
{
    static std::mutex guard;
    static std::unordered_set<QString> names;
    const std::lock_guard lock(guard);
    // For a name seen before, insert answers the element already there, so equal names give equal
    // pointers. Nothing is ever erased, which keeps the pointers held by nodes valid.
    return &*names.insert(name).first;
}

const QString& EmptyText()
{
    static const QString empty;
    return empty;
}

QString Utf8Text(std::string_view bytes)
{
    return QString::fromUtf8(bytes.data(), qsizetype(bytes.size()));
}

} // namespace

std::string XsdXmlText(const QString& text)
{
    std::u16string units(reinterpret_cast<const char16_t*>(text.utf16()), std::size_t(text.size()));
    for (char16_t& u : units) {
        const bool forbidden =
            (u < 0x20 && u != u'\t' && u != u'\n' && u != u'\r') || u == 0xFFFE || u == 0xFFFF;
        // One unit replaces one unit, so the words on both sides stay apart: "a", U+0001, "b"
        // becomes "a b".
        if (forbidden)
            u = u' ';
    }
    return textcodec::Utf16ToUtf8(textcodec::FilterEntitiesIn(units, 0));
}

QString XsdElementText(const XMLElement& element)
{
    const auto& sections = element.GetCDatas();
    bool onlySpace = true;
    for (const XMLContent& text : element.GetContents())
        for (const char c : text.GetValue())
            onlySpace = onlySpace && (c == ' ' || c == '\t' || c == '\n' || c == '\r');
    // Sections "x" and "y" with only line breaks around them give "xy". With a text "t" beside
    // them the sections are ignored and the first text is the result. An element with no text at
    // all leaves onlySpace true, so its sections count.
    if (sections.empty() || !onlySpace) {
        const std::string_view text = element.GetContentText(0);
        return Utf8Text(text);
    }
    std::string joined;
    for (const XMLCData& section : sections)
        joined += section.GetValue();
    return Utf8Text(joined);
}

std::string XsdStartTag(const QString& name)
{
    std::string tag(1, '<');
    tag += name.toStdString();
    tag += '>';
    return tag;
}

std::string XsdEndTag(const QString& name)
{
    std::string tag("</");
    tag += name.toStdString();
    tag += '>';
    return tag;
}

// A structure equal to the one the parent already resolves to is treated like null; only a root or
// a node that switches binding pays for extras here.
TXsdAtom::TXsdAtom(TXsdAtom* parent, const QString& name, int typeId, TXsdStructure* structure)
    : FName(InternName(name)), FParent(parent), FTypeId(typeId),
      FValueMade(typeId == 0) // no factory answers 0: structured nodes have no value
{
    // Most nodes take their parent's binding and keep none of their own.
    if (!parent || (structure && structure != parent->Structure())) {
        EnsureExtras().Structure = structure;
        FOwnStructure = true;
    }
    // The derived part of this node does not exist yet, so an AddChild override may store the
    // pointer but must not call virtual methods such as GetKind on it.
    if (parent)
        parent->AddChild(this);
}

TXsdAtom::~TXsdAtom()
{
    // The value was made with a pointer to this node, so it goes first, while the children and
    // extras still exist.
    FValue.reset();
    DeleteChildren();
}

TXsdStructure* TXsdAtom::Structure() const
{
    const TXsdAtom* node = this;
    // The walk stops at the nearest node with a binding of its own, or at the root. A root that is
    // added to a parent later keeps its binding, because FOwnStructure stays set.
    while (node->FParent && !node->FOwnStructure)
        node = node->FParent;
    return node->FExtras ? node->FExtras->Structure : nullptr;
}

void TXsdAtom::MakeValue() const
{
    // Set before the factory runs: a type without a value is not asked for again, and a value that
    // calls back into Value() while being made gets null instead of an endless recursion.
    FValueMade = true;
    const TXsdStructure* binding = Structure();
    if (binding && binding->ValueFactory())
        FValue = binding->ValueFactory()->CreateValue(FTypeId, const_cast<TXsdAtom*>(this));
}

bool TXsdAtom::WrittenText(QString& text) const
{
    if (FValueMade) {
        if (FValue)
            text = FValue->GetText();
        return bool(FValue);
    }
    // Works like MakeValue but leaves FValue and FValueMade alone, so the text comes from the
    // starting content of a new value that is dropped on return.
    const TXsdStructure* binding = Structure();
    const std::unique_ptr<TXsdValue> made =
        binding && binding->ValueFactory()
            ? binding->ValueFactory()->CreateValue(FTypeId, const_cast<TXsdAtom*>(this))
            : nullptr;
    if (made)
        text = made->GetText();
    return bool(made);
}

const QString& TXsdAtom::Caption() const
{
    return FExtras ? FExtras->Caption : EmptyText();
}

const QString& TXsdAtom::Description() const
{
    return FExtras ? FExtras->Description : EmptyText();
}

void TXsdAtom::SetCaption(const QString& text)
{
    SetCaption(text, text);
}

void TXsdAtom::SetCaption(const QString& caption, const QString& description)
{
    EnsureExtras().Caption = caption;
    EnsureExtras().Description = description;
}

void TXsdAtom::AddChild(TXsdAtom* child)
{
    // FListed is one flag whichever node holds the child, so it refuses both a repeat here and a
    // node listed elsewhere. A node made with a parent arrives with FParent set; only one made
    // without gets it below.
    if (!child || child == this || child->FListed)
        return;
    EnsureExtras().Children.push_back(child);
    child->FListed = true;
    if (!child->FParent)
        child->FParent = this;
}

std::size_t TXsdAtom::GetChildCount() const
{
    return FExtras ? FExtras->Children.size() : 0;
}

TXsdAtom* TXsdAtom::GetChild(std::size_t index) const
{
    // An index below GetChildCount implies that the extras exist, so neither is tested here.
    return FExtras->Children[index];
}

XsdAtomExtras& TXsdAtom::EnsureExtras()
{
    if (!FExtras)
        FExtras = std::make_unique<XsdAtomExtras>();
    return *FExtras;
}

void TXsdAtom::ReserveChildren(std::size_t count)
{
    std::vector<TXsdAtom*>& children = EnsureExtras().Children;
    children.reserve(children.size() + count);
}

void TXsdAtom::DeleteChildren()
{
    if (!FExtras)
        return;
    // The list is taken out first, so the node already reads as childless while its children are
    // being destroyed.
    const std::vector<TXsdAtom*> children = std::move(FExtras->Children);
    FExtras->Children = {};
    std::vector<void*> blocks;
    for (TXsdAtom* child : children) {
        if (!child->FInBlock) {
            delete child;
            continue;
        }
        // The block goes only once every child in it is gone.
        if (child->FBlockStart)
            blocks.push_back(child);
        // Only the destructor runs: the child lies inside a larger allocation and has no memory of
        // its own to free.
        child->~TXsdAtom();
    }
    // The address of a block's first child is the address of the block itself.
    for (void* block : blocks)
        ::operator delete(block);
}

std::size_t TXsdAtom::GetElementCount() const
{
    std::size_t n = 0;
    for (std::size_t i = 0; i < GetChildCount(); ++i)
        n += GetChild(i)->IsElement();
    return n;
}

int TXsdAtom::IndexOfChild(const TXsdAtom* atom) const
{
    for (std::size_t i = 0; i < GetChildCount(); ++i)
        if (FExtras->Children[i] == atom)
            return int(i);
    return -1;
}

QString TXsdAtom::GetPrefix(const QString& name)
{
    // " ns:Row " gives "ns" and "Row" gives the empty text; with several colons, "a:b:c" gives
    // "a:b".
    const QString trimmed = name.trimmed();
    const qsizetype colon = trimmed.lastIndexOf(u':');
    return colon < 0 ? QString() : trimmed.left(colon);
}

// With the document prefix "p", "Row" becomes "p:Row", while "x:Row" keeps its own prefix. Without
// a document or a prefix the trimmed name is the result.
QString TXsdAtom::GetQualifiedName() const
{
    const TXsdStructure* binding = Structure();
    const TXsdDocument* document = binding ? binding->Document() : nullptr;
    const QString trimmed = Name().trimmed();
    if (!document || document->Prefix.isEmpty() || !GetPrefix(Name()).isEmpty())
        return trimmed;
    return document->Prefix + u':' + trimmed;
}

QString TXsdAtom::GetXmlName() const
{
    const TXsdStructure* binding = Structure();
    const TXsdDocument* document = binding ? binding->Document() : nullptr;
    // The prefix alone is not enough here: QualifyNames must be set as well, otherwise the name
    // goes out exactly as given, untrimmed.
    if (document && !document->Prefix.isEmpty() && document->QualifyNames)
        return GetQualifiedName();
    return Name();
}

QString TXsdAtom::GetPath() const
{
    QStringList names;
    for (const TXsdAtom* node = this; node; node = node->Parent())
        if (!node->IsTransparent())
            names.prepend(node->GetQualifiedName());
    return names.join(u"::"_s);
}

TXsdAttribute::TXsdAttribute(TXsdAtom* parent, const QString& name, int typeId,
                             TXsdStructure* structure)
    : TXsdAtom(parent, name, typeId, structure)
{}

std::string TXsdAttribute::GetXmlText() const
{
    // Required wins over Absent. A type without a value still gives the name with an empty pair of
    // quotes.
    if (Absent && !Required)
        return {};
    std::string out = Name().toStdString();
    out += "=\"";
    if (QString text; WrittenText(text))
        out += XsdXmlText(text);
    out += '"';
    return out;
}

void TXsdAttribute::SaveToStrings(XsdLineSink& lines) const
{
    std::string text = GetXmlText();
    if (!text.empty())
        lines.AddLine(std::move(text));
}

void TXsdAttribute::LoadFromXml(const XMLElement& element)
{
    const QByteArray name = Name().toUtf8();
    const XMLVariable* found =
        element.FindVariable(std::string_view(name.constData(), std::size_t(name.size())));
    // A missing optional attribute changes nothing: value and Absent stay as they were before the
    // load.
    if (found) {
        if (Value())
            Value()->SetText(Utf8Text(found->GetValue()));
        return;
    }
    if (Required)
        RaiseNoRequiredAttribute();
}

void TXsdAttribute::RaiseNoRequiredAttribute()
{
    // The policy asked is that of the element that lacks the attribute, even if the attribute has
    // a binding of its own. When it does not ask for a throw, loading goes on.
    const TXsdStructure* binding = Parent() ? Parent()->Structure() : Structure();
    if (TXsdStructure::MustRaise(binding, &TXsdStructure::OnNoRequiredAttribute, this))
        throw ENoXsdAttribute();
}
