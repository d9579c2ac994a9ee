/*
 * Checks the form descriptions of the five VAT-7 versions against numbers written out here. One
 * index v runs through kVersions, the columns of kStoredFields, kClasses and kRanges, so they must
 * share one version order. The first test takes a version's own fields out of the table and
 * compares positions, ids and class links, the second reduces the amount fields to a first and
 * last position per page, and the third asks which version a period's start date selects. The
 * tests read the descriptions and change nothing.
 */
#include "Vat7Declarations.h"

#include <gtest/gtest.h>

#include <map>

using namespace Lgdataspace;

namespace {

// The index is the column in kStoredFields and the entry in kClasses and kRanges: 0 is the oldest
// form, 4 is version 18. A new version needs a place in all of them, and one more Pair in Row.
constexpr Vat7Version kVersions[] = {Vat7Version::Oldest, Vat7Version::V15, Vat7Version::V16,
                                     Vat7Version::V17, Vat7Version::V18};

// The declaration tables of the form, transcribed: per field, (position, property id) in the
// oldest form and versions 15, 16, 17 and 18; {0, 0} where a form has no such field.
struct Pair
{
    int Position;
    unsigned Id;
};
using Row = std::array<Pair, 5>;
// Read down one column, the non-zero pairs must follow the order of that form's Fields, as they
// are compared index by index. Ids run on without a gap while positions skip the computed boxes:
// in version 18 position 39 has id 1438 and the next stored one, 42, has 1439, because 40 and 41
// are totals.
constexpr Row kStoredFields[] = {
    {{{20, 569}, {10, 1109}, {10, 1209}, {10, 1309}, {10, 1409}}},
    {{{21, 570}, {11, 1110}, {11, 1210}, {11, 1310}, {11, 1410}}},
    {{{22, 571}, {12, 1111}, {12, 1211}, {12, 1311}, {12, 1411}}},
    {{{23, 572}, {13, 1112}, {13, 1212}, {13, 1312}, {13, 1412}}},
    {{{24, 573}, {14, 1113}, {14, 1213}, {14, 1313}, {14, 1413}}},
    {{{25, 574}, {15, 1114}, {15, 1214}, {15, 1314}, {15, 1414}}},
    {{{26, 575}, {16, 1115}, {16, 1215}, {16, 1315}, {16, 1415}}},
    {{{27, 576}, {17, 1116}, {17, 1216}, {17, 1316}, {17, 1416}}},
    {{{28, 577}, {18, 1117}, {18, 1217}, {18, 1317}, {18, 1417}}},
    {{{29, 578}, {19, 1118}, {19, 1218}, {19, 1318}, {19, 1418}}},
    {{{30, 579}, {20, 1119}, {20, 1219}, {20, 1319}, {20, 1419}}},
    {{{31, 580}, {21, 1120}, {21, 1220}, {21, 1320}, {21, 1420}}},
    {{{32, 581}, {22, 1121}, {22, 1221}, {22, 1321}, {22, 1421}}},
    {{{33, 582}, {23, 1122}, {23, 1222}, {23, 1322}, {23, 1422}}},
    {{{34, 583}, {24, 1123}, {24, 1223}, {24, 1323}, {24, 1423}}},
    {{{35, 584}, {25, 1124}, {25, 1224}, {25, 1324}, {25, 1424}}},
    {{{36, 585}, {26, 1125}, {26, 1225}, {26, 1325}, {26, 1425}}},
    {{{37, 586}, {27, 1126}, {27, 1226}, {27, 1326}, {27, 1426}}},
    {{{38, 587}, {28, 1127}, {28, 1227}, {28, 1327}, {28, 1427}}},
    {{{39, 588}, {29, 1128}, {29, 1228}, {29, 1328}, {29, 1428}}},
    {{{40, 589}, {30, 1129}, {30, 1229}, {30, 1329}, {30, 1429}}},
    {{{41, 590}, {31, 1130}, {31, 1230}, {31, 1330}, {31, 1430}}},
    {{{42, 591}, {0, 0}, {0, 0}, {0, 0}, {0, 0}}},
    {{{0, 0}, {32, 1131}, {32, 1231}, {32, 1331}, {32, 1431}}},
    {{{0, 0}, {33, 1132}, {33, 1232}, {33, 1332}, {33, 1432}}},
    {{{0, 0}, {34, 1133}, {34, 1233}, {34, 1333}, {34, 1433}}},
    {{{0, 0}, {35, 1134}, {35, 1234}, {35, 1334}, {35, 1434}}},
    {{{43, 592}, {36, 1135}, {36, 1235}, {36, 1335}, {36, 1435}}},
    {{{0, 0}, {0, 0}, {37, 1236}, {37, 1336}, {37, 1436}}},
    {{{44, 593}, {37, 1136}, {38, 1237}, {38, 1337}, {38, 1437}}},
    {{{0, 0}, {0, 0}, {0, 0}, {39, 1338}, {39, 1438}}},
    {{{47, 594}, {40, 1137}, {41, 1238}, {42, 1339}, {42, 1439}}},
    {{{48, 595}, {0, 0}, {0, 0}, {0, 0}, {0, 0}}},
    {{{49, 596}, {41, 1138}, {42, 1239}, {43, 1340}, {43, 1440}}},
    {{{50, 597}, {42, 1139}, {43, 1240}, {44, 1341}, {44, 1441}}},
    {{{51, 598}, {43, 1140}, {44, 1241}, {45, 1342}, {45, 1442}}},
    {{{52, 599}, {44, 1141}, {45, 1242}, {46, 1343}, {46, 1443}}},
    {{{53, 600}, {45, 1142}, {46, 1243}, {47, 1344}, {47, 1444}}},
    {{{54, 601}, {46, 1143}, {47, 1244}, {48, 1345}, {48, 1445}}},
    {{{0, 0}, {47, 1144}, {48, 1245}, {49, 1346}, {49, 1446}}},
    {{{0, 0}, {0, 0}, {0, 0}, {50, 1347}, {50, 1447}}},
    {{{56, 602}, {49, 1145}, {50, 1246}, {52, 1348}, {52, 1448}}},
    {{{57, 603}, {50, 1146}, {51, 1247}, {53, 1349}, {53, 1449}}},
    {{{59, 604}, {52, 1147}, {53, 1248}, {55, 1350}, {55, 1450}}},
    {{{0, 0}, {0, 0}, {0, 0}, {0, 0}, {58, 1451}}},
    {{{62, 605}, {55, 1148}, {56, 1249}, {58, 1351}, {59, 1452}}},
    {{{63, 606}, {56, 1149}, {57, 1250}, {59, 1352}, {60, 1453}}},
    {{{64, 607}, {57, 1150}, {58, 1251}, {60, 1353}, {61, 1454}}},
    // flags, count, signatory and date
    {{{66, 608}, {59, 1151}, {60, 1252}, {62, 1354}, {63, 1455}}},
    {{{67, 609}, {60, 1152}, {61, 1253}, {63, 1355}, {64, 1456}}},
    {{{68, 610}, {61, 1153}, {62, 1254}, {64, 1356}, {65, 1457}}},
    {{{69, 611}, {62, 1154}, {63, 1255}, {65, 1357}, {66, 1458}}},
    {{{70, 612}, {63, 1155}, {64, 1256}, {0, 0}, {0, 0}}},
    {{{0, 0}, {0, 0}, {0, 0}, {0, 0}, {67, 1459}}},
    {{{0, 0}, {0, 0}, {0, 0}, {0, 0}, {68, 1460}}},
    {{{71, 613}, {64, 1156}, {65, 1257}, {66, 1358}, {69, 1461}}},
    {{{72, 614}, {65, 1157}, {66, 1258}, {67, 1359}, {70, 1462}}},
    {{{73, 615}, {66, 1158}, {67, 1259}, {68, 1360}, {71, 1463}}},
    {{{74, 616}, {67, 1159}, {68, 1260}, {69, 1361}, {0, 0}}},
    {{{75, 617}, {68, 1160}, {69, 1261}, {70, 1362}, {72, 1464}}},
    {{{76, 618}, {69, 1161}, {70, 1262}, {71, 1363}, {73, 1465}}},
    {{{0, 0}, {0, 0}, {0, 0}, {0, 0}, {74, 1466}}},
    {{{0, 0}, {70, 1162}, {71, 1263}, {0, 0}, {0, 0}}},
    {{{78, 619}, {71, 1163}, {72, 1264}, {73, 1364}, {75, 1467}}},
    {{{79, 620}, {72, 1164}, {73, 1265}, {74, 1365}, {76, 1468}}},
};

struct Classes
{
    int DataClass, DeclarationClass;
    // FirstId is not the id of the first field: in all five forms the fields begin seven ids
    // later, as 1402 and 1409 in version 18. CompanyLink comes right after the last field, 1468 +
    // 1 = 1469.
    unsigned DataLink, CompanyLink, FirstId;
    // computed: output net and tax totals, input total, payable, surplus, refunds, carried
    std::array<int, 7> Computed;
    const char* Script;
};
constexpr Classes kClasses[] = {
    {30, 31, 642, 621, 562, {45, 46, 55, 58, 60, 61, 65}, "TVat7Script"},
    {52, 53, 1182, 1165, 1102, {38, 39, 48, 51, 53, 54, 58}, "TVat7_v15Script"},
    {54, 55, 1282, 1266, 1202, {39, 40, 49, 52, 54, 55, 59}, "TVat7_v16Script"},
    {56, 57, 1382, 1366, 1302, {40, 41, 51, 54, 56, 57, 61}, "TVat7_v17Script"},
    {61, 62, 1482, 1469, 1402, {40, 41, 51, 54, 56, 57, 62}, "TVat7_v18Script"},
};

} // namespace

// Builds the expected list for one version and walks it beside the form's Fields, so a missing,
// extra or swapped field fails. The form is then looked up again from both of its class ids.
TEST(Vat7Forms, FieldsFollowTheDeclarationTablesOfEveryForm)
{
    for (int v = 0; v < kVat7VersionCount; ++v) {
        SCOPED_TRACE(v);
        // Kept as a reference: the lookups by class id further down compare addresses, and a copy
        // would fail them.
        const Vat7Form& form = Vat7FormOf(kVersions[v]);
        std::vector<Pair> expected;
        for (const Row& row : kStoredFields)
            if (row[std::size_t(v)].Position)
                expected.push_back(row[std::size_t(v)]);
        // Has to stop the test on a mismatch, as the loop below indexes form.Fields up to
        // expected.size().
        ASSERT_EQ(form.Fields.size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i) {
            SCOPED_TRACE(expected[i].Position);
            EXPECT_EQ(form.Fields[i].Position, expected[i].Position);
            EXPECT_EQ(Vat7PropertyId(form, form.Fields[i]), expected[i].Id);
        }
        const Classes& c = kClasses[v];
        EXPECT_EQ(form.DataClassId, c.DataClass);
        EXPECT_EQ(form.DeclarationClassId, c.DeclarationClass);
        EXPECT_EQ(form.DataLinkId, c.DataLink);
        EXPECT_EQ(form.CompanyLinkId, c.CompanyLink);
        EXPECT_EQ(form.FirstPropertyId, c.FirstId);
        // Must list the positions in the order of Classes::Computed, since the arrays are compared
        // element by element.
        const std::array<int, 7> computed{form.OutputNetTotalPosition, form.OutputTaxTotalPosition,
                                          form.InputTaxTotalPosition,  form.TaxPayablePosition,
                                          form.SurplusPosition,        form.RefundTotalPosition,
                                          form.CarryForwardPosition};
        EXPECT_EQ(computed, c.Computed);
        EXPECT_STREQ(form.PrintScript, c.Script);
        EXPECT_EQ(Vat7FormOfClass(c.DataClass), &form);
        EXPECT_EQ(Vat7FormOfClass(c.DeclarationClass), &form);
        // the last stored field is followed by the taxpayer link
        EXPECT_EQ(Vat7PropertyId(form, form.Fields.back()) + 1, c.CompanyLink);
    }
    // 29 lies just below 30, the lowest class id in kClasses, and has to give null instead of a
    // neighbouring form.
    EXPECT_EQ(Vat7FormOfClass(29), nullptr);
}

// Fields are visited in form order, so the first amount met on a page gives its lower end and the
// last one its upper end. Computed positions are not among Fields: the input page of version 18
// ends at 50 although its total stands at 51.
TEST(Vat7Forms, PagesHoldTheRightPositions)
{
    // first and last editable position of the output, input and payable pages
    const std::array<int, 6> kRanges[] = {{20, 44, 47, 54, 56, 64},
                                          {10, 37, 40, 47, 49, 57},
                                          {10, 38, 41, 48, 50, 58},
                                          {10, 39, 42, 50, 52, 60},
                                          {10, 39, 42, 50, 52, 61}};
    for (int v = 0; v < kVat7VersionCount; ++v) {
        SCOPED_TRACE(v);
        const Vat7Form& form = kVat7Forms[v];
        std::map<Vat7Page, std::pair<int, int>> seen;
        for (const Vat7Field& field : form.Fields)
            if (field.Kind == Vat7FieldKind::Amount) {
                // Inserts (position, position) when the page is new and otherwise leaves the entry
                // alone, so first stays while the next line moves second on. Output tax in version
                // 18 starts as (10, 10) and ends as (10, 39).
                auto [it, fresh] = seen.try_emplace(field.Page, field.Position, field.Position);
                it->second.second = field.Position;
                EXPECT_TRUE(fresh || field.Position > it->second.first);
            }
        const auto& r = kRanges[v];
        // operator[] creates (0, 0) for a page without amount fields, so a form lacking the page
        // fails the comparison here instead of crashing.
        EXPECT_EQ(seen[Vat7Page::OutputTax], std::make_pair(r[0], r[1]));
        EXPECT_EQ(seen[Vat7Page::InputTax], std::make_pair(r[2], r[3]));
        EXPECT_EQ(seen[Vat7Page::PayableTax], std::make_pair(r[4], r[5]));
        // every row starts with a caption
        EXPECT_NE(form.Fields.front().Caption, nullptr);
    }
}

// The first day of the period decides the form. The dates sit close to the changes: 30 June 2016
// still gives version 15, 1 July 2016 gives version 16. After the last change, 1 July 2018, the
// answer stays version 18.
TEST(Vat7Forms, PeriodStartPicksTheForm)
{
    const struct
    {
        int Year, Month, Day;
        Vat7Version Expected;
    } kCases[] = {
        {2004, 5, 1, Vat7Version::Oldest},   {2015, 12, 1, Vat7Version::Oldest},
        {2015, 12, 31, Vat7Version::Oldest}, {2016, 1, 1, Vat7Version::V15},
        {2016, 4, 1, Vat7Version::V15},      {2016, 6, 30, Vat7Version::V15},
        {2016, 7, 1, Vat7Version::V16},      {2016, 10, 1, Vat7Version::V16},
        {2017, 1, 1, Vat7Version::V17},      {2018, 4, 1, Vat7Version::V17},
        {2018, 6, 30, Vat7Version::V17},     {2018, 7, 1, Vat7Version::V18},
        {2026, 1, 1, Vat7Version::V18},      {2099, 12, 1, Vat7Version::V18},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.Year << "-" << c.Month << "-" << c.Day);
        EXPECT_EQ(Vat7FormForPeriodStart(EncodeDate(c.Year, c.Month, c.Day)).Version, c.Expected);
    }
}
