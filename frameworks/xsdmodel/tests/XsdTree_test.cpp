// Names, paths, ownership and attributes of the node tree.
#include "XsdTestSupport.h"

#include <span>

using namespace Qt::StringLiterals;

namespace {

// Counts its destructions.
class CountedElement : public TXsdElement
{
public:
    CountedElement(TXsdAtom* parent, const QString& name, int* destroyed)
        : TXsdElement(parent, name, 2), FDestroyed(destroyed)
    {}
    // Writes through a pointer to the test's own counter, so that counter must be declared outside
    // the block that holds the binding.
    ~CountedElement() override { ++*FDestroyed; }

private:
    int* FDestroyed;
};

// A row that makes its fixed children in one block.
class BlockRow : public TXsdElement
{
public:
    // The base class is built before First, so the row is already under its parent when
    // AddPlainChildren runs. The children belong to the row and must not be deleted singly.
    BlockRow(TXsdAtom* parent, std::span<const XsdPlainChild> children)
        : TXsdElement(parent, QStringLiteral("Row"), 0), First(AddPlainChildren(children))
    {}
    // The first of the children, which lie side by side in the order of the span: First + i is
    // child i. Null when the span is empty.
    TXsdElement* First;
};

TEST(XsdTreeTest, AChildIsAddedOnceAndOwnedByOneParent)
{
    TestBinding binding;
    auto* a = new TXsdElement(&binding.Root(), QStringLiteral("A"), 0);
    auto* b = new TXsdElement(&binding.Root(), QStringLiteral("B"), 0);
    auto* c = new TXsdElement(a, QStringLiteral("C"), 2);
    // The constructor has already put A under the root, so this second call must leave the count
    // at 2.
    binding.Root().AddChild(a);
    // A node that has a parent is not moved or shared: C stays at index 0 of A, and B remains
    // without children. Were it listed in both, two parents would own it.
    b->AddChild(c); // C belongs to A
    EXPECT_EQ(binding.Root().GetChildCount(), 2u);
    EXPECT_EQ(b->GetChildCount(), 0u);
    EXPECT_EQ(a->IndexOfChild(c), 0);
    EXPECT_EQ(b->IndexOfChild(c), -1);
    EXPECT_EQ(c->Structure(), &binding);
    // C was made with type id 2 and carries a value; A has type id 0, the id of an element with
    // content, and has none.
    EXPECT_NE(c->Value(), nullptr);
    EXPECT_EQ(a->Value(), nullptr);
}

TEST(XsdTreeTest, DeletingANodeDeletesEveryDescendantOnce)
{
    // Outlives the inner block, whose end destroys the binding and with it A, B, C and D. A count
    // below 4 would mean a leaked node, a higher one a double deletion.
    int destroyed = 0;
    {
        TestBinding binding;
        auto* a = new CountedElement(&binding.Root(), QStringLiteral("A"), &destroyed);
        auto* b = new CountedElement(a, QStringLiteral("B"), &destroyed);
        new CountedElement(b, QStringLiteral("C"), &destroyed);
        new CountedElement(a, QStringLiteral("D"), &destroyed);
    }
    EXPECT_EQ(destroyed, 4);
}

TEST(XsdTreeTest, ChildrenMadeInOneBlockAreOrdinaryChildrenAndGoWithTheirParent)
{
    // The third field is Optional, the reverse of Required: B, with true, must come out with
    // Required 0, and A and C with 1.
    const XsdPlainChild children[] = {{QStringLiteral("A"), 2, false},
                                      {QStringLiteral("B"), 3, true},
                                      {QStringLiteral("C"), 0, false}};
    int destroyed = 0;
    {
        TestBinding binding;
        auto* list = new TXsdElementsList(&binding.Root(), QStringLiteral("Rows"));
        for (int n = 0; n < 3; ++n) {
            auto* row = new BlockRow(list, children);
            ASSERT_EQ(row->GetChildCount(), 3u);
            for (std::size_t i = 0; i < 3; ++i) {
                auto* child = static_cast<TXsdElement*>(row->GetChild(i));
                // Pins the block layout: GetChild(i) must return the very address First + i and
                // not a copy or a separately made node.
                EXPECT_EQ(child, row->First + i);
                EXPECT_EQ(child->Name(), children[i].Name);
                EXPECT_EQ(child->TypeId(), children[i].TypeId);
                EXPECT_EQ(child->Required, children[i].Optional ? 0 : 1);
                EXPECT_EQ(child->Parent(), row);
                EXPECT_EQ(child->Structure(), &binding);
            }
            // What block children own goes with them: values kept aside, attributes, children.
            row->First[0].Value()->SetText(QStringLiteral("a text long enough to be kept aside"));
            row->First[1].Value()->SetText(QStringLiteral("12.5"));
            row->First[0].AddAttribute(QStringLiteral("x"), 2)->Value()->SetText(u"y"_s);
            // A node made with plain new under a block child mixes the two kinds of ownership. It
            // has to be destroyed along with C, even though C itself is part of the block.
            new CountedElement(&row->First[2], QStringLiteral("D"), &destroyed);
            EXPECT_EQ(Written(*row), "<Row>\n<A x=\"y\">a text long enough to be kept aside</A>\n"
                                     "<B>12.5</B>\n<C>\n<D></D>\n</C>\n</Row>\n");
        }
        // Three rows with one D apiece go here, hence 3. The row added afterwards is left to the
        // binding's destructor, which brings the count to 4.
        list->Clear();
        EXPECT_EQ(destroyed, 3);
        new BlockRow(list, children);
        new CountedElement(&static_cast<BlockRow*>(list->GetChild(0))->First[2],
                           QStringLiteral("D"), &destroyed);
        // D hangs under the block child C, so the row itself still has three children.
        EXPECT_EQ(static_cast<BlockRow*>(list->GetChild(0))->GetChildCount(), 3u);
        // A row with no parent and an empty span is allowed too; being a temporary, it is gone at
        // the end of the statement.
        EXPECT_EQ(BlockRow(nullptr, {}).First, nullptr);
    }
    EXPECT_EQ(destroyed, 4);
}

TEST(XsdTreeTest, Prefixes)
{
    // The cut is at the last colon, so "a:b:c" gives "a:b" and not "a". Surrounding blanks are
    // dropped, and a name with no colon has the empty prefix.
    EXPECT_EQ(TXsdAtom::GetPrefix(QStringLiteral("a:b:c")), QStringLiteral("a:b"));
    EXPECT_EQ(TXsdAtom::GetPrefix(QStringLiteral(" etd:NIP ")), QStringLiteral("etd"));
    EXPECT_EQ(TXsdAtom::GetPrefix(QStringLiteral("Naglowek")), QString());
}

TEST(XsdTreeTest, QualifiedAndXmlNames)
{
    struct Case
    {
        const char* DocumentPrefix;
        bool Qualify;
        const char* Name;
        const char* Qualified;
        const char* Xml;
    };
    // The two names follow different rules. GetQualifiedName trims the name and adds the
    // document's prefix unless the name has its own, whatever QualifyNames says. GetXmlName adds
    // the prefix when QualifyNames is set and otherwise returns the name as given, blanks
    // included: " Naglowek" stays " Naglowek" but qualifies as "ns1:Naglowek".
    for (const Case c : {Case{"ns1", false, "Naglowek", "ns1:Naglowek", "Naglowek"},
                         Case{"ns1", false, "etd:NIP", "etd:NIP", "etd:NIP"},
                         Case{"ns1", false, " Naglowek", "ns1:Naglowek", " Naglowek"},
                         Case{"ns1", true, "Naglowek", "ns1:Naglowek", "ns1:Naglowek"},
                         Case{"", true, " Naglowek ", "Naglowek", " Naglowek "}}) {
        SCOPED_TRACE(c.Name);
        TestBinding binding;
        binding.Root().Prefix = Q(c.DocumentPrefix);
        binding.Root().QualifyNames = c.Qualify;
        auto* e = new TXsdElement(&binding.Root(), Q(c.Name), 0);
        EXPECT_EQ(e->GetQualifiedName(), Q(c.Qualified));
        EXPECT_EQ(e->GetXmlName(), Q(c.Xml));
    }
}

TEST(XsdTreeTest, PathsSkipTransparentNodes)
{
    TestBinding binding(QStringLiteral("JPK"));
    auto* header = new TXsdElement(&binding.Root(), QStringLiteral("Naglowek"), 0);
    // The sequence is a real node between Naglowek and KodFormularza, yet "Seq" must not show up
    // in the path.
    auto* sequence = new TXsdSequence(header, QStringLiteral("Seq"));
    auto* form = new TXsdElement(sequence, QStringLiteral("KodFormularza"), 1);
    TXsdAttribute* code = form->AddAttribute(QStringLiteral("kodSystemowy"), 1);
    EXPECT_EQ(code->GetPath(), QStringLiteral("JPK::Naglowek::KodFormularza::kodSystemowy"));
    EXPECT_EQ(header->GetPath(), QStringLiteral("JPK::Naglowek"));
    EXPECT_EQ(binding.Root().GetPath(), QStringLiteral("JPK"));
    // Paths are worked out when asked for: a prefix set after the tree was built appears at once,
    // on the root and on the header alike.
    binding.Root().Prefix = QStringLiteral("tns");
    EXPECT_EQ(header->GetPath(), QStringLiteral("tns:JPK::tns:Naglowek"));
}

TEST(XsdTreeTest, CaptionsLeaveTheName)
{
    TestBinding binding;
    auto* e = new TXsdElement(&binding.Root(), QStringLiteral("NrKadluba"), 1);
    EXPECT_EQ(e->Caption(), QString());
    e->SetCaption(Q("Nr kadłuba"));
    EXPECT_EQ(e->Name(), QStringLiteral("NrKadluba"));
    EXPECT_EQ(e->Caption(), Q("Nr kadłuba"));
    EXPECT_EQ(e->Description(), Q("Nr kadłuba"));
}

TEST(XsdTreeTest, AttributesAreFoundWithoutCase)
{
    TestBinding binding;
    auto* e = new TXsdElement(&binding.Root(), QStringLiteral("E"), 1);
    TXsdAttribute* a = e->AddAttribute(QStringLiteral("kodSystemowy"), 1);
    // A name that differs in case alone is the same attribute, so the existing one comes back and
    // no second one is made, even though another type id is asked for.
    EXPECT_EQ(e->AddAttribute(QStringLiteral("KODSYSTEMOWY"), 2), a);
    EXPECT_EQ(e->GetAttributeCount(), 1u);
    // Attributes are kept among the children, so GetChildCount() includes them and
    // GetElementCount() does not. Code that walks children by index has to allow for this.
    EXPECT_EQ(e->GetChildCount(), 1u);
    EXPECT_EQ(e->GetElementCount(), 0u);
    EXPECT_EQ(e->FindAttribute(QStringLiteral("KodSystemowy")), a);
    EXPECT_EQ(e->IndexOfAttribute(a), 0);
    // The whole name has to match; the beginning "kod" is not enough.
    EXPECT_EQ(e->FindAttribute(QStringLiteral("kod")), nullptr);
}

TEST(XsdTreeTest, UnchosenAlternatives)
{
    TestBinding binding;
    auto* e = new TXsdElement(&binding.Root(), QStringLiteral("E"), 0);
    auto* a = new TXsdElement(e, QStringLiteral("A"), 1);
    auto* b = new TXsdElement(e, QStringLiteral("B"), 1);
    auto* c = new TXsdElement(e, QStringLiteral("C"), 1);
    e->AddChoice({a, b});
    a->Chosen = true;
    EXPECT_FALSE(a->IsUnchosenAlternative());
    EXPECT_TRUE(b->IsUnchosenAlternative());
    // C shares the parent but is in no choice, so choosing A does not affect it. The root has no
    // parent at all and must answer false as well.
    EXPECT_FALSE(c->IsUnchosenAlternative());
    EXPECT_FALSE(binding.Root().IsUnchosenAlternative());
    EXPECT_EQ(e->GetChoiceCount(), 1u);
    // The first index picks the choice, the second the alternative, in the order given to
    // AddChoice.
    EXPECT_EQ(e->GetChoiceItem(0, 1), b);
}

} // namespace
