/*
 * Checks that a template list keeps at most one default and that copying a list makes separate
 * templates with equal texts. Add returns the new template, and SetDefault takes that pointer to
 * mark it.
 */
#include "MessageTemplates.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(TMessageTemplates, DefaultMark)
{
    TMessageTemplates list;
    EXPECT_EQ(list.GetDefault(), nullptr);
    EXPECT_EQ(list.First(), nullptr);
    list.Add(u"A"_s, u"a"_s, u"1"_s);
    TMessageTemplate* second = list.Add(u"B"_s, u"b"_s, u"2"_s);
    list.Add(u"C"_s, u"c"_s, u"3"_s);
    list.SetDefault(second);
    EXPECT_EQ(list.GetDefault(), second);
    EXPECT_FALSE(list.First()->IsDefault());
    EXPECT_FALSE(list.Last()->IsDefault());
    const TMessageTemplate stranger;
    // A template from outside the list cannot become its default; it clears the earlier mark, just
    // as null does below.
    list.SetDefault(&stranger);
    EXPECT_EQ(list.GetDefault(), nullptr);
    list.SetDefault(second);
    list.SetDefault(nullptr);
    EXPECT_EQ(list.GetDefault(), nullptr);
}

TEST(TMessageTemplates, CopyMakesNewEqualTemplates)
{
    TMessageTemplates source;
    source.Add(u"A"_s, u"a"_s, u"1"_s);
    source.Add(u"B"_s, u"b"_s, u"2"_s);
    source.SetDefault(source.Add(u"Faktura"_s, u"Faktura nr"_s, u"W załączeniu\r\nfaktura"_s));
    TMessageTemplates copy;
    // Copy replaces what the target held: the count afterwards is 3, not 4.
    copy.Add(u"old"_s, {}, {});
    copy.Copy(source);
    ASSERT_EQ(copy.getCount(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_NE(copy.getPointer(i), source.getPointer(i));
        EXPECT_EQ(copy.getPointer(i)->Description(), source.getPointer(i)->Description());
        EXPECT_EQ(copy.getPointer(i)->Title(), source.getPointer(i)->Title());
        EXPECT_EQ(copy.getPointer(i)->Content(), source.getPointer(i)->Content());
    }
    // The mark moves to the copy's own third template and does not point into the source.
    EXPECT_EQ(copy.GetDefault(), copy.getPointer(2));
    EXPECT_EQ(copy.getPointer(3), nullptr);
}

} // namespace
