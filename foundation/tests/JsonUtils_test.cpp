/*
 * Checks the helpers that read Jansson values into Qt strings, numbers and booleans, and the one
 * that words a parse error for the user. The accessors do not convert between types: a missing
 * member, a wrong type or a null pointer gives an empty string, 0 or false. Parse provides the
 * documents, and its handle owns the tree that the raw pointers in the tests look into.
 */
#include "JsonUtils.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// A parse failure is reported with Jansson's message, but the test goes on with a null handle.
JsonHandle Parse(const char* text, std::size_t flags = 0)
{
    json_error_t error;
    JsonHandle value(json_loads(text, flags, &error));
    EXPECT_TRUE(value) << error.text;
    return value;
}

TEST(Json, MemberAccessors)
{
    const JsonHandle root =
        Parse(R"({"name":"Za\u017c\u00f3\u0142\u0107 g\u0119\u015bl\u0105","int":12,"real":12.5,
        "t":true,"f":false,"s":"true","n":null,"big":9007199254740993,"arr":["x",1]})");
    const json_t* r = root.get();
    EXPECT_EQ(JsonGetString(r, "name"), u"Za\u017c\u00f3\u0142\u0107 g\u0119\u015bl\u0105"_s);
    EXPECT_EQ(JsonGetString(r, "int"), QString());
    EXPECT_EQ(JsonGetString(r, "missing"), QString());
    EXPECT_EQ(JsonGetInteger(r, "int"), 12);
    EXPECT_EQ(JsonGetInteger(r, "real"), 0);
    EXPECT_EQ(JsonGetInteger(r, "big"), 9007199254740993);
    EXPECT_EQ(JsonGetReal(r, "int"), 0);
    EXPECT_EQ(JsonGetReal(r, "real"), 12.5);
    EXPECT_TRUE(JsonGetBoolean(r, "t"));
    // The JSON literal true is what counts; the string "true" and the number 12 do not.
    for (const char* name : {"f", "s", "n", "int", "missing"})
        EXPECT_FALSE(JsonGetBoolean(r, name)) << name;
    const json_t* arr = json_object_get(r, "arr");
    EXPECT_EQ(JsonArrayGetString(arr, 0), u"x"_s);
    EXPECT_EQ(JsonArrayGetString(arr, 1), QString());
    EXPECT_EQ(JsonArrayGetString(arr, 2), QString());
    EXPECT_EQ(JsonArrayGetString(r, 0), QString());
    // An array where an object is expected, and no value at all, give the neutral values.
    EXPECT_EQ(JsonGetString(arr, "name"), QString());
    EXPECT_EQ(JsonGetInteger(arr, "int"), 0);
    EXPECT_FALSE(JsonGetBoolean(nullptr, "t"));
    EXPECT_EQ(JsonGetReal(nullptr, "real"), 0);
}

TEST(Json, StringWithZeroByteKeepsItsLength)
{
    // Jansson rejects an escaped zero character unless this flag is given.
    const JsonHandle root = Parse(R"({"s":"a\u0000b"})", JSON_ALLOW_NUL);
    EXPECT_EQ(JsonGetString(root.get(), "s"), QStringView(u"a\0b", 3).toString());
}

TEST(Json, ErrorText)
{
    json_error_t error{};
    error.line = 3;
    error.column = 5;
    auto setText = [&](const char* text) { qstrncpy(error.text, text, sizeof error.text); };
    setText("unexpected token");
    EXPECT_EQ(JsonErrorText(error), u"Unexpected token. Line 3, column 5."_s);
    setText("expected end of input.");
    // A message that already ends in a period gets no second one, and "line" then stays in lower
    // case.
    EXPECT_EQ(JsonErrorText(error), u"Expected end of input. line 3, column 5."_s);
    setText("");
    EXPECT_EQ(JsonErrorText(error), u"Line 3, column 5."_s);
    // A full buffer without a terminator is read only up to its end.
    memset(error.text, 'x', sizeof error.text);
    EXPECT_EQ(JsonErrorText(error).size(), static_cast<qsizetype>(sizeof error.text) + 2 + 17);
}

TEST(Json, RealParseErrorReads)
{
    json_error_t error;
    const JsonHandle value(json_loads("{\"a\": }", 0, &error));
    ASSERT_FALSE(value);
    const QString text = JsonErrorText(error);
    EXPECT_TRUE(text.contains(u"Line 1, column"_s) || text.contains(u"line 1, column"_s))
        << text.toStdString();
    EXPECT_TRUE(text.front().isUpper());
}

} // namespace
