// The CSV import action: parsing, conversion, limits and the import modes.
#include "ProtocolTestModel.h"

#include "DatabaseClient.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace prototest;

namespace {

// The fields of one import request. The defaults describe two columns, name and NIP, with no mode
// field sent.
struct Import
{
    QString Data;
    QString Columns = u"201;202"_s;
    int Mode = 0; // 0: not sent
    std::vector<std::pair<const char*, QString>> Extra;
};

QByteArray RunImport(Fixture& f, const Import& import, std::uint16_t type = kClient)
{
    TRequest r;
    r.Add("action", u"15"_s);
    r.Add("objecttype", QString::number(type));
    r.Add("columns", import.Columns);
    r.Add("csvdata", import.Data);
    // Mode 0 leaves the field out, which lets a test see what the handler does by default.
    if (import.Mode)
        r.Add("csvimportmode", QString::number(import.Mode));
    for (const auto& [name, value] : import.Extra)
        r.Add(name, value);
    // Cuts off the last line, the checksum. What remains is the bare record count on success, or
    // the FAIL lines.
    const QByteArray reply = f.RawReply(r);
    return reply.left(reply.lastIndexOf("\r\n"));
}

QStringList StoredNames(Fixture& f)
{
    // Reads the store directly, not through the handler, and sorts, so expectations do not depend
    // on storage order.
    QStringList names;
    const auto* container = f.Store.FindContainer(kClient);
    for (int i = 0; i < container->GetCount(); ++i)
        names.append(container->GetObject(i)->FindProperty(kName)->GetAsString());
    names.sort();
    return names;
}

// Stores a client and lists it in the dictionary, as an import does.
void Seed(Fixture& f, const QString& name, const QString& nip)
{
    TClient client;
    client.Name.SetAsString(name);
    client.Nip.SetAsString(nip);
    // The null argument below stands for no duplicate check, so a seed is stored as it is.
    const DictSaveOptions dictionary{0};
    f.Server.InsertObject(client, nullptr, &dictionary);
}

} // namespace

// Quotes protect a comma and a CR LF, and an unquoted lone LF does not end a record either. The
// quoted break is stored as a space, while the lone LF stays.
TEST(CsvImport, QuotedSeparatorsAndLineBreaksStayInOneField)
{
    Fixture f;
    EXPECT_EQ(
        RunImport(f, {u"\"a,b\",1\r\n\"multi\r\nline\",2\r\nlone\nlf,3"_s, u"201;202"_s, 2, {}}),
        "3");
    EXPECT_EQ(StoredNames(f), (QStringList{u"a,b"_s, u"lone\nlf"_s, u"multi line"_s}));
}

TEST(CsvImport, RefusedRequests)
{
    Fixture f;
    struct Case
    {
        Import import;
        std::uint16_t type;
        QByteArray code;
    };
    // The codes tell the causes apart: columns without 201, two object types that cannot be
    // imported into, a record with one field too few or too many, and an unreadable column id.
    const Case cases[] = {
        {{u"a,1"_s, u"202"_s, 0, {}}, kClient, "24"},
        {{u"a,1"_s, u"201;202"_s, 0, {}}, kPlain, "15"},
        {{u"a,1"_s, u"201;202"_s, 0, {}}, kUnstored, "5"},
        {{u"a,1\r\nb"_s, u"201;202"_s, 0, {}}, kClient, "25"},
        {{u"a,1\r\nb,2,3"_s, u"201;202"_s, 0, {}}, kClient, "25"},
        {{u"a,1"_s, u"201;x-"_s, 0, {}}, kClient, "7"},
    };
    for (const auto& c : cases) {
        const QByteArray reply = RunImport(f, c.import, c.type);
        SCOPED_TRACE(reply.toStdString());
        EXPECT_TRUE(reply.startsWith("FAIL\r\n" + c.code + "\r\n"));
    }
    // No csvdata field is sent here, which is a different refusal from a malformed record.
    TRequest missing;
    missing.Add("action", u"15"_s);
    missing.Add("objecttype", u"16"_s);
    missing.Add("columns", u"201"_s);
    EXPECT_TRUE(f.RawReply(missing).startsWith("FAIL\r\n7\r\n"));
    // All cases share one store, so this also shows that the good record "a,1" ahead of a bad one
    // was not kept.
    EXPECT_EQ(f.Store.GetObjectCount(kClient), 0);
}

TEST(CsvImport, LineLimit)
{
    QString records;
    // The argument fills both marks, so record 7 reads "Firma 7,7" and no two records share a NIP.
    for (int i = 0; i < 5000; ++i)
        records += u"Firma %1,%1\r\n"_s.arg(i);
    Fixture f;
    Import import{u"Nazwa,NIP\r\n"_s + records, u"201;202"_s, 1, {{"csvincludesheaders", {}}}};
    // 5000 records, a header and a final CR LF make 5002 lines.
    const QByteArray refused = RunImport(f, import);
    EXPECT_TRUE(refused.startsWith("FAIL\r\n27\r\n"));
    EXPECT_TRUE(refused.contains("(5000)"));
    import.Data.chop(2);
    // With the final CR LF gone 5001 lines remain, and the header does not use up one of the 5000
    // records.
    EXPECT_EQ(RunImport(f, import), "5000");
    EXPECT_EQ(f.Store.GetObjectCount(kClient), 5000);
}

TEST(CsvImport, ConversionsSeparatorsAndHeaders)
{
    Fixture f;
    Import import{u"Ąę;1;31.12.2024;1,5;2,25\r\n\"Średnik; w nazwie\";2;01.02.24;1.234,5;0\r\n"_s,
                  u"201;202;203;204;205"_s,
                  2,
                  {{"csvfieldseparator", u";"_s}, {"csvdateformat", u"dd.mm.yyyy"_s}}};
    EXPECT_EQ(RunImport(f, import), "2");
    TClient first;
    first.SetId(1);
    f.Server.RetrieveObject(first);
    EXPECT_EQ(first.Name.GetValue(), u"Ąę"_s);
    EXPECT_EQ(first.Since.GetAsString(), u"2024-12-31"_s);
    // The raw value counts ten-thousandths: "1,5" is 1.5, so 15000.
    EXPECT_EQ(first.Balance.GetValue().Raw(), 15000);
    EXPECT_DOUBLE_EQ(first.Ratio.GetValue(), 2.25);
    TClient second;
    second.SetId(2);
    f.Server.RetrieveObject(second);
    // The separator inside quotes is part of the name.
    EXPECT_EQ(second.Name.GetValue(), u"Średnik; w nazwie"_s);

    // Headers skip the first record; an unknown column is read and ignored.
    Fixture g;
    // The header field holds "0" here and is empty in LineLimit, yet both skip the first record:
    // its presence decides, not its value.
    Import headers{
        u"201,202\r\nA,5,x\r\nB,6,y"_s, u"201;202;4000"_s, 2, {{"csvincludesheaders", u"0"_s}}};
    EXPECT_EQ(RunImport(g, headers), "2");
    EXPECT_EQ(StoredNames(g), (QStringList{u"A"_s, u"B"_s}));
}

TEST(CsvImport, ShortYearDates)
{
    Fixture f;
    Import import{u"A,1,31.12.24"_s, u"201;202;203"_s, 2, {{"csvdateformat", u"DD.MM.YY"_s}}};
    EXPECT_EQ(RunImport(f, import), "1");
    // "24-12-31" is what the short format gives; the date property decides what it reads.
    TClient client;
    client.SetId(1);
    f.Server.RetrieveObject(client);
    // The record is imported and counted even though its date reads as zero.
    EXPECT_EQ(client.Since.GetValue(), 0.0);
}

TEST(CsvImport, DuplicatesWithinOneImportStoreOnce)
{
    Fixture f;
    // B repeats the NIP of A and is skipped; the first record wins, and the count covers only the
    // stored ones.
    EXPECT_EQ(RunImport(f, {u"A,1\r\nB,1\r\nC,2"_s, u"201;202"_s, 2, {}}), "2");
    EXPECT_EQ(StoredNames(f), (QStringList{u"A"_s, u"C"_s}));
}

TEST(CsvImport, Modes)
{
    struct Case
    {
        int mode;
        QByteArray count;
        QStringList names;
    };
    // New matches Old by NIP and Fresh matches nothing. Mode 1 replaces everything, 2 adds only
    // what is new, 3 only overwrites matches, 4 does both. The unknown mode 9 changes nothing and
    // answers 0, not a failure.
    const Case cases[] = {
        // stored: Old(1), Keep(2); imported: New(1), Fresh(3)
        {1, "2", {u"Fresh"_s, u"New"_s}},
        {2, "1", {u"Fresh"_s, u"Keep"_s, u"Old"_s}},
        {3, "1", {u"Keep"_s, u"New"_s}},
        {4, "2", {u"Fresh"_s, u"Keep"_s, u"New"_s}},
        {9, "0", {u"Keep"_s, u"Old"_s}},
        {0, "2", {u"Fresh"_s, u"New"_s}}, // no mode: replace completely
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        Fixture f;
        Seed(f, u"Old"_s, u"1"_s);
        Seed(f, u"Keep"_s, u"2"_s);
        EXPECT_EQ(RunImport(f, {u"New,1\r\nFresh,3"_s, u"201;202"_s, c.mode, {}}), c.count);
        EXPECT_EQ(StoredNames(f), c.names);
    }
}

TEST(CsvImport, ReplaceLeavesDataWhenAnyRecordIsBad)
{
    Fixture f;
    Seed(f, u"Old"_s, u"1"_s);
    // Mode 1 would drop the old data, so the short second record must be found before anything is
    // deleted, although the first record is good.
    EXPECT_TRUE(RunImport(f, {u"New,1\r\nBad\r\nLater,3"_s, u"201;202"_s, 1, {}})
                    .startsWith("FAIL\r\n25\r\n"));
    EXPECT_EQ(StoredNames(f), QStringList{u"Old"_s});
    // The entry written by Seed must survive too.
    EXPECT_EQ(f.Store.GetObjectCount(kClientDict), 1);
}
