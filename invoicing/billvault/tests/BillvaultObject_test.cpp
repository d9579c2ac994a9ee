// The API object's own rules, on an instance of the test's own (the module's instance is what
// BillvaultModule_test reaches).
#include "Billvault.h"

#include <gtest/gtest.h>

#include <set>

using namespace Dbstorage;

namespace {

// Windows of the given classes are open.
class WithWindows : public TBillvault
{
public:
    explicit WithWindows(std::set<QByteArray> classes) : FClasses(std::move(classes)) {}
    bool WindowClassExists(const QByteArray& name) const override
    {
        FAsked.push_back(name);
        return FClasses.count(name) > 0;
    }
    std::set<QByteArray> FClasses;
    mutable std::vector<QByteArray> FAsked;
};

} // namespace

TEST(BillvaultObject, RunningProgramByItsWindowClasses)
{
    const auto names = InvoicingProgramWindowClasses();
    ASSERT_EQ(names.size(), 51u);
    EXPECT_STREQ(names.front(), "TFV100RKM05");
    EXPECT_STREQ(names.back(), "TFV390VAR23");
    for (const char* name : names)
        EXPECT_EQ(std::strlen(name), 11u) << name;

    EXPECT_TRUE(WithWindows({"TFV390VAR23"}).IsApplicationRunning());
    WithWindows later({"TFV400VAR24", "TFV391VAR23", "Notepad"});
    EXPECT_FALSE(later.IsApplicationRunning());
    EXPECT_EQ(later.FAsked.size(), 51u);
    // Asked in list order, up to the first that exists.
    WithWindows early({"TFV195VAR13", "TFV200VAR12"});
    EXPECT_TRUE(early.IsApplicationRunning());
    EXPECT_EQ(early.FAsked.back(), QByteArray("TFV195VAR13"));
    // On this platform no other program's window class is ever found.
    EXPECT_FALSE(TBillvault().WindowClassExists("TFV390VAR23"));
}

TEST(BillvaultObject, ObjectTypeOfAnXmlText)
{
    struct Case
    {
        const char* Xml;
        std::uint32_t Type;
    };
    const Case cases[] = {
        {"<?xml version=\"1.0\"?><object type=\"28\" id=\"1\"/>", 28},
        {"<object type=\"a1b2\"/>", 12},
        {"<object type=\"-5\"/>", std::uint32_t(-5)},
        {"<object type=\"x\"/>", 0},
        {"<object id=\"3\"/>", 0},
        {"<select type=\"28\"/>", 0},
        {"<object type=\"28\">", 0},
        {"", 0},
    };
    const TBillvault api;
    for (const Case& c : cases)
        EXPECT_EQ(api.GetObjectTypeFromXml(c.Xml), c.Type) << c.Xml;
}

TEST(BillvaultObject, ResultBuffers)
{
    const TBillvault api;
    char sentinel = 0;
    char* text = &sentinel;
    std::uint32_t size = 9;
    api.ReturnText({}, &text, &size);
    EXPECT_EQ(text, nullptr);
    EXPECT_EQ(size, 0u);
    api.ReturnText(QByteArray("abc\0d", 5), &text, &size);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(size, 6u);
    EXPECT_EQ(QByteArray(text, 6), QByteArray("abc\0d\0", 6));
    api.FreeMem(text);
    api.FreeMem(nullptr);
}
