// One policy for every report: silenced, tolerated by a handler, or raised with its message.
#include "XsdTestSupport.h"

#include <functional>

namespace {

// The ways a run can be set up. Ignore has a handler assigned as well, so that a call count of 0
// proves the handler was passed over and not just absent.
enum class Policy
{
    Ignore,
    Tolerate,
    HandlerRaises,
    NoHandler
};

// A report is described by a function and not by a ready binding, because each policy needs to
// cause it afresh on a binding of its own.
struct Report
{
    const char* Name;
    const char* Message;
    // Builds what it needs under the root, then triggers the report once.
    std::function<void(TestBinding&)> Trigger;
};

// Assigns the handler of the report's kind (all of them: only one kind is triggered).
void AssignHandlers(TestBinding& binding, bool clearRaise, int& calls)
{
    // The reference parameter carries the handler's answer back. It is written in both cases, so
    // the outcome does not hang on the value it came in with. The counter is captured by reference
    // and must outlive the triggering call.
    binding.OnInvalidValue = [&calls, clearRaise](TXsdValue*, const QString&, bool& raise) {
        ++calls;
        raise = !clearRaise;
    };
    binding.OnNoRequiredElement = [&calls, clearRaise](TXsdElement*, bool& raise) {
        ++calls;
        raise = !clearRaise;
    };
    binding.OnNoRequiredAttribute = [&calls, clearRaise](TXsdAttribute*, bool& raise) {
        ++calls;
        raise = !clearRaise;
    };
    binding.OnTooManyOccurrences = [&calls, clearRaise](TXsdElement*, int, bool& raise) {
        ++calls;
        raise = !clearRaise;
    };
}

// Each trigger must cause exactly one report, as the policy test expects one handler call. For
// type 8 the text 300 does so: it is above 255 but still has three digits, while 1000 would break
// the digit bound too. The first two entries are also used by index further down, so their places
// matter.
const Report kReports[] = {
    {"missing element", "No required element",
     [](TestBinding& b) {
         new TXsdElement(&b.Root(), QStringLiteral("E"), 1);
         b.Root().LoadFromText("<Root/>");
     }},
    {"missing attribute", "No required attribute",
     [](TestBinding& b) {
         auto* e = new TXsdElement(&b.Root(), QStringLiteral("E"), 1);
         e->AddAttribute(QStringLiteral("a"), 1)->Required = true;
         b.Root().LoadFromText("<Root><E/></Root>");
     }},
    {"invalid format", "Invalid value format",
     [](TestBinding& b) { NewValue(b, 6).SetText(QStringLiteral("x")); }},
    {"out of range", "Value out of range",
     [](TestBinding& b) { NewValue(b, 8).SetText(QStringLiteral("300")); }},
    {"too many occurrences", "Too many occurrences",
     [](TestBinding& b) {
         // The limits 0 and 1 allow a single M, so the second one in the text is the one reported.
         new TMultipliedXsdElement<TXsdElement, 0, 1>(&b.Root(), QStringLiteral("M"), 1);
         b.Root().LoadFromText("<Root><M>1</M><M>2</M></Root>");
     }},
};

// Runs five reports under four policies, each of the 20 runs on a new binding, since a trigger
// adds children to the root that would disturb the next run.
TEST(ErrorPolicyTest, EveryReportFollowsThePolicy)
{
    for (const Report& report : kReports) {
        for (const Policy policy :
             {Policy::Ignore, Policy::Tolerate, Policy::HandlerRaises, Policy::NoHandler}) {
            SCOPED_TRACE(testing::Message() << report.Name << " policy " << int(policy));
            TestBinding binding;
            int calls = 0;
            if (policy != Policy::NoHandler)
                AssignHandlers(binding, policy != Policy::HandlerRaises, calls);
            binding.IgnoreErrors = policy == Policy::Ignore;
            QString raised;
            try {
                report.Trigger(binding);
            } catch (const Exception& e) {
                raised = e.Message();
            }
            const bool raises = policy == Policy::HandlerRaises || policy == Policy::NoHandler;
            // An empty string stands for no exception; otherwise the message must match in full,
            // whether a handler asked for the raise or there was no handler at all.
            EXPECT_EQ(raised, raises ? Q(report.Message) : QString());
            EXPECT_EQ(calls, policy == Policy::Ignore || policy == Policy::NoHandler ? 0 : 1);
        }
    }
}

// With no handler assigned both triggers raise. The second needs its own binding because the root
// of the first already has a required child, which would be reported in its turn.
TEST(ErrorPolicyTest, ExceptionsAreOfTheirOwnClasses)
{
    TestBinding binding;
    EXPECT_THROW(kReports[0].Trigger(binding), ENoXsdElement);
    TestBinding second;
    EXPECT_THROW(kReports[1].Trigger(second), ENoXsdAttribute);
}

// Answering false lets loading go on after A, so B is reported too and the load still returns
// true. C has Required set to 0 and must not appear in the list.
TEST(ErrorPolicyTest, EachMissingChildIsReportedOnce)
{
    TestBinding binding;
    QStringList missing;
    binding.OnNoRequiredElement = [&](TXsdElement* child, bool& raise) {
        missing << child->Name();
        raise = false;
    };
    new TXsdElement(&binding.Root(), QStringLiteral("A"), 1);
    new TXsdElement(&binding.Root(), QStringLiteral("B"), 1);
    (new TXsdElement(&binding.Root(), QStringLiteral("C"), 1))->Required = 0;
    EXPECT_TRUE(binding.Root().LoadFromText("<Root/>"));
    EXPECT_EQ(missing, (QStringList{QStringLiteral("A"), QStringLiteral("B")}));
}

// Records the order in which the binding lets go of its parts.
class OrderBinding : public TXsdStructure
{
public:
    // Initialize is called here and not left to the base constructor, because a virtual call made
    // from there would not reach the overrides below. FOrder is bound before it, as both overrides
    // pass it on.
    explicit OrderBinding(QStringList& order) : FOrder(order) { Initialize(); }

protected:
    std::unique_ptr<TXsdValueFactory> CreateValueFactory() override
    {
        struct Factory : TXsdValueFactory
        {
            explicit Factory(QStringList& o) : Order(o) {}
            ~Factory() override { Order << QStringLiteral("factory"); }
            QStringList& Order;
        };
        return std::make_unique<Factory>(FOrder);
    }
    // The document notes its end in the body of its destructor, which runs before the base part is
    // torn down. A factory deleted earlier would therefore show up ahead of it in the list.
    std::unique_ptr<TXsdDocument> CreateDocument() override
    {
        struct Document : TXsdDocument
        {
            Document(TXsdStructure* s, QStringList& o)
                : TXsdDocument(QStringLiteral("R"), s), Order(o)
            {
                new TXsdElement(this, QStringLiteral("E"), 2); // made by the factory
            }
            ~Document() override { Order << QStringLiteral("document"); }
            QStringList& Order;
        };
        return std::make_unique<Document>(this, FOrder);
    }

private:
    QStringList& FOrder;
};

TEST(ErrorPolicyTest, TheBindingDeletesItsDocumentBeforeItsFactory)
{
    // Declared outside the inner block: the factory and the document write into this list while
    // the binding is being destroyed, and it is read after that.
    QStringList order;
    {
        OrderBinding binding(order);
        // Makes sure a value really came into being, so the order is tested with one alive.
        ASSERT_NE(binding.Document()->GetChild(0)->Value(), nullptr);
    }
    EXPECT_EQ(order, (QStringList{QStringLiteral("document"), QStringLiteral("factory")}));
}

} // namespace
