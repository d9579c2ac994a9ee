// Sequences, element and value lists and repeated elements, written and read.
#include "XsdTestSupport.h"

namespace {

using Contacts = TMultipliedXsdElement<TXsdElement, 0, 3>;
using Corrected = TMultipliedXsdElement<TXsdElement, 1, 50000>;

TEST(SequenceTest, PresenceInAnElement)
{
    // A sequence with a required A, an optional B, and a choice group of C and D in which C is
    // required.
    struct Case
    {
        const char* Xml;
        bool Present;
    };
    for (const Case c :
         {Case{"<P><A/></P>", true}, Case{"<P><A/><B/></P>", true}, Case{"<P><B/></P>", false},
          Case{"<P/>", false}, Case{"<P><A/><D/></P>", true}, Case{"<P><X/></P>", false}}) {
        SCOPED_TRACE(c.Xml);
        TestBinding binding;
        auto* parent = new TXsdElement(&binding.Root(), QStringLiteral("P"), 0);
        auto* sequence = new TXsdSequence(parent, QStringLiteral("S"));
        new TXsdElement(sequence, QStringLiteral("A"), 1);
        (new TXsdElement(sequence, QStringLiteral("B"), 1))->Required = 0;
        auto* cAlt = new TXsdElement(sequence, QStringLiteral("C"), 1);
        auto* dAlt = new TXsdElement(sequence, QStringLiteral("D"), 1);
        sequence->AddChoice({cAlt, dAlt});
        new TXsdValuesList(sequence, QStringLiteral("L"), 1); // may be empty
        XML xml;
        ASSERT_TRUE(xml.Parse(c.Xml).Ok());
        EXPECT_EQ(sequence->IsPresentIn(*xml.GetRootElement()), c.Present);
    }
}

TEST(SequenceTest, AllOptionalNeedsOneChild)
{
    TestBinding binding;
    auto* sequence = new TXsdSequence(&binding.Root(), QStringLiteral("S"));
    (new TXsdElement(sequence, QStringLiteral("A"), 1))->Required = 0;
    XML xml;
    ASSERT_TRUE(xml.Parse("<P/>").Ok());
    EXPECT_FALSE(sequence->IsPresentIn(*xml.GetRootElement()));
    EXPECT_EQ(sequence->AddAttribute(QStringLiteral("a"), 1), nullptr);
}

TEST(SequenceTest, AChosenSequenceIsReadAndWrittenInsideItsParent)
{
    TestBinding binding(QStringLiteral("R"));
    auto* parent = new TXsdElement(&binding.Root(), QStringLiteral("P"), 0);
    auto* plain = new TXsdElement(parent, QStringLiteral("Kod"), 1);
    auto* pair = new TXsdSequence(parent, QStringLiteral("Para"));
    auto* a = new TXsdElement(pair, QStringLiteral("A"), 1);
    new TXsdElement(pair, QStringLiteral("B"), 1);
    parent->AddChoice({plain, pair});
    ASSERT_TRUE(binding.Root().LoadFromText("<R><P><A>1</A><B>2</B></P></R>"));
    EXPECT_TRUE(pair->Chosen);
    EXPECT_FALSE(plain->Chosen);
    EXPECT_EQ(a->Value()->GetText(), QStringLiteral("1"));
    EXPECT_EQ(Written(*parent), "<P>\n<A>1</A>\n<B>2</B>\n</P>\n");
}

TEST(ValuesListTest, WritesWithAndWithoutItsOwnTag)
{
    TestBinding binding;
    auto* list = new TXsdValuesList(&binding.Root(), QStringLiteral("L"), 1);
    list->AddValue(TMultiVar(QStringLiteral("a")));
    list->AddValue(TMultiVar(QStringLiteral("b & c")));
    EXPECT_EQ(Written(*list), "<L>a</L>\n<L>b &amp; c</L>\n");
    list->Transparent = false;
    EXPECT_EQ(Written(*list), "<L>\n<L>a</L>\n<L>b &amp; c</L>\n</L>\n");
    list->Delete(0);
    EXPECT_EQ(list->GetCount(), 1u);
    EXPECT_EQ(list->GetItem(0)->GetText(), QStringLiteral("b & c"));
    EXPECT_EQ(list->GetItem(0)->Owner(), list);
}

TEST(ValuesListTest, ReadingTwiceGivesTheSameItems)
{
    TestBinding binding(QStringLiteral("R"));
    auto* list = new TXsdValuesList(&binding.Root(), QStringLiteral("L"), 6);
    for (int pass = 0; pass < 2; ++pass)
        ASSERT_TRUE(binding.Root().LoadFromText("<R><L>1</L><X/><L>2</L><L>3</L></R>"));
    ASSERT_EQ(list->GetCount(), 3u);
    EXPECT_EQ(list->GetItem(2)->GetText(), QStringLiteral("3"));
}

TEST(ValuesListTest, ARaisedReportKeepsTheValuesBeforeIt)
{
    TestBinding binding(QStringLiteral("R"));
    auto* list = new TXsdValuesList(&binding.Root(), QStringLiteral("L"), 8);
    EXPECT_THROW(binding.Root().LoadFromText("<R><L>1</L><L>x</L><L>3</L></R>"),
                 EXsdInvalidValueFormat);
    EXPECT_EQ(list->GetCount(), 1u);
    EXPECT_THROW(list->AddValue(TMultiVar(300)), EXsdValueOutOfRange);
    EXPECT_EQ(list->GetCount(), 1u);
    binding.IgnoreErrors = true;
    list->AddValue(TMultiVar(300));
    EXPECT_EQ(list->GetItem(1)->GetText(), QStringLiteral("300"));
    // a value the before-change question refuses is kept with its initial content
    binding.OnBeforeSetValue = [](TXsdValue*, TMultiVar&, bool& allow) { allow = false; };
    list->AddValue(TMultiVar(5));
    ASSERT_EQ(list->GetCount(), 3u);
    EXPECT_EQ(list->GetItem(2)->GetText(), QStringLiteral("0"));
}

TEST(ValuesListTest, AnUnknownTypeIdKeepsTheListEmpty)
{
    TestBinding binding(QStringLiteral("R"));
    auto* list = new TXsdValuesList(&binding.Root(), QStringLiteral("L"), 999);
    list->AddValue(TMultiVar(1));
    ASSERT_TRUE(binding.Root().LoadFromText("<R><L>1</L></R>"));
    EXPECT_EQ(list->GetCount(), 0u);
    EXPECT_FALSE(list->HasItems());
}

TEST(ElementsListTest, ItemsStandInTheParentAndReadingClearsFirst)
{
    TestBinding binding(QStringLiteral("R"));
    auto* parent = new TXsdElement(&binding.Root(), QStringLiteral("P"), 0);
    auto* list = new TXsdElementsList(parent, QStringLiteral("W"));
    for (int i = 0; i < 3; ++i)
        list->AddItem(new TXsdElement(list, QStringLiteral("W"), 6));
    list->AddItem(static_cast<TXsdElement*>(list->GetChild(0))); // already an item
    EXPECT_EQ(Written(*parent), "<P>\n<W>0</W>\n<W>0</W>\n<W>0</W>\n</P>\n");
    EXPECT_EQ(list->Add(), nullptr); // no item class
    list->Clear();
    EXPECT_FALSE(list->HasItems());
    EXPECT_EQ(Written(*list), "");
}

// Repeated elements with occurrence limits.
TEST(MultipliedElementTest, SlotsAreFilledOnDemandAndWrittenInOrder)
{
    TestBinding binding(QStringLiteral("R"));
    auto* contacts = new Contacts(&binding.Root(), QStringLiteral("Kontakt"), 1);
    EXPECT_FALSE(contacts->HasItems());
    EXPECT_EQ(contacts->LastItemIndex(), -1);
    EXPECT_EQ(Written(*contacts), "");
    TXsdElement* last = contacts->ItemAt(2);
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(contacts->ItemAt(2), last);
    EXPECT_EQ(contacts->ItemAt(3), nullptr);
    EXPECT_EQ(contacts->ItemAt(-1), nullptr);
    last->Value()->SetText(QStringLiteral("c"));
    contacts->ItemAt(0)->Value()->SetText(QStringLiteral("a"));
    EXPECT_EQ(Written(*contacts), "<Kontakt>a</Kontakt>\n<Kontakt>c</Kontakt>\n");
    EXPECT_EQ(contacts->LastItemIndex(), 2);
    EXPECT_EQ(contacts->GetChildCount(), 2u);
}

TEST(MultipliedElementTest, MinimumItemsExistAfterConstructionAndReset)
{
    TestBinding binding(QStringLiteral("R"));
    auto* corrected = new Corrected(&binding.Root(), QStringLiteral("DaneFaKorygowanej"), 1);
    EXPECT_TRUE(corrected->HasItems());
    EXPECT_EQ(corrected->LastItemIndex(), 0);
    corrected->ItemAt(49999);
    corrected->Clear();
    EXPECT_FALSE(corrected->HasItems());
    corrected->Reset();
    EXPECT_EQ(corrected->LastItemIndex(), 0);
    EXPECT_EQ(corrected->GetChildCount(), 1u);
    EXPECT_EQ(Written(*corrected), "<DaneFaKorygowanej></DaneFaKorygowanej>\n");
}

TEST(MultipliedElementTest, ReadingRenumbersFromZero)
{
    TestBinding binding(QStringLiteral("R"));
    auto* contacts = new Contacts(&binding.Root(), QStringLiteral("Kontakt"), 1);
    contacts->ItemAt(1)->Value()->SetText(QStringLiteral("old"));
    for (int pass = 0; pass < 2; ++pass) {
        ASSERT_TRUE(binding.Root().LoadFromText(
            "<R><Kontakt>a</Kontakt><kontakt>x</kontakt><Kontakt>b</Kontakt></R>"));
        EXPECT_EQ(contacts->LastItemIndex(), 1);
        EXPECT_EQ(contacts->GetChildCount(), 2u);
        EXPECT_EQ(contacts->ItemAt(1)->Value()->GetText(), QStringLiteral("b"));
    }
}

TEST(MultipliedElementTest, OccurrencesBeyondTheMaximumAreSkippedAndReported)
{
    const std::string_view text =
        "<R><Kontakt>1</Kontakt><Kontakt>2</Kontakt><Kontakt>3</Kontakt><Kontakt>4</Kontakt>"
        "<Kontakt>5</Kontakt><Po>x</Po></R>";
    {
        TestBinding binding(QStringLiteral("R"));
        auto* contacts = new Contacts(&binding.Root(), QStringLiteral("Kontakt"), 1);
        auto* after = new TXsdElement(&binding.Root(), QStringLiteral("Po"), 1);
        binding.CollectReports();
        ASSERT_TRUE(binding.Root().LoadFromText(text));
        EXPECT_EQ(binding.Reports(), QStringList{QStringLiteral("occurrence 3 of R")});
        EXPECT_EQ(contacts->LastItemIndex(), 2);
        EXPECT_EQ(contacts->ItemAt(2)->Value()->GetText(), QStringLiteral("3"));
        EXPECT_EQ(after->Value()->GetText(), QStringLiteral("x")); // reading went on
    }
    {
        TestBinding binding(QStringLiteral("R"));
        new Contacts(&binding.Root(), QStringLiteral("Kontakt"), 1);
        try {
            binding.Root().LoadFromText(text);
            ADD_FAILURE() << "no exception";
        } catch (const EXsdTooManyOccurrences& e) {
            EXPECT_EQ(e.Message(), QStringLiteral("Too many occurrences"));
        }
    }
}

} // namespace
