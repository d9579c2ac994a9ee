// The object, query and count actions and the direct operations of the request handler.
#include "ProtocolTestModel.h"

#include "DatabaseClient.h"
#include "PostArray.h"
#include "QueryRequest.h"
#include "SelectQuery.h"
#include "XML.h"
#include "XMLElement.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace prototest;

namespace {

// Fills all six client columns, because an insert that lacks one is refused. Only the name, NIP
// and notes vary; the fixed date is compared again after the round trip.
TRequest InsertRequest(const QString& name, const QString& nip, const QString& notes)
{
    TRequest r;
    r.Add("action", u"4"_s);
    r.Add("objecttype", u"16"_s);
    r.Add("201", name);
    r.Add("202", nip);
    r.Add("203", u"2024-12-31"_s);
    r.Add("204", u"12.5"_s);
    r.Add("205", u"0.25"_s);
    r.Add("206", notes);
    return r;
}

TRequest Simple(int action, int type, const QString& id = {})
{
    TRequest r;
    r.Add("action", QString::number(action));
    r.Add("objecttype", QString::number(type));
    // A null id leaves the field out, while an empty but non-null one would still be sent.
    if (!id.isNull())
        r.Add("id", id);
    return r;
}

// The attribute values of every element named name, in document order.
void Collect(const XMLElement& e, std::string_view name, std::string_view attribute,
             QStringList& out)
{
    // A parent is added before its children, and each matching element adds exactly one entry. Two
    // calls that differ only in the attribute therefore give lists whose indexes belong to the
    // same elements.
    if (e.GetElementName() == name)
        out.append(QString::fromStdString(std::string(e.GetVariableValue(attribute))));
    for (const auto& child : e.GetChildren())
        Collect(*child, name, attribute, out);
}

QStringList ParseAttributes(const QByteArray& content, std::string_view name,
                            std::string_view attribute)
{
    XML xml;
    // A parse failure is recorded but does not stop the test, hence the root check below; the
    // caller then gets an empty list.
    EXPECT_TRUE(xml.Parse(std::string_view(content.constData(), std::size_t(content.size()))).Ok())
        << content.toStdString();
    QStringList out;
    if (xml.GetRootElement())
        Collect(*xml.GetRootElement(), name, attribute, out);
    return out;
}

} // namespace

TEST(ObjectActions, InsertRetrieveRoundTripsTexts)
{
    // Each text strains a different step: letters outside ASCII, a literal escape sequence, "="
    // inside a value, markup, a second line that looks like a property, and mixed line breaks.
    const QString texts[] = {
        u"Zażółć gęślą jaźń"_s, u"a%0D%0Ab"_s,   u"x=1=2"_s,
        u"\"cytat\" & <tag>"_s, u"x\n237=999"_s, u"linia\r\ndruga\rtrzecia"_s,
    };
    for (const bool wire : {false, true}) {
        // One store serves all texts of a path, so the final count can be compared with their
        // number. They share a NIP, which is accepted because no duplicate check is requested.
        Fixture f;
        for (const QString& text : texts) {
            SCOPED_TRACE(text.toStdString() + (wire ? " (wire)" : " (in process)"));
            const TRequest insert = InsertRequest(u"Firma"_s, u"1"_s, text);
            const QByteArray reply = wire ? f.RawWireReply(insert) : f.RawReply(insert);
            ASSERT_TRUE(reply.startsWith("id=")) << reply.toStdString();
            // Takes the digits between "id=" and the first CR: for "id=7\r\n" the CR is at 4, so
            // one character is read.
            const QString id = QString::fromLatin1(reply.mid(3, reply.indexOf('\r') - 3));
            // Retrieve through the client: the XML keeps one line per field.
            const QByteArray xml = f.Text(Simple(6, kClient, id));
            const QStringList columns = ParseAttributes(xml, "fld", "column");
            const QStringList values = ParseAttributes(xml, "fld", "value");
            // An assertion that stops the test here guards the indexed reads of the values below.
            ASSERT_EQ(columns,
                      (QStringList{u"201"_s, u"202"_s, u"203"_s, u"204"_s, u"205"_s, u"206"_s}));
            QString expected = text;
            // Every break is first reduced to LF and only then expanded. Expanding directly would
            // double the LF of an existing CR LF. "linia\r\ndruga\rtrzecia" ends with two CR LF
            // breaks.
            if (wire) // the wire form carries every line break as CR LF
                expected.replace(u"\r\n"_s, u"\n"_s)
                    .replace(u'\r', u'\n')
                    .replace(u"\n"_s, u"\r\n"_s);
            // On the wire a literal "%0D%0A" looks the same as an escaped break, so it arrives as
            // one; in process it stays text.
            if (text == u"a%0D%0Ab"_s && wire)
                expected = u"a\r\nb"_s;
            EXPECT_EQ(values[5], expected);
            EXPECT_EQ(values[2], u"2024-12-31"_s);
            EXPECT_EQ(values[0], u"Firma"_s);
        }
        // No line of a description became a property of its own.
        EXPECT_EQ(f.Store.GetObjectCount(kClient), int(std::size(texts)));
    }
}

TEST(ObjectActions, InsertNeedsEveryProperty)
{
    Fixture f;
    TRequest r = InsertRequest(u"A"_s, u"1"_s, {});
    TRequest shorter;
    // Copies every pair except 205, so the refusal can only come from that one absent property.
    for (const auto& item : r.Items())
        if (item.Name != "205")
            shorter.Add(item.Name, item.Value);
    EXPECT_TRUE(f.RawReply(shorter).startsWith("FAIL\r\n7\r\n"));
    EXPECT_EQ(f.Store.GetObjectCount(kClient), 0);
}

TEST(ObjectActions, DuplicatesAndDictionary)
{
    Fixture f;
    const std::uint32_t first = f.InsertClient(u"A"_s, u"111"_s);
    // The name differs and the NIP is the same, so the match rests on the NIP. Value 1 refuses the
    // insert.
    TRequest refuse = InsertRequest(u"B"_s, u"111"_s, {});
    refuse.Add("duplicates", u"1"_s);
    refuse.Add("duplicationparam", u"0"_s);
    EXPECT_TRUE(f.RawReply(refuse).startsWith("FAIL\r\n23\r\n"));

    TRequest overwrite = InsertRequest(u"Nowa"_s, u"111"_s, {});
    overwrite.Add("duplicates", u"3"_s);
    overwrite.Add("duplicationparam", u"0"_s);
    // Value 3 overwrites: the reply carries the id of the existing object, and no second one
    // appears.
    EXPECT_EQ(f.Text(overwrite), "id=" + QByteArray::number(first));
    EXPECT_EQ(f.Store.GetObjectCount(kClient), 1);
    TClient stored;
    stored.SetId(first);
    f.Server.RetrieveObject(stored);
    EXPECT_EQ(stored.Name.GetValue(), u"Nowa"_s);

    // Without dictsaveparam the request to save to the dictionary has no effect, though the insert
    // itself goes through.
    TRequest halfDictionary = InsertRequest(u"C"_s, u"222"_s, {});
    halfDictionary.Add("savetodictionary", {});
    f.Text(halfDictionary);
    EXPECT_EQ(f.Store.GetObjectCount(kClientDict), 0);
    // With both fields present exactly one entry is written.
    TRequest withDictionary = InsertRequest(u"D"_s, u"333"_s, {});
    withDictionary.Add("savetodictionary", {});
    withDictionary.Add("dictsaveparam", u"0"_s);
    f.Text(withDictionary);
    EXPECT_EQ(f.Store.GetObjectCount(kClientDict), 1);
}

TEST(ObjectActions, UpdateDeleteExistsCountRequiredColumns)
{
    Fixture f;
    const auto a = f.InsertClient(u"A"_s, u"1"_s);
    const auto b = f.InsertClient(u"B"_s, u"2"_s);
    const auto c = f.InsertClient(u"C"_s, u"3"_s);

    TRequest update = Simple(5, kClient, QString::number(b));
    // Only column 201 is sent, with a letter outside ASCII and an ampersand to pass through
    // unchanged.
    update.Add("201", u"Łukasz & syn"_s);
    EXPECT_EQ(f.Text(update), "OK");
    TClient stored;
    stored.SetId(b);
    f.Server.RetrieveObject(stored);
    EXPECT_EQ(stored.Name.GetValue(), u"Łukasz & syn"_s);
    EXPECT_EQ(stored.Nip.GetValue(), u"2"_s); // outside the update's columns

    EXPECT_EQ(f.Text(Simple(11, kClient, QString::number(a))), "YES");
    EXPECT_EQ(f.Text(Simple(11, kClient, u"99"_s)), "NO");
    EXPECT_EQ(f.Text(Simple(14, kClient)), "3");
    // The extra field does not change the number of objects reported.
    TRequest countFor = Simple(14, kClient);
    countFor.Add("dictsaveparam", u"1"_s);
    EXPECT_EQ(f.Text(countFor), "3");

    // Several ids are separated by semicolons. The unknown 77 is passed over: the reply is still
    // OK, and both a and c are gone.
    EXPECT_EQ(f.Text(Simple(8, kClient, u"%1;77;%2"_s.arg(a).arg(c))), "OK");
    EXPECT_EQ(f.Text(Simple(14, kClient)), "1");
    EXPECT_EQ(f.Text(Simple(11, kClient, QString::number(b))), "YES");

    // The client type requires column 201; a type that requires none answers OK instead of an
    // empty text.
    EXPECT_EQ(f.Text(Simple(16, kClient)), "201");
    EXPECT_EQ(f.Text(Simple(16, kOrder)), "OK");
    EXPECT_EQ(f.Text(Simple(7, kClient, u"1"_s)), "OK");
}

TEST(QueryAction, ResultSetXml)
{
    Fixture f;
    f.InsertClient(u"A & <B>"_s, u"1"_s, u"line\nnext \"q\""_s);
    TRequest query;
    query.Add("action", u"3"_s);
    query.Add("query", u"1"_s);
    // The query runs twice: the raw reply still has its checksum line, which the text form no
    // longer shows.
    const QByteArray reply = f.RawReply(query);
    const QByteArray content = f.Text(query);
    EXPECT_TRUE(content.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<select>\r\n"));
    // The text cell's lone LF is completed and travels as character references.
    EXPECT_TRUE(content.contains("line&#13;&#10;next &quot;q&quot;")) << content.toStdString();
    EXPECT_EQ(ParseAttributes(content, "column", "alias"),
              (QStringList{u"Id"_s, u"Nazwa"_s, u"Uwagi"_s}));
    // Character references keep the break, since an XML parser turns a literal line break in an
    // attribute into a space.
    EXPECT_EQ(ParseAttributes(content, "fld", "value"),
              (QStringList{u"1"_s, u"A & <B>"_s, u"line\r\nnext \"q\""_s}));
    // The checksum covers everything before the last CR LF, without that break, and nothing
    // follows it.
    EXPECT_TRUE(reply.endsWith(ReplyChecksum(reply.left(reply.lastIndexOf("\r\n")))));
}

TEST(QueryAction, ParametersAscendingAndEmptyResult)
{
    Fixture f;
    TRequest query;
    query.Add("action", u"3"_s);
    query.Add("query", u"2"_s);
    query.Add("0", u"zero ż"_s);
    query.Add("2", u"two"_s);
    f.Text(query);
    // Only the value under "0" arrives, as UTF-8 bytes. There is no "1", and the value under "2"
    // does not move up into its place.
    EXPECT_EQ(f.Store.LastQuery.Params, QByteArrayList{"zero \xC5\xBC"});
    // Ascending is the default when the field is not sent; "0" below turns it off.
    EXPECT_TRUE(f.Store.LastQuery.Ascending);
    query.Add("ascending", u"0"_s);
    f.Text(query);
    EXPECT_FALSE(f.Store.LastQuery.Ascending);

    TRequest empty;
    empty.Add("action", u"3"_s);
    empty.Add("query", u"1"_s);
    // Without rows the columns are still described, so a reader learns the layout, and the last
    // line ends with CR LF as well.
    EXPECT_EQ(
        f.Text(empty),
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<select>\r\n<columns>\r\n"
        "<column symbol=\"0\" type=\"3\" alias=\"Id\" />\r\n"
        "<column symbol=\"201\" type=\"6\" alias=\"Nazwa\" />\r\n"
        "<column symbol=\"206\" type=\"10\" alias=\"Uwagi\" />\r\n</columns>\r\n</select>\r\n");
}

TEST(QueryAction, MarkupInColumnIdsCaptionsAndCells)
{
    Fixture f;
    // The first cell already holds "&amp;", which must come back as those five characters and not
    // be decoded to "&". The second has a lone CR, which is completed to CR LF.
    f.Store.MarkupCells = {"<a href=\"x\">&amp;</a>", "cr\ronly"};
    TRequest query;
    query.Add("action", u"3"_s);
    query.Add("query", u"3"_s);
    const QByteArray content = f.Text(query);
    // Ids and captions need the same escaping as cells, as they are written into attributes too.
    EXPECT_EQ(ParseAttributes(content, "column", "symbol"), QStringList{u"1\"<x>"_s});
    EXPECT_EQ(ParseAttributes(content, "column", "alias"), QStringList{u"A&B \"q\" <c>"_s});
    EXPECT_EQ(ParseAttributes(content, "fld", "value"),
              (QStringList{u"<a href=\"x\">&amp;</a>"_s, u"cr\r\nonly"_s}));
}

TEST(DirectOperations, FailuresAreDatabaseErrorsWithCodeAndText)
{
    Fixture f;
    TClient missing;
    missing.SetId(42);
    // A try block is used because the code and message are both compared; reaching the line after
    // the call means nothing was thrown.
    try {
        f.Server.RetrieveObject(missing);
        ADD_FAILURE();
    } catch (const EDatabaseError& e) {
        EXPECT_EQ(e.Code(), 14);
        EXPECT_EQ(e.Message(), f.Server.GetErrorText(14));
    }
    // The operation was called on the server directly, yet the client must hold the code of the
    // failure.
    EXPECT_EQ(f.Client.LastErrorCode(), 14);

    TQueryRequest query;
    query.QueryId = kFailingQuery;
    EXPECT_THROW(f.Server.ExecuteQuery(query), EDatabaseError);
    // The new code replaces the 14 left by the previous failure.
    EXPECT_EQ(f.Client.LastErrorCode(), 7);

    TClient update;
    update.SetId(5);
    EXPECT_THROW(f.Server.UpdateObject(update, nullptr), EDatabaseError);
    // The stored code was 7 before this call, so 14 shows that a failed update sets it again.
    EXPECT_EQ(f.Client.LastErrorCode(), 14);
}

TEST(DirectOperations, InsertWithDuplicateCheckAndQueryData)
{
    Fixture f;
    const auto first = f.InsertClient(u"A"_s, u"9"_s);
    TClient again;
    again.Nip.SetAsString(u"9"_s);
    // The same two values as the duplicates and duplicationparam fields of a request: overwrite on
    // a match. The name is not set here, so the object is found by its NIP.
    const DuplicateCheckOptions overwrite{3, 0};
    EXPECT_EQ(f.Server.InsertObject(again, &overwrite, nullptr), first);
    EXPECT_EQ(f.Store.GetObjectCount(kClient), 1);

    TSelectQueryData data;
    data.QueryId = kClientsQuery;
    data.LimitFirst = 2;
    data.LimitSecond = 7;
    data.Ascending = false;
    f.Server.RunSelectQuery(data);
    EXPECT_EQ(data.ColumnIds, (QByteArrayList{"0", "201", "206"}));
    // One stored client and three columns give three values in one flat list.
    EXPECT_EQ(data.Values.size(), 3);
    // Direction and both limits must reach the store unchanged; the limits differ so that a swap
    // would show.
    EXPECT_FALSE(f.Store.LastQuery.Ascending);
    EXPECT_EQ(f.Store.LastQuery.Limit1, 2);
    EXPECT_EQ(f.Store.LastQuery.Limit2, 7);
}
