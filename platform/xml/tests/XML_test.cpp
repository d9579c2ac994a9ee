#include "TempDir.h"
#include "TextcodecCore.h"
#include "XML.h"

#include <QProcess>

#include <gtest/gtest.h>

#include <string>

using namespace Qt::StringLiterals;

namespace {

// xmllint's verdict on a document, as an independent check of what the writer makes.
bool XmllintAccepts(const std::string& text, QString* diagnostics = nullptr)
{
    TempDir dir;
    const QString path = dir.Write(u"doc.xml"_s, QByteArray(text.data(), qsizetype(text.size())));
    QProcess lint;
    lint.start(u"xmllint"_s, {u"--noout"_s, u"--nonet"_s, path});
    if (!lint.waitForFinished(-1))
        return false; // not started: no verdict is no acceptance
    if (diagnostics)
        *diagnostics = QString::fromUtf8(lint.readAllStandardError());
    return lint.exitStatus() == QProcess::NormalExit && lint.exitCode() == 0;
}

XMLParseStatus ParseOf(std::string_view text, const XMLLimits& limits = {})
{
    XML doc;
    return doc.Parse(text, limits);
}

} // namespace

TEST(XMLReader, ReadsTreeAttributesAndContentsInOrder)
{
    XML doc;
    const std::string text = "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
                             "<!-- before -->\r\n"
                             "<select>\r\n"
                             "<columns>\r\n"
                             "<column symbol=\"12\" alias=\"Za&#380;&#xF3;&#322;&#263; &amp; "
                             "&lt;ja&gt; &quot;x&quot; &apos;\" type=\"6\" />\r\n"
                             "</columns>\r\n"
                             "<record><fld value=\"Zażółć gęślą jaźń\" /></record>\r\n"
                             "<text>one<!--c-->two<![CDATA[<raw & text>]]></text>\r\n"
                             "<p>  </p>\r\n"
                             "</select>\r\n"
                             "<!-- after -->";
    ASSERT_TRUE(doc.Parse(text).Ok()) << doc.ParseStatus().Message().toStdString();
    EXPECT_TRUE(doc.IntegrityTest());
    EXPECT_TRUE(doc.GetHeader().HasDeclaration());
    ASSERT_EQ(doc.GetHeader().GetComments().size(), 2u);
    EXPECT_EQ(doc.GetHeader().GetComments()[1].GetValue(), " after ");

    const XMLElement& root = *doc.GetRootElement();
    EXPECT_EQ(root.GetElementName(), "select");
    EXPECT_TRUE(root.GetContents().empty()) << "white space between elements is no content";
    ASSERT_EQ(root.GetChildrenNum(), 4u);
    const XMLElement& column = root.GetChild(0).GetChild(0);
    ASSERT_EQ(column.GetVariablesNum(), 3u);
    EXPECT_EQ(column.GetVariables()[0].GetName(), "symbol");
    EXPECT_EQ(column.GetVariables()[2].GetName(), "type");
    EXPECT_EQ(column.GetVariableValue("alias"), "Zażółć & <ja> \"x\" '");
    EXPECT_EQ(column.FindVariable("alias")->GetValue(true),
              "Za&#380;&#xF3;&#322;&#263; &amp; &lt;ja&gt; &quot;x&quot; &apos;");
    EXPECT_EQ(column.FindVariable("Alias"), nullptr) << "names are compared exactly";
    EXPECT_EQ(column.GetVariableValue("missing"), "");
    EXPECT_EQ(root.FindElement("record")->GetChild(0).GetVariableValue("value"),
              "Zażółć gęślą jaźń");

    const XMLElement& mixed = root.GetChild(2);
    ASSERT_EQ(mixed.GetContents().size(), 2u);
    EXPECT_EQ(mixed.GetContentText(0), "one");
    EXPECT_EQ(mixed.GetContentText(1), "two");
    EXPECT_EQ(mixed.GetContentText(2), "");
    ASSERT_EQ(mixed.GetCDatas().size(), 1u);
    EXPECT_EQ(mixed.GetCDatas()[0].GetValue(), "<raw & text>");
    EXPECT_EQ(mixed.GetComments()[0].GetValue(), "c");
    EXPECT_EQ(root.GetChild(3).GetContentText(0), "  ") << "white space alone is kept as text";
}

TEST(XMLReader, AcceptsAttributeRightAfterClosingQuote)
{
    XML doc;
    ASSERT_TRUE(
        doc.Parse("<document><text class=\"a\"fontsize='12'name=\"n\">x</text></document>").Ok());
    const XMLElement& text = doc.GetRootElement()->GetChild(0);
    EXPECT_EQ(text.GetVariablesNum(), 3u);
    EXPECT_EQ(text.GetVariableValue("fontsize"), "12");
    EXPECT_EQ(text.GetVariableValue("name"), "n");
    EXPECT_FALSE(doc.GetHeader().HasDeclaration());
    EXPECT_TRUE(doc.IntegrityTest()) << "a document without declaration takes the default one";
}

TEST(XMLReader, NormalisesLineEnds)
{
    XML doc;
    ASSERT_TRUE(doc.Parse("<a v=\"1\r\n2\t3\n4\" w=\"&#13;&#10;&#9;\">x\r\ny\rz&#13;</a>").Ok());
    const XMLElement& a = *doc.GetRootElement();
    EXPECT_EQ(a.GetVariableValue("v"), "1 2 3 4");
    EXPECT_EQ(a.GetVariableValue("w"), "\r\n\t");
    EXPECT_EQ(a.GetContentText(0), "x\ny\nz\r");
}

TEST(XMLReader, ProcessingInstructionsAreSkippedAndTextAroundThemJoins)
{
    XML doc;
    ASSERT_TRUE(doc.Parse("<?pi before?><a>x<?pi data?>y&#10;<?pi?> <b/></a><?pi after?>").Ok());
    const XMLElement& a = *doc.GetRootElement();
    ASSERT_EQ(a.GetContents().size(), 1u);
    EXPECT_EQ(a.GetContentText(0), "xy\n") << "the blank before <b/> is layout";
    EXPECT_EQ(ParseOf("<a><?xml version=\"1.0\"?></a>").Error, XMLError::BadProcessingInstruction);
    EXPECT_EQ(ParseOf("<a><?pi</a>").Error, XMLError::BadProcessingInstruction);
    EXPECT_EQ(ParseOf("<a><?pi x</a>").Error, XMLError::Unclosed);
}

TEST(XMLReader, GreaterThanAfterCDataIsText)
{
    XML doc;
    ASSERT_TRUE(doc.Parse("<a><![CDATA[x]]>]>]]</a>").Ok())
        << doc.ParseStatus().Message().toStdString();
    EXPECT_EQ(doc.GetRootElement()->GetContentText(0), "]>]]");
}

TEST(XMLReader, TextEndsAtFirstZeroByte)
{
    XML doc;
    const std::string text("<a>x</a>\0junk", 13);
    EXPECT_TRUE(doc.Parse(text).Ok());
    EXPECT_EQ(doc.Parse(std::string("<a>x\0</a>", 9)).Error, XMLError::Unclosed);
}

struct BadCase
{
    const char* Name;
    std::string Text;
    XMLError Error;
};

TEST(XMLReader, RefusesMalformedDocuments)
{
    const std::string laughs =
        "<?xml version=\"1.0\"?>\n<!DOCTYPE lolz [<!ENTITY lol \"lol\">"
        "<!ENTITY lol2 \"&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;\">"
        "<!ENTITY lol3 \"&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;\">]>\n"
        "<lolz>&lol3;</lolz>";
    const std::string external = "<?xml version=\"1.0\"?><!DOCTYPE r [<!ENTITY xxe SYSTEM "
                                 "\"file:///etc/passwd\">]><r>&xxe;</r>";
    const BadCase cases[] = {
        {"empty", "", XMLError::Empty},
        {"only declaration", "<?xml version=\"1.0\"?>  ", XMLError::Empty},
        {"unclosed element", "<a><b></b>", XMLError::Unclosed},
        {"unclosed tag", "<a b=\"1\"", XMLError::Unclosed},
        {"unclosed value", "<a b=\"1>", XMLError::Unclosed},
        {"truncated name", "<a></", XMLError::Unclosed},
        {"mismatched tag", "<a><b></a></b>", XMLError::MismatchedTag},
        {"unknown entity", "<a>&nbsp;</a>", XMLError::BadReference},
        {"undeclared entity in attribute", "<a b=\"&x;\"/>", XMLError::BadReference},
        {"bare ampersand", "<a>fish & chips</a>", XMLError::BadReference},
        {"reference to NUL", "<a>&#0;</a>", XMLError::BadReference},
        {"reference to surrogate", "<a>&#xD800;</a>", XMLError::BadReference},
        {"reference beyond Unicode", "<a>&#x110000;</a>", XMLError::BadReference},
        {"reference without digits", "<a>&#x;</a>", XMLError::BadReference},
        {"reference without semicolon", "<a>&#65</a>", XMLError::BadReference},
        {"billion laughs", laughs, XMLError::DtdNotAllowed},
        {"external entity", external, XMLError::DtdNotAllowed},
        {"DOCTYPE inside", "<a><!DOCTYPE a></a>", XMLError::DtdNotAllowed},
        {"less-than in value", "<a b=\"<\"/>", XMLError::BadAttribute},
        {"duplicate attribute", "<a b=\"1\" b=\"2\"/>", XMLError::BadAttribute},
        {"unquoted value", "<a b=1/>", XMLError::BadAttribute},
        {"missing equals", "<a b \"1\"/>", XMLError::BadAttribute},
        {"bad element name", "<1a/>", XMLError::BadName},
        {"control character", "<a>\x01</a>", XMLError::BadCharacter},
        {"control character in comment", "<a><!--\x01--></a>", XMLError::BadComment},
        {"double hyphen in comment", "<a><!-- a -- b --></a>", XMLError::BadComment},
        {"CDATA end in text", "<a>]]></a>", XMLError::BadCData},
        {"unclosed CDATA", "<a><![CDATA[x</a>", XMLError::Unclosed},
        {"second root", "<a/><b/>", XMLError::JunkAfterRoot},
        {"text after root", "<a/>x", XMLError::JunkAfterRoot},
        {"text before root", "x<a/>", XMLError::JunkAfterRoot},
        {"declaration not first", " <?xml version=\"1.0\"?><a/>",
         XMLError::BadProcessingInstruction},
        {"declaration without version", "<?xml encoding=\"UTF-8\"?><a/>", XMLError::BadDeclaration},
        {"declaration out of order", "<?xml encoding=\"UTF-8\" version=\"1.0\"?><a/>",
         XMLError::BadDeclaration},
        {"declaration bad version", "<?xml version=\"2.0\"?><a/>", XMLError::BadDeclaration},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        XML doc;
        const XMLParseStatus& status = doc.Parse(c.Text);
        EXPECT_EQ(status.Error, c.Error) << status.Message().toStdString();
        EXPECT_FALSE(doc.IntegrityTest());
        EXPECT_EQ(doc.GetRootElement(), nullptr);
        EXPECT_LE(status.Offset, c.Text.size());
    }
}

TEST(XMLReader, ReportsWhereItStopped)
{
    const XMLParseStatus status = ParseOf("<a>\n  <b>\n  </c>\n</a>");
    EXPECT_EQ(status.Error, XMLError::MismatchedTag);
    EXPECT_EQ(status.Line, 3u);
    EXPECT_EQ(status.Column, 5u);
    EXPECT_EQ(status.Message(), u"Mismatched end tag at line 3, column 5"_s);
}

TEST(XMLReader, EnforcesLimitsAtTheEdge)
{
    XMLLimits limits;
    limits.MaxDepth = 3;
    limits.MaxAttributes = 2;
    limits.MaxNameLength = 4;
    EXPECT_TRUE(ParseOf("<a><b><c/></b></a>", limits).Ok());
    EXPECT_EQ(ParseOf("<a><b><c><d/></c></b></a>", limits).Error, XMLError::TooDeep);
    EXPECT_TRUE(ParseOf("<a x=\"1\" y=\"2\"/>", limits).Ok());
    EXPECT_EQ(ParseOf("<a x=\"1\" y=\"2\" z=\"3\"/>", limits).Error, XMLError::TooManyAttributes);
    EXPECT_TRUE(ParseOf("<abcd/>", limits).Ok());
    EXPECT_EQ(ParseOf("<abcde/>", limits).Error, XMLError::BadName);
    limits.MaxSize = 8;
    EXPECT_TRUE(ParseOf("<a>12</a>", limits).Error == XMLError::TooLarge);
    EXPECT_TRUE(ParseOf("<a>1</a>", limits).Ok());
    // The default depth holds deep hostile nesting without recursion.
    std::string deep;
    for (int i = 0; i < 100000; ++i)
        deep += "<a>";
    EXPECT_EQ(ParseOf(deep).Error, XMLError::TooDeep);
}

TEST(XMLWriter, XmllintIsAnIndependentJudge)
{
    EXPECT_TRUE(XmllintAccepts("<a/>"));
    EXPECT_FALSE(XmllintAccepts("<a>"));
}

TEST(XMLWriter, AttributeValuesRoundTrip)
{
    const std::string values[] = {
        "",
        "plain",
        "Zażółć gęślą jaźń ZAŻÓŁĆ",
        "& < > \" '",
        "line1\r\nline2\nline3\rend",
        "\ttab\t",
        "  leading and trailing  ",
        "&amp; stays literal",
        "emoji \xF0\x9F\x98\x80 pair",
    };
    XML doc;
    XMLElement& root = doc.SetRootElement("object");
    for (const auto& v : values)
        root.AddElement("fld").SetVariable("value", v);
    const std::string text = doc.Serialize();
    QString diagnostics;
    EXPECT_TRUE(XmllintAccepts(text, &diagnostics)) << diagnostics.toStdString();

    XML back;
    ASSERT_TRUE(back.Parse(text).Ok()) << back.ParseStatus().Message().toStdString();
    ASSERT_EQ(back.GetRootElement()->GetChildrenNum(), std::size(values));
    for (std::size_t i = 0; i < std::size(values); ++i) {
        SCOPED_TRACE(values[i]);
        EXPECT_EQ(back.GetRootElement()->GetChild(i).GetVariableValue("value"), values[i]);
    }
    EXPECT_NE(text.find("value=\"line1&#13;&#10;line2&#10;line3&#13;end\""), std::string::npos);
    EXPECT_NE(text.find("value=\"&amp; &lt; &gt; &quot; '\""), std::string::npos);
}

TEST(XMLWriter, MixedContentCommentsAndCDataRoundTrip)
{
    XML doc;
    doc.GetHeader().AddComment(" made by a test ");
    XMLElement& root = doc.SetRootElement("document");
    XMLElement& p = root.AddElement("p");
    p.AddContent("Suma: ");
    p.AddElement("text").AddContent("1 < 2 & \"3\"\r\n");
    p.AddComment(" note ");
    p.AddCData("a]]>b");
    p.AddContent(" koniec");
    p.AddElement("b");
    p.AddContent("\n\t ");
    root.AddElement("body");
    const std::string text = doc.Serialize();
    QString diagnostics;
    EXPECT_TRUE(XmllintAccepts(text, &diagnostics)) << diagnostics.toStdString() << text;

    XML back;
    ASSERT_TRUE(back.Parse(text).Ok()) << back.ParseStatus().Message().toStdString();
    const XMLElement& p2 = back.GetRootElement()->GetChild(0);
    EXPECT_EQ(p2.GetContentText(0), "Suma: ");
    EXPECT_EQ(p2.GetChild(0).GetContentText(0), "1 < 2 & \"3\"\r\n");
    EXPECT_EQ(p2.GetComments()[0].GetValue(), " note ");
    ASSERT_EQ(p2.GetCDatas().size(), 2u);
    EXPECT_EQ(p2.GetCDatas()[0].GetValue() + p2.GetCDatas()[1].GetValue(), "a]]>b");
    EXPECT_EQ(p2.GetContentText(1), " koniec");
    EXPECT_EQ(p2.GetContentText(2), "\n\t ") << "white space beside elements written as references";
    EXPECT_EQ(back.Serialize(), text) << "a re-read document writes the same text";
}

TEST(XMLWriter, ParsedDocumentWritesBackAndXmllintAgrees)
{
    XML doc;
    ASSERT_TRUE(doc.Parse("<?xml version='1.0' encoding='UTF-8' standalone='yes'?>"
                          "<a x='&apos;&#x10437;'><b>&lt;&#233;&gt;</b><c/></a>")
                    .Ok());
    const std::string text = doc.Serialize();
    EXPECT_TRUE(XmllintAccepts(text)) << text;
    EXPECT_NE(text.find("standalone=\"yes\""), std::string::npos);
    EXPECT_NE(text.find("x=\"'\xF0\x90\x90\xB7\""), std::string::npos);
}

TEST(XMLWriter, RefusesWhatCannotBeWritten)
{
    XML doc;
    EXPECT_THROW(doc.Serialize(), EXMLError);
    EXPECT_THROW(doc.SetRootElement("1bad"), EXMLError);
    XMLElement& root = doc.SetRootElement("a");
    EXPECT_THROW(root.AddElement("b c"), EXMLError);
    EXPECT_THROW(root.SetVariable("x=y", "1"), EXMLError);
    EXPECT_THROW(root.AddComment("a--b"), EXMLError);
    EXPECT_THROW(root.AddComment("ends-"), EXMLError);
    doc.GetHeader().SetEncoding("bad name");
    EXPECT_FALSE(doc.IntegrityTest());
    EXPECT_THROW(doc.Serialize(), EXMLError);
}

TEST(XMLWriter, EditsKeepTextPositions)
{
    XML doc;
    XMLElement& root = doc.SetRootElement("a");
    root.AddElement("b");
    root.AddContent("x");
    root.AddElement("c");
    auto removed = root.RemoveElement(0);
    EXPECT_EQ(removed->GetParent(), nullptr);
    EXPECT_EQ(root.GetContents()[0].GetPosition(), 0u);
    EXPECT_EQ(root.SetVariable("k", "1").GetValue(), "1");
    root.SetVariable("k", "2");
    EXPECT_EQ(root.GetVariablesNum(), 1u);
    EXPECT_TRUE(root.RemoveVariable("k"));
    EXPECT_FALSE(root.RemoveVariable("k"));
    EXPECT_NE(doc.Serialize().find("<a>x<c/></a>"), std::string::npos);
    EXPECT_TRUE(XmllintAccepts(doc.Serialize()));
}

TEST(XMLWriter, SavesAtomicallyAndLoadsBack)
{
    TempDir dir;
    XML doc;
    doc.SetRootElement("r").SetVariable("v", "ą\r\n");
    doc.Save(dir.File(u"out.xml"_s));
    EXPECT_TRUE(XmllintAccepts(dir.Read(u"out.xml"_s).toStdString()));
    XML back;
    ASSERT_TRUE(back.Load(dir.File(u"out.xml"_s)).Ok());
    EXPECT_EQ(back.GetRootElement()->GetVariableValue("v"), "ą\r\n");
    EXPECT_THROW(back.Load(dir.File(u"missing.xml"_s)), EFOpenError);
}

// Object documents are written as lines with values escaped by textcodec's entity filter; the
// reader must give back exactly the text that went in.
TEST(XMLReader, ReadsValuesEscapedByTheEntityFilter)
{
    const std::u16string values[] = {
        u"Zażółć gęślą jaźń", u"& < > \" '", u"a\r\nb\tc\rd\n", u" x ", u"\U0001F600", u"",
    };
    std::string text =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<object>\r\n<record listcount=\"6\" >\r\n";
    for (const auto& v : values)
        text += "<fld column=\"1\" value=\"" +
                textcodec::Utf16ToUtf8(textcodec::FilterEntitiesIn(v)) + "\" />\r\n";
    text += "</record>\r\n</object>\r\n";
    EXPECT_TRUE(XmllintAccepts(text)) << text;
    XML doc;
    ASSERT_TRUE(doc.Parse(text).Ok()) << doc.ParseStatus().Message().toStdString();
    const XMLElement& record = doc.GetRootElement()->GetChild(0);
    ASSERT_EQ(record.GetChildrenNum(), std::size(values));
    for (std::size_t i = 0; i < std::size(values); ++i)
        EXPECT_EQ(record.GetChild(i).GetVariableValue("value"), textcodec::Utf16ToUtf8(values[i]));
}
