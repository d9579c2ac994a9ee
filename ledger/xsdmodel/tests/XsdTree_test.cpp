// Names, paths, ownership and attributes of the node tree.
#include "XsdTestSupport.h"

namespace {

// Counts its destructions.
class CountedElement : public TXsdElement
{
public:
    CountedElement(TXsdAtom* parent, const QString& name, int* destroyed)
        : TXsdElement(parent, name, 2), FDestroyed(destroyed)
    {}
    ~CountedElement() override { ++*FDestroyed; }

private:
    int* FDestroyed;
};

TEST(XsdTreeTest, AChildIsAddedOnceAndOwnedByOneParent)
{
    TestBinding binding;
    auto* a = new TXsdElement(&binding.Root(), QStringLiteral("A"), 0);
    auto* b = new TXsdElement(&binding.Root(), QStringLiteral("B"), 0);
    auto* c = new TXsdElement(a, QStringLiteral("C"), 2);
    binding.Root().AddChild(a);
    b->AddChild(c); // C belongs to A
    EXPECT_EQ(binding.Root().GetChildCount(), 2u);
    EXPECT_EQ(b->GetChildCount(), 0u);
    EXPECT_EQ(a->IndexOfChild(c), 0);
    EXPECT_EQ(b->IndexOfChild(c), -1);
    EXPECT_EQ(c->Structure(), &binding);
    EXPECT_NE(c->Value(), nullptr);
    EXPECT_EQ(a->Value(), nullptr);
}

TEST(XsdTreeTest, DeletingANodeDeletesEveryDescendantOnce)
{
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

TEST(XsdTreeTest, Prefixes)
{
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
    auto* sequence = new TXsdSequence(header, QStringLiteral("Seq"));
    auto* form = new TXsdElement(sequence, QStringLiteral("KodFormularza"), 1);
    TXsdAttribute* code = form->AddAttribute(QStringLiteral("kodSystemowy"), 1);
    EXPECT_EQ(code->GetPath(), QStringLiteral("JPK::Naglowek::KodFormularza::kodSystemowy"));
    EXPECT_EQ(header->GetPath(), QStringLiteral("JPK::Naglowek"));
    EXPECT_EQ(binding.Root().GetPath(), QStringLiteral("JPK"));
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
    EXPECT_EQ(e->AddAttribute(QStringLiteral("KODSYSTEMOWY"), 2), a);
    EXPECT_EQ(e->GetAttributeCount(), 1u);
    EXPECT_EQ(e->GetChildCount(), 1u);
    EXPECT_EQ(e->GetElementCount(), 0u);
    EXPECT_EQ(e->FindAttribute(QStringLiteral("KodSystemowy")), a);
    EXPECT_EQ(e->IndexOfAttribute(a), 0);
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
    EXPECT_FALSE(c->IsUnchosenAlternative());
    EXPECT_FALSE(binding.Root().IsUnchosenAlternative());
    EXPECT_EQ(e->GetChoiceCount(), 1u);
    EXPECT_EQ(e->GetChoiceItem(0, 1), b);
}

} // namespace
