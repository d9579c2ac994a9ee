// Every ledger class's stored properties: ids, kinds, order and the data version each appeared
// in, checked against the table below (the data-file order); then every class round-trips
// through the store's stream form and the object XML form, and reads data of older versions.
#include "DataVersions.h"
#include "LedgerTestSupport.h"
#include "LgDataObjectFactory.h"
#include "ObjectList.h"
#include "Properties.h"

#include "Stream.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

using namespace Lgdataspace;
using namespace Qt::StringLiterals;

namespace {

// The numbers are compared with GetTypeCode(), so they must equal the codes the properties report.
// A new kind needs a value here and a case in Fill, or filling it fails.
enum Kind
{
    B = 1,
    I = 2,
    U = 3,
    F = 4,
    C = 5,
    V = 6,
    D = 8,
    T = 10
};

struct PropertyRow
{
    unsigned Id;
    Kind Type;
    // The sign of the data version that introduced the property; empty means it was there from the
    // first version on. It must not be null, because the tests dereference it.
    const char* Since = "";
};

// Position matters in Properties: entry i is compared with GetProperty(i) of the created object.
struct ClassRow
{
    int ClassId;
    std::vector<PropertyRow> Properties;
};

// The table is built on the first call and shared by all tests. The order of the classes is free
// (43 stands before 39), while the order inside a row is checked.
const std::vector<ClassRow>& LedgerClassTable()
{
    // Classes without properties of their own, such as 25, still need a row, since a class missing
    // here fails the first test. Property ids may repeat between classes: 682 occurs in 33, 35 and
    // 51.
    static const std::vector<ClassRow> table = {
        {16, {{202, V}, {203, T}, {204, V}}},
        {17, {{222, U}}},
        {18,
         {{232, U},
          {233, I},
          {234, D},
          {235, V},
          {236, V},
          {237, C},
          {238, U},
          {239, V, "LG400VAR17"},
          {240, V},
          {241, C},
          {242, U},
          {243, B},
          {244, U},
          {245, B},
          {246, U},
          {247, B},
          {248, B, "LG510VAR18"},
          {249, U, "LG510VAR18"},
          {250, B, "LG1100VR25"},
          {251, B, "LG1100VR25"},
          {252, V, "LG1200VR26"}}},
        {19, {{262, U}, {263, C}, {264, F}, {265, C}, {266, C}, {267, B}, {268, U}}},
        {20, {{282, U}, {283, I}, {284, U}, {285, I}}},
        {21,
         {{302, I},
          {303, I},
          {304, B},
          {305, U},
          {306, C},
          {307, C},
          {308, C},
          {309, C},
          {310, C},
          {311, C},
          {312, C, "LG400VAR17"},
          {313, U},
          {314, B},
          {315, V},
          {316, T},
          {317, C, "LG1100VR25"}}},
        {22,
         {{332, V},
          {333, V},
          {334, V},
          {335, V},
          {336, V},
          {337, V},
          {338, D},
          {339, V},
          {340, V},
          {341, V},
          {342, V},
          {343, V},
          {344, V},
          {345, V},
          {346, V},
          {347, V},
          {348, V},
          {349, B},
          {350, U},
          {351, V, "LG500VAR18"},
          {352, V, "LG720VAR20"}}},
        {23,
         {{402, U},
          {403, V},
          {404, V},
          {405, D},
          {406, V},
          {407, V},
          {408, V},
          {409, V},
          {410, V},
          {411, V},
          {412, V},
          {413, V},
          {414, V},
          {415, V},
          {416, V},
          {417, V},
          {418, V},
          {419, F},
          {420, U}}},
        {24,
         {{442, D},
          {443, V},
          {444, V},
          {445, C},
          {446, U},
          {447, B},
          {448, D},
          {449, V},
          {450, U},
          {451, U}}},
        {25, {}},
        {26, {}},
        {27,
         {{482, V},
          {483, D},
          {484, D},
          {485, V},
          {486, V},
          {487, V},
          {488, F},
          {489, C},
          {490, C},
          {491, C},
          {492, C},
          {493, C},
          {494, C},
          {495, U},
          {496, U},
          {497, U}}},
        {28, {}},
        {29, {{542, U}}},
        {32, {{662, U}, {663, V}, {664, D}, {665, U}, {666, T}, {667, U, "LG1200VR26"}}},
        {33, {{682, U}}},
        {34, {{702, C}, {703, V}, {704, D}}},
        {35, {{682, U}, {722, U}}},
        {36, {{742, V}, {743, U}}},
        {37, {{762, U}, {763, C}, {764, C}, {765, C}, {766, C}, {767, U}, {768, C, "LG830VAR22"}}},
        {38,
         {{782, U},
          {783, B},
          {784, B},
          {785, C},
          {786, U, "LG800VAR22"},
          {787, U, "LG1200VR26"},
          {788, C, "LG1200VR26"}}},
        {43,
         {{1172, B},
          {1173, D},
          {1174, D},
          {1175, U},
          {1176, U, "LG410VAR17"},
          {1177, U},
          {1178, U},
          {1179, D, "LG500VAR18"},
          {1180, D, "LG500VAR18"},
          {1181, U, "LG730VAR20"},
          {1182, U, "LG730VAR20"},
          {1183, U, "LG730VAR20"},
          {1184, U, "LG730VAR20"},
          {1185, U, "LG730VAR20"},
          {1186, U, "LG730VAR20"},
          {1187, D, "LG800VAR22"},
          {1188, D, "LG800VAR22"},
          {1189, U, "LG1210VR26"}}},
        {39, {}},
        {40,
         {{822, D},
          {823, D},
          {824, V},
          {825, V},
          {826, V},
          {827, C},
          {828, F},
          {829, U},
          {830, F},
          {831, D},
          {832, U},
          {833, C},
          {834, C},
          {835, C},
          {836, D},
          {837, B},
          {838, D},
          {839, V},
          {840, U}}},
        {41, {{852, U}, {853, U}}},
        {42, {{872, U}, {873, C}, {874, B}, {875, U}}},
        {44,
         {{912, V},
          {913, V},
          {914, V},
          {915, V},
          {916, D},
          {917, V},
          {918, V},
          {919, V},
          {920, V},
          {921, V},
          {922, V},
          {923, V},
          {924, V},
          {925, V},
          {926, V},
          {927, T},
          {928, B},
          {929, U},
          {930, U}}},
        {45,
         {{942, C},
          {943, U},
          {944, U},
          {945, F},
          {946, B},
          {947, B},
          {948, B},
          {949, B},
          {950, B},
          {951, F},
          {952, B},
          {953, B},
          {954, F},
          {955, B},
          {956, B},
          {957, B, "LG620VAR19"},
          {958, B, "LG800VAR22"},
          {959, B, "LG830VAR22"},
          {960, I, "LG900VAR23"}}},
        {46,
         {{972, U},
          {973, C},
          {974, C},
          {975, C},
          {976, C},
          {977, C},
          {978, C},
          {979, C},
          {980, C},
          {981, C},
          {982, C},
          {983, C},
          {984, C},
          {985, C},
          {986, C},
          {987, C},
          {988, C},
          {989, D},
          {990, U},
          {991, B, "LG620VAR19"},
          {992, C, "LG800VAR22"},
          {993, D, "LG830VAR22"},
          {994, B, "LG830VAR22"}}},
        {47, {{1002, U}, {1003, U}}},
        {48, {}},
        {49,
         {{1052, V},
          {1053, C},
          {1054, B},
          {1055, B},
          {1056, B},
          {1057, B},
          {1058, U},
          {1059, B, "LG800VAR22"},
          {1060, B, "LG800VAR22"},
          {1061, B, "LG800VAR22"},
          {1062, B, "LG800VAR22"},
          {1063, B, "LG800VAR22"}}},
        {50, {{1072, U}, {1073, U}, {1074, C}, {1075, V}, {1076, V}}},
        {51, {{682, U}, {1092, U}}},
        {58, {{1102, U}, {1103, U}, {1104, U}, {1105, D}, {1106, V}, {1107, C}, {1108, U}}},
        {59, {{1122, C}, {1123, C}}},
        {60,
         {{1142, U},
          {1143, C},
          {1144, C},
          {1145, C},
          {1146, C},
          {1147, C},
          {1148, C},
          {1149, C},
          {1150, C},
          {1151, C}}},
        {63, {{1212, V}, {1213, T}, {1214, I}}},
        {64,
         {{1232, D},
          {1233, V},
          {1234, V},
          {1235, D},
          {1236, D},
          {1237, C},
          {1238, D},
          {1239, U},
          {1240, U},
          {1241, B},
          {1242, U}}},
        {65, {{1252, D}, {1253, C}, {1254, B}, {1255, U}, {1256, B}, {1257, U}, {1258, U}}},
        {66,
         {{1272, U},
          {1273, I},
          {1274, D},
          {1275, D},
          {1276, V},
          {1277, V},
          {1278, U},
          {1279, B},
          {1280, V},
          {1281, U},
          {1282, B},
          {1283, U},
          {1284, B},
          {1285, B},
          {1286, B},
          {1287, C}}},
        {67, {{1302, F}, {1303, C}, {1304, U}, {1305, U}}},
        {68, {{1322, U}, {1323, I}, {1324, U}, {1325, I}}},
        {69,
         {{1352, I},
          {1353, I},
          {1354, B},
          {1355, U},
          {1356, U},
          {1357, B},
          {1358, V},
          {1359, T},
          {1360, C},
          {1361, C},
          {1362, F}}},
        {70, {{1382, V}, {1383, U}}},
    };
    return table;
}

// The caller owns the new object. The result is checked for null in the first test, and several
// later tests use it without asking again.
std::unique_ptr<TBasicDataObject> Make(int classId)
{
    // The factory has to be installed before LgDataObjectFactory() is used; doing it on each call
    // lets any test run alone.
    UseLedgerFactory();
    return LgDataObjectFactory()->CreateObject(classId, false);
}

// A value of the property's kind that differs from every default, with the characters that
// stored and XML texts must carry.
void Fill(TObjectProperty& p, int n)
{
    // The callers pass the property's index as n, so neighbours of one kind get different texts
    // and a swapped order shows up in the comparison. Booleans are the exception, having only two
    // values.
    switch (p.GetTypeCode()) {
    case B:
        // Flips the current value, whichever of the two spellings the property uses for true. A
        // second fill of the same object would therefore bring the default back.
        p.SetAsString(p.GetAsString() == u"1"_s || p.GetAsString() == u"true"_s ? u"0"_s : u"1"_s);
        break;
    case I:
        p.SetAsString(QString::number(-1000 - n));
        break;
    case U:
        // Lies above 2147483647, the largest signed 32-bit number, so a value that passes through
        // a signed type on its way does not come back unchanged.
        p.SetAsString(QString::number(4000000000u + unsigned(n)));
        break;
    case F:
        // 12.375 is 12 + 3/8 and exact in binary, and the sums are short enough for the six
        // significant digits QString::number writes by default, so no rounding disturbs the
        // comparison.
        p.SetAsString(QString::number(12.375 + n));
        break;
    case C:
        // The appended digit makes the fourth decimal: n = 14 gives -1234.5674. Storing fewer
        // decimals would lose it.
        p.SetAsString(u"-1234.567"_s + QString::number(n % 10));
        break;
    case V:
        // Letters outside ASCII test the text encoding, and &, < and the quotes test the escaping
        // in XML.
        p.SetAsString(u"Zażółć & <\"gęślą\"> "_s + QString::number(n));
        break;
    case T:
        // The line break is the hard part: an XML parser turns a literal CR LF into LF alone, so
        // the writer has to protect the carriage return for this text to survive.
        p.SetAsString(u"Jaźń\r\nline & <b> "_s + QString::number(n));
        break;
    case D:
        // The day runs from 10 to 28, valid in any February and always two digits: n = 18 gives 28
        // and n = 19 starts again at 10.
        p.SetAsString(u"2024-02-%1"_s.arg(10 + n % 19));
        break;
    default:
        // FAIL() returns from this function only, which is why it must be void; the caller goes on
        // with the next property.
        FAIL() << "no filler for kind " << p.GetTypeCode();
    }
}

void FillAll(TBasicDataObject& object)
{
    for (int i = 0; i < object.GetPropertyCount(); ++i)
        Fill(*object.GetProperty(i), i);
}

// The object and its whole tree: each list gets one more filled item.
void FillTree(TBasicDataObject& object)
{
    FillAll(object);
    for (int i = 0; i < object.GetChildCount(); ++i) {
        TBasicDataObject& child = *object.GetChild(i);
        // A list is filled through a new item, any other child directly. CreateItem may return
        // null, and such a list stays as it is.
        if (TBasicObjectList* list = child.AsList()) {
            if (TBasicDataObject* item = list->CreateItem()) {
                // The index keeps the ids of items in sibling lists apart, and starting at 900
                // keeps them away from the 77 given to the root.
                item->SetId(900 + unsigned(i));
                // The descent ends at objects without children, so a class whose list creates
                // items of that same class would recurse without end.
                FillTree(*item);
            }
        } else {
            FillTree(child);
        }
    }
}

// Covers the object's own properties and not its children; the round-trip test reaches those
// through the XML text.
std::vector<QString> Values(const TBasicDataObject& object)
{
    std::vector<QString> values;
    for (int i = 0; i < object.GetPropertyCount(); ++i)
        values.push_back(object.GetProperty(i)->GetAsString());
    return values;
}

} // namespace

TEST(LedgerClassTables, EveryTableRowHasAClassAndEveryClassARow)
{
    std::map<int, bool> rows;
    // emplace reports false in second when the key is already there, which exposes a class listed
    // twice.
    for (const auto& row : LedgerClassTable())
        EXPECT_TRUE(rows.emplace(row.ClassId, true).second) << "class twice: " << row.ClassId;
    // Entries without a Make function cannot be created and need no row.
    for (int i = 0; i < kLedgerClassCount; ++i)
        if (kLedgerClasses[i].Make) {
            EXPECT_TRUE(rows.count(kLedgerClasses[i].ClassId)) << kLedgerClasses[i].ClassId;
        }
    // The opposite direction: a row whose class the factory cannot create would otherwise bring
    // down the tests that use the object unchecked.
    for (const auto& row : LedgerClassTable())
        EXPECT_NE(Make(row.ClassId), nullptr) << row.ClassId;
}

TEST(LedgerClassTables, PropertiesInStoredOrderWithKindsAndVersions)
{
    for (const auto& row : LedgerClassTable()) {
        SCOPED_TRACE(row.ClassId);
        auto object = Make(row.ClassId);
        ASSERT_TRUE(object);
        // Has to stop the test on a mismatch, because the loop below uses the row's indexes on the
        // object.
        ASSERT_EQ(object->GetPropertyCount(), int(row.Properties.size()));
        for (std::size_t i = 0; i < row.Properties.size(); ++i) {
            const PropertyRow& expected = row.Properties[i];
            const TObjectProperty& p = *object->GetProperty(int(i));
            // Adds the property id to the class id already traced, so a failure names both.
            SCOPED_TRACE(expected.Id);
            EXPECT_EQ(p.PropertyId(), expected.Id);
            EXPECT_EQ(p.GetTypeCode(), expected.Type);
            EXPECT_EQ(p.GetVersionSign(), QByteArray(expected.Since));
            EXPECT_EQ(p.GetWmVersionSign(), QByteArray());
            // The older-version test compares ordinals, and one of 0 or less would pass there as
            // known from the first version. A sign written in the table must therefore be one the
            // version list knows.
            if (*expected.Since) {
                EXPECT_GT(DataVersionOrdinal(expected.Since), 0);
            }
        }
    }
}

TEST(LedgerClassTables, FilledObjectsRoundTripThroughStreamAndXml)
{
    for (const auto& row : LedgerClassTable()) {
        SCOPED_TRACE(row.ClassId);
        auto object = Make(row.ClassId);
        // Both forms carry the id besides the properties, so it is set to a recognizable value and
        // checked on each copy.
        object->SetId(77);
        FillTree(*object);
        const std::vector<QString> filled = Values(*object);

        TMemoryStream stream;
        object->WriteToStreamWithId(stream);
        // Writing leaves the position at the end, so the stream is rewound before it is read.
        stream.SetPosition(0);
        auto back = Make(row.ClassId);
        // The newest version is named because the object was written with all its properties; an
        // older one would make the reader skip some that are there.
        back->ReadFromStreamWithId(stream, NewestDataVersion());
        // The reader must use up exactly what was written. A property read with the wrong length
        // would leave bytes over or run short.
        EXPECT_EQ(stream.Remaining(), 0);
        EXPECT_EQ(back->Id(), 77u);
        EXPECT_EQ(Values(*back), filled);

        const QByteArray xml = object->XMLText();
        // A new object, so nothing taken from the stream can hide a value missing from the XML.
        auto fromXml = Make(row.ClassId);
        ASSERT_TRUE(fromXml->ReadFromXMLText(xml)) << xml.constData();
        EXPECT_EQ(fromXml->Id(), 77u);
        EXPECT_EQ(Values(*fromXml), filled);
        // Writing the copy again also compares the filled children, which Values leaves out.
        EXPECT_EQ(fromXml->XMLText(), xml);
    }
}

TEST(LedgerClassTables, DataOfAnOlderVersionLeavesNewerPropertiesAtTheirDefaults)
{
    for (const auto& row : LedgerClassTable()) {
        // Ordinals start at 1 and include kDataVersionCount, so every class is tried with every
        // version.
        for (int ordinal = 1; ordinal <= kDataVersionCount; ++ordinal) {
            const QByteArray& version = Sign(DataVersion(ordinal));
            SCOPED_TRACE(row.ClassId);
            SCOPED_TRACE(version.constData());
            auto object = Make(row.ClassId);
            // Properties alone are enough here, since the stream below is written property by
            // property and holds no children.
            FillAll(*object);
            // What a program of that version wrote: only the properties it knew.
            TMemoryStream stream;
            // For class 18 and version LG400VAR17 this writes property 239, which came with that
            // version, but leaves out 248, which came with LG510VAR18.
            for (int i = 0; i < object->GetPropertyCount(); ++i)
                if (IsPropertyInVersion(object->GetProperty(i)->GetVersionSign(), version))
                    object->GetProperty(i)->WriteToStream(stream);
            stream.SetPosition(0);
            auto back = Make(row.ClassId);
            // Taken before reading, from the very object that is read into, so these are its
            // values as created.
            const std::vector<QString> defaults = Values(*back);
            // The counterpart without the id, because only properties were written to the stream.
            back->ReadFromStream(stream, version);
            EXPECT_EQ(stream.Remaining(), 0);
            for (std::size_t i = 0; i < row.Properties.size(); ++i) {
                const PropertyRow& p = row.Properties[i];
                // Worked out from the table and not from the object, which makes it a check on the
                // version signs used for writing. The version that introduced a property counts as
                // knowing it, hence <=.
                const bool known = DataVersionOrdinal(p.Since) <= ordinal;
                // Since Fill picks values that differ from the defaults, a property read by
                // mistake cannot pass for one left alone.
                EXPECT_EQ(back->GetProperty(int(i))->GetAsString(),
                          known ? object->GetProperty(int(i))->GetAsString() : defaults[i])
                    << p.Id;
            }
        }
    }
}
