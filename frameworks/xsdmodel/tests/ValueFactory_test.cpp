// Type ids to value classes, the chain of factories a binding builds, when values are made and
// what they keep.
#include "XsdTestSupport.h"

#include <cmath>
#include <limits>
#include <typeinfo>

using namespace Qt::StringLiterals;

namespace {

TEST(ValueFactoryTest, BuiltInIds)
{
    TestBinding binding;
    TXsdValueFactory factory;
    const std::type_info* expected[] = {&typeid(TXsdToken),
                                        &typeid(TXsdString),
                                        &typeid(TXsdDecimal),
                                        &typeid(TXsdDate),
                                        &typeid(TXsdDateTime),
                                        &typeid(TXsdInteger),
                                        &typeid(TXsdNonNegativeInteger),
                                        &typeid(TXsdByte),
                                        &typeid(TXsdBoolean),
                                        &typeid(TXsdGYear)};
    for (int id = 1; id <= 10; ++id) {
        SCOPED_TRACE(id);
        const auto value = factory.CreateValue(id, &binding.Root());
        ASSERT_NE(value, nullptr);
        EXPECT_EQ(typeid(*value), *expected[id - 1]);
        EXPECT_EQ(value->Owner(), &binding.Root());
    }
    for (const int id : {0, -1, 11, 129})
        EXPECT_EQ(factory.CreateValue(id, &binding.Root()), nullptr) << id;
}

// Answers one id with a string of a given maximum length, and counts its destructions.
class SchemaFactory : public TXsdValueFactory
{
public:
    SchemaFactory(int id, int maxLength, int* destroyed)
        : FId(id), FMaxLength(maxLength), FDestroyed(destroyed)
    {}
    ~SchemaFactory() override { ++*FDestroyed; }

protected:
    std::unique_ptr<TXsdValue> CreateOwnValue(int typeId, TXsdAtom* owner) const override
    {
        if (typeId != FId)
            return nullptr;
        auto value = std::make_unique<TXsdString>(owner);
        value->EditFacets().MaxLength = FMaxLength;
        return value;
    }

private:
    int FId;
    int FMaxLength;
    int* FDestroyed;
};

TEST(ValueFactoryTest, ChainAnswersDepthFirstInOrder)
{
    TestBinding binding;
    int destroyed = 0;
    {
        TXsdValueFactory root;
        auto inner = std::make_unique<SchemaFactory>(130, 7, &destroyed);
        EXPECT_TRUE(inner->AddFactory(std::make_unique<SchemaFactory>(131, 9, &destroyed)));
        EXPECT_TRUE(root.AddFactory(std::move(inner)));
        EXPECT_TRUE(root.AddFactory(std::make_unique<SchemaFactory>(130, 8, &destroyed)));
        EXPECT_TRUE(root.AddFactory(std::make_unique<SchemaFactory>(2, 1, &destroyed)));

        EXPECT_EQ(root.CreateValue(130, &binding.Root())->Facets().MaxLength,
                  7); // first added wins
        EXPECT_EQ(root.CreateValue(131, &binding.Root())->Facets().MaxLength, 9);
        EXPECT_EQ(root.CreateValue(2, &binding.Root())->Facets().MaxLength, 65535); // root's own
        EXPECT_EQ(root.CreateValue(0, &binding.Root()), nullptr);
        SchemaFactory alone(140, 3, &destroyed);
        EXPECT_EQ(alone.CreateValue(2, &binding.Root()), nullptr);
    }
    EXPECT_EQ(destroyed, 5); // each once, the one on the stack included
}

TEST(ValueFactoryTest, RefusesItselfAndFactoriesAlreadyChained)
{
    int destroyed = 0;
    auto root = std::make_unique<SchemaFactory>(1, 1, &destroyed);
    EXPECT_FALSE(root->AddFactory(std::unique_ptr<TXsdValueFactory>(root.get())));
    auto chained = std::make_unique<SchemaFactory>(2, 1, &destroyed);
    SchemaFactory* raw = chained.get();
    EXPECT_TRUE(root->AddFactory(std::move(chained)));
    EXPECT_FALSE(root->AddFactory(std::unique_ptr<TXsdValueFactory>(raw)));
    root.reset();
    EXPECT_EQ(destroyed, 2);
}

// A decimal that counts the values of its class alive and made.
class CountedDecimal : public TXsdDecimal
{
public:
    CountedDecimal(TXsdAtom* owner, int* alive, int* made) : TXsdDecimal(owner), FAlive(alive)
    {
        ++*FAlive;
        ++*made;
    }
    ~CountedDecimal() override { --*FAlive; }

private:
    int* FAlive;
};

constexpr int kCountedId = 60;

class CountingBinding : public TXsdStructure
{
public:
    CountingBinding() { Initialize(); }
    TXsdDocument& Root() const { return *Document(); }
    int Alive = 0;
    int Made = 0;

protected:
    std::unique_ptr<TXsdValueFactory> CreateValueFactory() override
    {
        class Factory : public TestValueFactory
        {
        public:
            explicit Factory(CountingBinding& binding) : FBinding(binding) {}

        protected:
            std::unique_ptr<TXsdValue> CreateOwnValue(int typeId, TXsdAtom* owner) const override
            {
                if (typeId == kCountedId)
                    return std::make_unique<CountedDecimal>(owner, &FBinding.Alive, &FBinding.Made);
                return TestValueFactory::CreateOwnValue(typeId, owner);
            }

        private:
            CountingBinding& FBinding;
        };
        return std::make_unique<Factory>(*this);
    }
    std::unique_ptr<TXsdDocument> CreateDocument() override
    {
        return std::make_unique<TXsdDocument>(u"Root"_s, this);
    }
};

TEST(ValueFactoryTest, AValueNeverAskedForIsWrittenWithoutBeingKept)
{
    CountingBinding binding;
    auto* element = new TXsdElement(&binding.Root(), QStringLiteral("E"), kCountedId);
    auto* attribute = element->AddAttribute(QStringLiteral("a"), kCountedId);
    EXPECT_EQ(Written(*element), "<E a=\"0\">0</E>\n");
    EXPECT_EQ(binding.Made, 2);
    EXPECT_EQ(binding.Alive, 0);
    element->Value()->SetValue(TMultiVar(Currency::FromRaw(125000)));
    EXPECT_EQ(Written(*element), "<E a=\"0\">12.5</E>\n");
    EXPECT_EQ(binding.Alive, 1);
    EXPECT_EQ(attribute->Value()->GetText(), u"0"_s); // made now, as it would have been made
    EXPECT_EQ(binding.Alive, 2);
}

// Stores whatever it is given, unchecked.
class KeptValue : public TXsdValue
{
public:
    using TXsdValue::TXsdValue;

protected:
    void ParseText(const QString& text) override { Store(TMultiVar(text)); }
    QString FormatValue(const TMultiVar& value) const override { return value.GetAsString(); }
    void CheckValue(TMultiVar value) override { Store(value); }
};

TEST(ValueFactoryTest, AValueGivesBackEveryKindItKeepsExactly)
{
    TestBinding binding;
    KeptValue value(&binding.Root());
    EXPECT_EQ(value.GetValue().Kind(), 0);
    const auto make = [](auto set) {
        TMultiVar v;
        set(v);
        return v;
    };
    const TMultiVar cases[] = {
        make([](TMultiVar& v) { v.SetAsInt64(std::numeric_limits<std::int64_t>::min()); }),
        make([](TMultiVar& v) { v.SetAsUInt64(std::numeric_limits<std::uint64_t>::max()); }),
        make([](TMultiVar& v) { v.SetAsExtended(2.5L); }),
        make([](TMultiVar& v) { v.SetAsExtended(0.1L); }), // more than a double holds
        make([](TMultiVar& v) { v.SetAsExtended(-0.0L); }),
        make([](TMultiVar& v) { v.SetAsString(u"zażółć"_s); }),
        make([](TMultiVar& v) { v.SetAsString(u""_s); }), // empty, not null
        make([](TMultiVar& v) { v.SetAsString(QString()); }),
        make([](TMultiVar& v) { v.SetAsBoolean(true); }),
        make([](TMultiVar& v) { v.SetAsCurrency(Currency::FromRaw(-1234567890123)); }),
        make([](TMultiVar& v) { v.SetAsDateTime(46096.75); }),
    };
    for (const TMultiVar& c : cases) {
        SCOPED_TRACE(c.Kind());
        ASSERT_TRUE(value.SetValue(c));
        const TMultiVar back = value.GetValue();
        ASSERT_EQ(back.Kind(), c.Kind());
        switch (c.Kind()) {
        case 1:
            EXPECT_EQ(back.GetAsInt64(), c.GetAsInt64());
            break;
        case 2:
            EXPECT_EQ(back.GetAsUInt64(), c.GetAsUInt64());
            break;
        case 3:
            EXPECT_EQ(back.GetAsExtended(), c.GetAsExtended());
            EXPECT_EQ(std::signbit(back.GetAsExtended()), std::signbit(c.GetAsExtended()));
            break;
        case 4:
            EXPECT_EQ(back.GetAsString(), c.GetAsString());
            EXPECT_EQ(back.GetAsString().isNull(), c.GetAsString().isNull());
            break;
        case 5:
            EXPECT_EQ(back.GetAsBoolean(), c.GetAsBoolean());
            break;
        case 6:
            EXPECT_EQ(back.GetAsCurrency(), c.GetAsCurrency());
            break;
        default:
            EXPECT_EQ(back.GetAsDateTime(), c.GetAsDateTime());
        }
    }
    TMultiVar nan;
    nan.SetAsExtended(std::numeric_limits<long double>::quiet_NaN());
    value.SetValue(nan);
    EXPECT_TRUE(std::isnan(value.GetValue().GetAsExtended()));
}

} // namespace
