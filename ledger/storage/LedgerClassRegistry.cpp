/*
 * Lists the classes the ledger store keeps, with the archive version each one needs and the
 * properties it is multi-indexed by. The table is constant data with no code of its own: readers
 * walk it from the first row to kLedgerClassRegistryCount. Because a row's position carries
 * meaning, the order of the rows is as much a part of the data as their values.
 */
#include "LedgerClassRegistry.h"

#include <iterator>

namespace Dbstorage {

namespace {
constexpr char kAll[] = "";
constexpr char kV110[] = "LG110VAR13_BCK";
constexpr char kV120[] = "LG120VAR13_BCK";
constexpr char kV1100[] = "LG1100VR25_BCK";
constexpr char kV1200[] = "LG1200VR26_BCK";
} // namespace

// The rows do not follow the class ids: 11 stands between 23 and 24, and 67 before 66. Sorting
// them, or putting a row in the middle, would move the place of every class after it. A row with
// one index, such as {232}, gets 0 in the second slot, and {} gets 0 in both.
const LedgerClassRegistration kLedgerClassRegistry[] = {
    {16, u"Data\\customers.dat", kAll, {}},
    {17, u"Data\\customersdir.dat", kAll, {}},
    {18, u"Data\\bookitems.dat", kAll, {232}},
    {19, u"Data\\vatitems.dat", kAll, {262}},
    {20, u"Data\\bookmonths.dat", kAll, {282}},
    {21, u"Data\\books.dat", kAll, {}},
    {22, u"Data\\companies.dat", kAll, {}},
    {23, u"Data\\partners.dat", kAll, {402}},
    {11, u"Data\\remarks.dat", kAll, {}},
    {24, u"Data\\equipmentrecorditems.dat", kAll, {450}},
    {25, u"Data\\equipmentrecords.dat", kAll, {}},
    {32, u"Data\\basicdocumentdata.dat", kAll, {}},
    {33, u"Data\\basicdocuments.dat", kAll, {}},
    {34, u"Data\\internalreceiptdata.dat", kAll, {}},
    {35, u"Data\\internalreceipts.dat", kAll, {}},
    {36, u"Data\\bookitemtemplates.dat", kAll, {}},
    {37, u"Data\\contributionmonths.dat", kAll, {767}},
    {38, u"Data\\contributions.dat", kAll, {}},
    {39, u"Data\\fixedassetsrecords.dat", kAll, {}},
    {40, u"Data\\fixedassets.dat", kAll, {840}},
    {41, u"Data\\depreciationyears.dat", kAll, {853}},
    {42, u"Data\\depreciationmonths.dat", kAll, {875}},
    {43, u"Data\\vatrecords.dat", kAll, {}},
    {44, u"Data\\employees.dat", kV110, {930}},
    {45, u"Data\\salaries.dat", kV110, {}},
    {46, u"Data\\employeecontributionmonths.dat", kV110, {990}},
    {47, u"Data\\employeecontributionyears.dat", kV110, {1003}},
    {48, u"Data\\payrolls.dat", kV110, {}},
    {49, u"Data\\incidentalsalaryitems.dat", kV110, {1058}},
    {50, u"Data\\costupdatereceiptdata.dat", kV120, {}},
    {51, u"Data\\costupdatereceipts.dat", kV120, {}},
    {63, u"Data\\cashregisters.dat", kV1100, {}},
    {64, u"Data\\cashregisteritems.dat", kV1100, {1242}},
    // 1255: the book entry a payment is booked in, for the link actions.
    {65, u"Data\\cashregisterpayments.dat", kV1100, {1258, 1255}},
    // Owner id, then the owner's class id.
    {67, u"Data\\ewbookamounts.dat", kV1200, {1304, 1305}},
    {66, u"Data\\ewbookitems.dat", kV1200, {1272}},
    {68, u"Data\\ewbookmonths.dat", kV1200, {1322}},
    {69, u"Data\\ewbooks.dat", kV1200, {}},
    {70, u"Data\\ewbookitemtemplates.dat", kV1200, {}},
};
// Taken from the array, so a new row is counted without another edit. The header declares the
// array without a bound, so other units need this number to know where it ends.
const int kLedgerClassRegistryCount = int(std::size(kLedgerClassRegistry));

} // namespace Dbstorage
