/*
 * Checks that element and attribute texts read from a parsed document come back decoded, or as
 * written when the encoded form is asked for, and that long contents arrive whole.
 */
#include "XmlHelpers.h"

#include "XML.h"
#include "XMLElement.h"

#include <gtest/gtest.h>

TEST(Dbappcommonsxml, TextsComeBackDecodedUnlessAskedEncoded)
{
    const std::string long1(10238, 'a');
    const std::string long2(10239, 'b');
    const std::string doc = "<r a=\"x &amp; &lt;y&gt; &#x17C;\"><e>" + long1 + "</e><f>" + long2 +
                            "</f><g/><h>&quot;ż&quot;</h></r>";
    XML xml;
    ASSERT_TRUE(xml.Parse(doc).Ok());
    const XMLElement& root = *xml.GetRootElement();
    EXPECT_EQ(XmlElementName(root), QByteArray("r"));
    EXPECT_EQ(XmlContentText(root.GetChild(0), 0), QByteArray::fromStdString(long1));
    EXPECT_EQ(XmlContentText(root.GetChild(1), 0), QByteArray::fromStdString(long2));
    EXPECT_EQ(XmlContentText(root.GetChild(2), 0), QByteArray());
    EXPECT_EQ(XmlContentText(root.GetChild(3), 0), QByteArray("\"\xC5\xBC\""));
    // The element has one content, so index 1 is past the end and gives an empty result, not an
    // error.
    EXPECT_EQ(XmlContentText(root.GetChild(3), 1), QByteArray());
    const XMLVariable& a = root.GetVariables().front();
    // The reference &#x17C; becomes ż, the UTF-8 bytes C5 BC.
    EXPECT_EQ(XmlVariableValue(a, false), QByteArray("x & <y> \xC5\xBC"));
    EXPECT_EQ(XmlVariableValue(a, true), QByteArray("x &amp; &lt;y&gt; &#x17C;"));
}
