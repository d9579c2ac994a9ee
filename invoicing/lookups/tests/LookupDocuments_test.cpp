/*
 * Checks the documents that the look-up actions put into their replies, built as lists of lines
 * from a company, an agreement or a rate. The values are compared as text and, where escaping or
 * Base64 is involved, also read back to show that nothing is lost.
 */
#include "LookupDocuments.h"

#include "TextcodecCore.h"
#include "XML.h"
#include "XmlHelpers.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(LookupDocumentsTest, CompanyInfoKeepsOrdinaryValuesAndEscapesMarkup)
{
    Regonclient::TCompanyInfo info{u"5260250274"_s, u"000002217"_s, u""_s,
                                   u"Zakład \"Łąka\" <A&B>"_s, u"ul. Długa 5/2\r\n31-000 Kraków"_s};
    const QByteArrayList lines = CompanyInfoContent(info);
    // The declaration, the opening tag, five values and the closing tag. The address counts as one
    // line here although it has a CR LF inside.
    ASSERT_EQ(lines.size(), 8);
    EXPECT_EQ(lines.at(0), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
    EXPECT_EQ(lines.at(1), "<companyinfo>");
    EXPECT_EQ(lines.at(2), u"<name>Zakład \"Łąka\" &lt;A&amp;B&gt;</name>"_s.toUtf8());
    EXPECT_EQ(lines.at(3), u"<address>ul. Długa 5/2\r\n31-000 Kraków</address>"_s.toUtf8());
    EXPECT_EQ(lines.at(4), "<nip>5260250274</nip>");
    // An empty value keeps its element, so the position of the others does not shift.
    EXPECT_EQ(lines.at(6), "<krs></krs>");
    EXPECT_EQ(lines.at(7), "</companyinfo>");

    // An XML reader gets the values back.
    const QByteArray text = lines.join("\r\n");
    XML document;
    // ASSERT, because the root element is dereferenced next.
    ASSERT_TRUE(document.Parse(std::string_view(text.constData(), std::size_t(text.size()))).Ok());
    EXPECT_EQ(QString::fromUtf8(XmlContentText(*document.GetRootElement()->FindElement("name"), 0)),
              info.Name);
}

TEST(LookupDocumentsTest, AgreementCarriesItsContentInBase64)
{
    const QByteArrayList lines = AgreementContent(u"Regulamin"_s, u"Uwaga & ważne"_s,
                                                  u"Akceptuję"_s, {u"§ 1."_s, u"§ 2. <treść>"_s});
    ASSERT_EQ(lines.size(), 7);
    EXPECT_EQ(lines.at(1), "<agreement>");
    EXPECT_EQ(lines.at(3), u"<notice>Uwaga &amp; ważne</notice>"_s.toUtf8());
    ASSERT_TRUE(lines.at(5).startsWith("<content>") && lines.at(5).endsWith("</content>"));
    // "<content>" has 9 characters and "</content>" has 10, so the text starts at 9 and is 19
    // shorter than the line.
    const QByteArray encoded = lines.at(5).mid(9, lines.at(5).size() - 19);
    const auto decoded =
        textcodec::Base64Decode(std::string_view(encoded.constData(), std::size_t(encoded.size())));
    ASSERT_TRUE(decoded);
    // The items are joined by CR LF with none at the end, and markup needs no escaping inside
    // Base64.
    EXPECT_EQ(QString::fromUtf8(QByteArray::fromStdString(*decoded)), u"§ 1.\r\n§ 2. <treść>"_s);
}

TEST(LookupDocumentsTest, RateLinesUseTheStoredForms)
{
    Nbpclient::TNbpCurr currency;
    currency.Code = u"USD"_s;
    currency.Table = u'A';
    currency.EffectiveDate = EncodeDate(2024, 1, 5);
    currency.Mid = 4.1234;
    currency.No = u"004/A/NBP/2024"_s;
    EXPECT_EQ(CurrencyRateContent(currency),
              (QByteArrayList{"USD", "A", "2024-01-05", "4.12340000", "004/A/NBP/2024"}));
    // A currency without a table letter keeps an empty line, so the reply still has five.
    currency.Table = 0;
    // Less than half of the eighth decimal: the rate rounds to zero and is written in fixed
    // notation, not with an exponent.
    currency.Mid = 0.000000004;
    EXPECT_EQ(CurrencyRateContent(currency).at(1), "");
    EXPECT_EQ(CurrencyRateContent(currency).at(3), "0.00000000");
}
