// Patterns, enumerations and their sharing, and the questions asked before a change.
#include "XsdTestSupport.h"

namespace {

TMultiVar Text(const char* s)
{
    return TMultiVar(Q(s));
}

TEST(PatternTest, SearchesCaseInsensitively)
{
    struct Case
    {
        const char* Pattern;
        const char* Input;
        bool Accepted;
    };
    // A pattern is searched for in the text, so "[0-9]" accepts "ab1", and only anchors tie it to
    // the whole text. The dot also matches a line break, and a pattern that does not compile, such
    // as "([", gets every text reported.
    for (const Case c :
         {Case{"^[A-Z]{2}$", "PL", true}, Case{"^[A-Z]{2}$", "pl", true},
          Case{"^[A-Z]{2}$", "PLN", false}, Case{"[0-9]", "ab1", true}, Case{"^.+$", "", false},
          Case{"^a.b$", "a\nb", true}, Case{"([", "anything", false}}) {
        SCOPED_TRACE(testing::Message() << c.Pattern << " " << c.Input);
        TestBinding binding;
        // Reports are collected here, so a refused text shows up as a report and SetText does not
        // throw.
        binding.CollectReports();
        TXsdValue& value = NewValue(binding, 2);
        value.EditFacets().Pattern = Q(c.Pattern);
        value.SetText(Q(c.Input));
        EXPECT_EQ(binding.Reports().isEmpty(), c.Accepted);
        // a tolerated report still stores the text
        EXPECT_EQ(value.GetText(), Q(c.Input));
    }
}

TEST(PatternTest, CompilesEachPatternOnce)
{
    const QString pattern = QStringLiteral("^[0-9]{10}$");
    // Compares the pointers: equal pattern text must give the same compiled object, and a pattern
    // that does not compile gives null.
    EXPECT_EQ(CompiledXsdPattern(pattern), CompiledXsdPattern(QString(pattern)));
    EXPECT_EQ(CompiledXsdPattern(QStringLiteral("([")), nullptr);
}

// Unlike patterns, items are compared with regard to case, so "pl" does not match "PL". The empty
// text gets no exception either: it is refused until an empty item is added. A refused text leaves
// the stored "DE" as it was.
TEST(EnumerationTest, ComparesExactlyAndReportsOutOfRange)
{
    TestBinding binding;
    TXsdValue& value = NewValue(binding, 2);
    value.AddEnumeratedItem(Text("PL"), Q("Polska"), {});
    value.AddEnumeratedItem(Text("DE"), Q("Niemcy"), {});
    EXPECT_NO_THROW(value.SetText(QStringLiteral("DE")));
    EXPECT_THROW(value.SetText(QStringLiteral("pl")), EXsdValueOutOfRange);
    EXPECT_THROW(value.SetText(QString()), EXsdValueOutOfRange);
    EXPECT_EQ(value.GetText(), QStringLiteral("DE"));
    value.AddEnumeratedItem(Text(""), {}, {});
    EXPECT_NO_THROW(value.SetText(QString()));
}

// Equal items may stand side by side, and each operation by value acts on the first one. Deleting
// "1" therefore uncovers the second item, and only a third deletion finds nothing.
TEST(EnumerationTest, FirstEqualItemIsTheOneAffected)
{
    TestBinding binding;
    TXsdValue& value = NewValue(binding, 2);
    value.AddEnumeratedItem(Text("1"), Q("first"), Q("f"));
    value.AddEnumeratedItem(Text("1"), Q("second"), Q("s"));
    EXPECT_EQ(value.GetEnumeratedItemDescription(Text("1")), Q("first"));
    EXPECT_TRUE(value.SetEnumeratedItemShortDescription(Text("1"), Q("F")));
    // Index 1 is the second item, which the change made by value must not have touched.
    EXPECT_EQ(value.GetEnumeratedItem(1).ShortDescription, Q("s"));
    EXPECT_TRUE(value.DeleteEnumeratedItem(Text("1")));
    EXPECT_EQ(value.GetEnumeratedItemDescription(Text("1")), Q("second"));
    EXPECT_TRUE(value.DeleteEnumeratedItem(Text("1")));
    EXPECT_FALSE(value.DeleteEnumeratedItem(Text("1")));
    EXPECT_FALSE(value.HasEnumeratedValue(Text("1")));
    EXPECT_FALSE(value.SetEnumeratedItemDescription(Text("1"), Q("x")));
    // Asking for the description of a missing item gives an empty string and no error.
    EXPECT_EQ(value.GetEnumeratedItemShortDescription(Text("1")), QString());
}

// The items are numbers while the look-up comes as text, so the comparison converts the item and
// not the given value.
TEST(EnumerationTest, ComparesInTheKindOfTheGivenValue)
{
    TestBinding binding;
    TXsdValue& value = NewValue(binding, 6);
    value.AddEnumeratedItem(TMultiVar(1), Q("one"), {});
    value.AddEnumeratedItem(TMultiVar(2), Q("two"), {});
    EXPECT_TRUE(value.HasEnumeratedValue(Text("2")));    // the item read as a text: "2"
    EXPECT_FALSE(value.HasEnumeratedValue(TMultiVar())); // empty equals nothing
    EXPECT_NO_THROW(value.SetText(QStringLiteral("2")));
    EXPECT_THROW(value.SetText(QStringLiteral("3")), EXsdValueOutOfRange);
}

// Both values start on one shared list. The changes to A give it a list of its own with 3 items,
// while B and codes keep 2; deleting from B must in turn leave A alone.
TEST(EnumerationTest, SharedItemsAreCopiedOnAValuesFirstChange)
{
    static const auto codes =
        XsdEnumeration::Make({{Text("PL"), Q("Polska"), {}}, {Text("DE"), Q("Niemcy"), {}}});
    TestBinding binding;
    TXsdValue& a = NewValue(binding, 2, QStringLiteral("A"));
    TXsdValue& b = NewValue(binding, 2, QStringLiteral("B"));
    a.ShareEnumeratedItems(codes);
    b.ShareEnumeratedItems(codes);
    a.SetEnumeratedItemDescription(Text("PL"), Q("Rzeczpospolita Polska"));
    a.AddEnumeratedItem(Text("CZ"), Q("Czechy"), {});
    EXPECT_EQ(b.GetEnumeratedItemDescription(Text("PL")), Q("Polska"));
    EXPECT_EQ(b.GetEnumeratedItemCount(), 2u);
    EXPECT_EQ(codes->Count(), 2u);
    EXPECT_EQ(a.GetEnumeratedItemCount(), 3u);
    EXPECT_TRUE(b.DeleteEnumeratedItem(Text("DE")));
    EXPECT_TRUE(a.HasEnumeratedValue(Text("DE")));
}

TEST(FacetsTest, SharedFacetsAreCopiedOnAValuesFirstChange)
{
    TestBinding binding;
    TXsdValue& a = NewValue(binding, 1, QStringLiteral("A"));
    TXsdValue& b = NewValue(binding, 1, QStringLiteral("B"));
    // Equal addresses show that no copy exists yet; the EditFacets call below makes one for A
    // alone.
    EXPECT_EQ(&a.Facets(), &b.Facets()); // one block for every token
    a.EditFacets().MaxLength = 3;
    a.SetText(QStringLiteral("abcdef"));
    b.SetText(QStringLiteral("abcdef"));
    EXPECT_EQ(a.GetText(), QStringLiteral("abc"));
    EXPECT_EQ(b.GetText(), QStringLiteral("abcdef"));
    // Created after the change to A, so its 255 shows that the shared block was not altered.
    TXsdValue& c = NewValue(binding, 1, QStringLiteral("C"));
    EXPECT_EQ(c.Facets().MaxLength, 255);
}

// Handlers get the text or value by reference: what they leave in it is stored, and allow set to
// false makes the call return false with the old content kept.
TEST(BeforeChangeTest, HandlersMayChangeOrRefuse)
{
    TestBinding binding;
    TXsdValue& value = NewValue(binding, 1);
    binding.IgnoreErrors = true; // the questions are asked all the same
    binding.OnBeforeSetText = [](TXsdValue*, QString& text, bool& allow) {
        if (text == u"a")
            text = QStringLiteral("b");
        if (text == u"no")
            allow = false;
    };
    EXPECT_TRUE(value.SetText(QStringLiteral("a")));
    EXPECT_EQ(value.GetText(), QStringLiteral("b"));
    EXPECT_FALSE(value.SetText(QStringLiteral("no")));
    EXPECT_EQ(value.GetText(), QStringLiteral("b"));
    // The text handler stays set, but it reacts only to "a" and "no", so it does not alter the
    // values used below.
    binding.OnBeforeSetValue = [](TXsdValue*, TMultiVar& v, bool& allow) {
        allow = v.GetAsString() != u"stop";
        if (allow)
            v.SetAsString(v.GetAsString().toUpper());
    };
    EXPECT_TRUE(value.SetValue(Text("x")));
    EXPECT_EQ(value.GetText(), QStringLiteral("X"));
    // AssignValue puts the same question as SetValue, so the handler can refuse it too.
    EXPECT_FALSE(value.AssignValue(Text("stop")));
    EXPECT_EQ(value.GetText(), QStringLiteral("X"));
}

// The read-only test comes before the handlers, so a handler that counts, logs or prompts sees
// nothing of a change that cannot happen. All three setters return false, and the count stays at
// 0.
TEST(BeforeChangeTest, ReadOnlyRefusesWithoutAsking)
{
    TestBinding binding;
    TXsdValue& value = NewValue(binding, 1);
    int asked = 0;
    binding.OnBeforeSetText = [&](TXsdValue*, QString&, bool&) { ++asked; };
    binding.OnBeforeSetValue = [&](TXsdValue*, TMultiVar&, bool&) { ++asked; };
    value.ReadOnly = true;
    EXPECT_FALSE(value.SetText(QStringLiteral("a")));
    EXPECT_FALSE(value.SetValue(Text("a")));
    EXPECT_FALSE(value.AssignValue(Text("a")));
    EXPECT_EQ(asked, 0);
    EXPECT_EQ(value.GetText(), QString());
}

} // namespace
