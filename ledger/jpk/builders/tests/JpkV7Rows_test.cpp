// The sales and purchase rows of each schema version right after construction: their children in
// order, which are required, and their choice groups.
#include "JpkV7Rows.h"

#include <gtest/gtest.h>

namespace {

// A summary of one row type, copied out so that it can be compared after the binding is gone.
template <typename Row> struct Shape
{
    std::size_t Children = 0;
    std::size_t Required = 0;
    std::vector<std::size_t> Groups; // sizes, in the order added
    QString First;
    QString Last;
};

// Builds a row of the given type in a new binding and reads its structure before any value is set.
// Purchase rows are hung under the sales list too, which is enough here because only the row's own
// children are examined.
template <JpkV7Schema S, template <JpkV7Schema> class Row> auto ShapeOf()
{
    JpkV7Binding<S> binding;
    binding.Initialize();
    auto& list = binding.GetJPK()->Ewidencja.SprzedazWiersz;
    // Passing the list as parent is what adds the row to it; no separate call follows.
    auto* row = new Row<S>(&list, list.Name());
    Shape<Row<S>> shape;
    shape.Children = row->GetChildCount();
    // The comparison yields 0 or 1, so the sum counts the required children.
    for (std::size_t i = 0; i < row->GetChildCount(); ++i)
        shape.Required += static_cast<TXsdElement*>(row->GetChild(i))->Required != 0;
    for (std::size_t g = 0; g < row->GetChoiceCount(); ++g)
        shape.Groups.push_back(row->GetChoiceSize(g));
    shape.First = row->GetChild(0)->Name();
    shape.Last = row->GetChild(row->GetChildCount() - 1)->Name();
    // An ASSERT would not compile here, as it returns without a value and this function returns a
    // shape.
    EXPECT_EQ(list.GetChildCount(), 1U) << "the row joins its list";
    return shape;
}

// The counts pin the structure: adding or dropping a child in one version must be matched here.
TEST(JpkV7Rows, EachVersionHasItsChildrenRequiredFlagsAndChoices)
{
    const auto s1 = ShapeOf<JpkV7Schema::V1, JpkV7SalesRow>();
    const auto s2 = ShapeOf<JpkV7Schema::V2, JpkV7SalesRow>();
    const auto s3 = ShapeOf<JpkV7Schema::V3, JpkV7SalesRow>();
    EXPECT_EQ(s1.Children, 63U);
    EXPECT_EQ(s2.Children, 64U);
    EXPECT_EQ(s3.Children, 69U);
    EXPECT_EQ(s1.Required, 5U);
    EXPECT_EQ(s2.Required, 5U);
    // The 5 of the earlier versions plus the 4 members of the new choice group.
    EXPECT_EQ(s3.Required, 9U) << "the KSeF alternatives of a sale stay required";
    EXPECT_EQ(s1.Groups, std::vector<std::size_t>{});
    EXPECT_EQ(s2.Groups, std::vector<std::size_t>{2});
    EXPECT_EQ(s3.Groups, (std::vector<std::size_t>{2, 4}));
    EXPECT_EQ(s3.First, QStringLiteral("LpSprzedazy"));
    EXPECT_EQ(s3.Last, QStringLiteral("SprzedazVAT_Marza"));

    const auto p1 = ShapeOf<JpkV7Schema::V1, JpkV7PurchaseRow>();
    const auto p2 = ShapeOf<JpkV7Schema::V2, JpkV7PurchaseRow>();
    const auto p3 = ShapeOf<JpkV7Schema::V3, JpkV7PurchaseRow>();
    EXPECT_EQ(p1.Children, 19U);
    EXPECT_EQ(p2.Children, 18U);
    EXPECT_EQ(p3.Children, 22U);
    EXPECT_EQ(p3.Required, 5U) << "the KSeF alternatives of a purchase are optional";
    EXPECT_EQ(p3.Groups, std::vector<std::size_t>{4});
    EXPECT_EQ(p3.Last, QStringLiteral("ZakupVAT_Marza"));
}

// Code shared by the versions can ask for any child, but must test the result for null before
// using it.
TEST(JpkV7Rows, ChildrenAreFoundByNameOrAreNullInVersionsWithoutThem)
{
    JpkV7_v3_0::TJpkV7 binding;
    binding.Initialize();
    auto& list = binding.GetJPK()->Ewidencja.SprzedazWiersz;
    const auto* row = new JpkV7_v3_0::TJpkV7_SprzedazWiersz(&list, list.Name());
    EXPECT_EQ((*row)[JpkV7Sales::K_360]->Name(), QStringLiteral("K_360"));
    EXPECT_EQ((*row)[JpkV7Sales::NrKSeF]->Name(), QStringLiteral("NrKSeF"));
    EXPECT_EQ((*row)[JpkV7Sales::SW], nullptr);
    EXPECT_EQ((*row)[JpkV7Sales::MPP], nullptr);

    JpkV7_v1_0::TJpkV7 first;
    // The first version shows the opposite case: its purchase row has MPP but no NrKSeF.
    first.Initialize();
    auto& purchases = first.GetJPK()->Ewidencja.ZakupWiersz;
    const auto* purchase = new JpkV7_v1_0::TJpkV7_ZakupWiersz(&purchases, purchases.Name());
    EXPECT_EQ((*purchase)[JpkV7Purchase::MPP]->Name(), QStringLiteral("MPP"));
    EXPECT_EQ((*purchase)[JpkV7Purchase::IMP]->Name(), QStringLiteral("IMP"));
    EXPECT_EQ((*purchase)[JpkV7Purchase::NrKSeF], nullptr);
}

} // namespace
