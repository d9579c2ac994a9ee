// Type ids to value classes, and the chain of factories a binding builds.
#include "XsdTestSupport.h"

#include <typeinfo>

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

} // namespace
