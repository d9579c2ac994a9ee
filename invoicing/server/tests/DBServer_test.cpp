/*
 * Sends numbered sub-actions to the invoicing handler with SendSub and compares the reply lines or
 * the error number with fixed answers, and in several tests the storage afterwards too. Each test
 * begins with FreshServer and then fills the shared DBStorage itself, so an expected answer
 * depends on the rows stored just above it and often on their order. Documents are built as a
 * header row and an invoice row that refers to it. The merge test passes customers as XML text and
 * reads the stored names back.
 */
#include "Customer.h"
#include "DataObject.h"
#include "ObjectFactory.h"
#include "Properties.h"
#include "ServerTestSupport.h"

#include <gtest/gtest.h>

#include <set>

using namespace Qt::StringLiterals;
using Dbstorage::DBStorage;

namespace {

// The row is returned by reference because callers need the Id it got when it was stored, to link
// other rows to it.
const TBasicDataObject& Header(int type, const QString& number, const QString& issued)
{
    return Stored(20, {{1792, QString::number(type)}, {1793, number}, {1795, issued}});
}

// A regular invoice (class 28) whose header is the data object.
const TBasicDataObject& Invoice(const TBasicDataObject& header)
{
    // Property 2762 holds the header's id as text, so the header has to be stored before its
    // invoice.
    return Stored(28, {{2762, QString::number(header.Id())}});
}

// Gives the objectxml text for the merge actions. Only the name and the tax id are set, so the
// other properties keep the values of a new customer.
QByteArray CustomerXml(const QString& name, const QString& taxId)
{
    TCustomer customer;
    customer.Name().SetAsString(name);
    customer.TaxId().SetAsString(taxId);
    return customer.XMLText();
}

// Names come in container order, so a comparison with a list also checks that no row was moved,
// lost or added.
QStringList StoredCustomerNames()
{
    QStringList names;
    const auto* customers = DBStorage()->FindContainer(16);
    for (int i = 0; i < customers->GetCount(); ++i)
        names.append(customers->GetObject(i)->FindProperty(422)->GetAsString());
    return names;
}

} // namespace

TEST(InvoicingHandler, DispatchAnswersEveryRequestOnce)
{
    FreshServer();
    struct Case
    {
        const char* What;
        Reply Got;
        int Error;
    };
    // The requests are sent while this array is built, one after another, so all replies are in
    // hand before the first check. The padding request has its parameters present and still ends
    // in error 7, the number that a missing parameter gives.
    const Case cases[] = {
        {"no exaction", Send({{"action", u"51"_s}}), 13},
        {"unknown exaction", SendSub(99), 13},
        {"a look-up without its parameters", SendSub(36), 7},
        {"missing parameter", SendSub(1, {{"documenttype", u"1"_s}}), 7},
        {"missing id", SendSub(11), 7},
        {"query error",
         SendSub(1, {{"documenttype", u"1"_s},
                     {"documentdate", u"2024-01-01"_s},
                     {"seqnoprefix", u""_s},
                     {"seqnosuffix", u""_s},
                     {"seqnopadding", u"500"_s}}),
         7},
        {"merge of an unknown class",
         SendSub(34, {{"objecttype", u"9999"_s}, {"objectxml", u""_s}}), 12},
        {"merge of a class without a dictionary",
         SendSub(34, {{"objecttype", u"20"_s}, {"objectxml", u""_s}}), 5},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.Got.Error, c.Error) << c.What;
        // A numbered error must come without reply lines; a caller would otherwise get half an
        // answer.
        EXPECT_TRUE(c.Got.Lines.isEmpty()) << c.What;
    }
    // Every sub-action from 1 to 42 has exactly one row.
    std::set<int> codes;
    // insert().second is false when the code is already in the set, so a second row for one
    // sub-action fails here and names its code.
    for (const TDBServer::TSubActionRow& row : TDBServer::SubActions())
        EXPECT_TRUE(codes.insert(row.ExAction).second) << row.ExAction;
    // 42 different whole numbers with 1 as the least and 42 as the greatest leave no room for a
    // gap, so these three checks together cover the full range.
    EXPECT_EQ(codes.size(), 42u);
    EXPECT_EQ(*codes.begin(), 1);
    EXPECT_EQ(*codes.rbegin(), 42);
}

TEST(InvoicingHandler, NextAndLastNumbers)
{
    FreshServer();
    // The greatest number, 12, is neither the last stored nor the latest dated, which separates
    // the two actions below: the next number goes by the greatest, the last number does not.
    Header(1, u"FV/7/2024"_s, u"2024-01-10"_s);
    Header(1, u"FV/12/2024"_s, u"2024-01-11"_s);
    Header(1, u"FV/9/2024"_s, u"2024-01-12"_s);
    // The rows are of type 1 and the question is for type 2, so both share one sequence. 12 + 1
    // gives 13, padding 3 makes it 013, and #RRRR# becomes the year of the document date, 2024.
    const Reply next = SendSub(1, {{"documenttype", u"2"_s},
                                   {"documentdate", u"2024-03-05"_s},
                                   {"seqnoprefix", u"FV/"_s},
                                   {"seqnosuffix", u"/#RRRR#"_s},
                                   {"seqnopadding", u"3"_s}});
    EXPECT_EQ(next.Lines, QByteArrayList({"FV/013/2024"}));
    // Request names are read without regard to case.
    EXPECT_EQ(SendSub(2, {{"DocumentType", u"1"_s}}).Lines, QByteArrayList({"FV/9/2024"}));
    // With no header of the type stored the answer is the text NULL, not an empty reply or an
    // error.
    EXPECT_EQ(SendSub(2, {{"documenttype", u"5"_s}}).Lines, QByteArrayList({"NULL"}));
    EXPECT_EQ(SendSub(2, {{"documenttype", u"26"_s}}).Lines, QByteArrayList({"NULL"}));
}

TEST(InvoicingHandler, DocumentsWithANumber)
{
    FreshServer();
    const TBasicDataObject& own = Header(1, u"FV/1"_s, u"2024-01-10"_s);
    const TBasicDataObject& invoice = Invoice(own);
    const auto ask = [&](int exaction) {
        return SendSub(exaction, {{"referentialseqno", u"FV/1"_s},
                                  {"referentialobjecttype", u"28"_s},
                                  {"referentialdocumentid", QString::number(invoice.Id())}});
    };
    // The only document with this number is the one asking, and it does not count as its own
    // duplicate.
    EXPECT_EQ(ask(5).Lines, QByteArrayList({"NO"}));
    const TBasicDataObject& other = Header(1, u"FV/1"_s, u"2024-01-11"_s);
    // Only the id is kept, because action 6 below removes this invoice.
    const std::uint32_t clash = Invoice(other).Id();
    Header(1, u"FV/1 "_s, u"2024-01-11"_s); // not the same text
    EXPECT_EQ(ask(5).Lines, QByteArrayList({"YES"}));
    // Action 6 deletes the other invoice with the number and keeps the referenced one, as the two
    // existence checks show.
    EXPECT_EQ(ask(6).Lines, QByteArrayList({"OK"}));
    EXPECT_FALSE(DBStorage()->ObjectExists(28, clash));
    EXPECT_TRUE(DBStorage()->ObjectExists(28, invoice.Id()));
    // The referenced class must be a document class the factory knows.
    for (const char* type : {"9999", "16"})
        EXPECT_EQ(SendSub(5, {{"referentialseqno", u"FV/1"_s},
                              {"referentialobjecttype", QString::fromLatin1(type)},
                              {"referentialdocumentid", u"1"_s}})
                      .Error,
                  12)
            << type;
}

TEST(InvoicingHandler, DocumentStatistics)
{
    FreshServer();
    // Nothing stored: the date of day 0, twice.
    EXPECT_EQ(SendSub(7).Lines, QByteArrayList({"1899-12-30", "1899-12-30"}));
    // Every header has its own issue date, so a date in an answer tells which row it came from.
    // Action 7, for example, answers with the type 2 row's day and the type 10 row's day: one
    // range spans several types, and a blank number does not keep a row out of it.
    Header(1, u"FV/1"_s, u"2024-02-10"_s);
    Header(2, u"   "_s, u"2024-01-03"_s);
    Header(10, u"DZS/1"_s, u"2024-03-31"_s);
    Header(11, u""_s, u"2024-05-01"_s);
    Header(17, u"NK/1"_s, u"2024-06-01"_s);
    Header(18, u""_s, u"2024-07-01"_s);
    Header(21, u"PZK/1"_s, u"2024-07-02"_s);
    Header(22, u"P/1"_s, u"2024-08-01"_s);
    struct Case
    {
        int ExAction;
        QByteArrayList Answer;
    };
    // A range with a single row repeats its day, as in action 9. With no row the dates fall back
    // to day 0 and the count is 0, as in actions 14 and 15.
    const Case cases[] = {
        {7, {"2024-01-03", "2024-03-31"}},
        {8, {"2"}},
        {9, {"2024-05-01", "2024-05-01"}},
        {10, {"1"}},
        {14, {"1899-12-30", "1899-12-30"}},
        {15, {"0"}},
        {16, {"1899-12-30", "1899-12-30"}},
        {17, {"0"}},
        {18, {"1"}},
        {19, {"2024-06-01", "2024-06-01"}},
        {23, {"1"}},
        {24, {"2024-07-01", "2024-07-02"}},
        {27, {"1"}},
        {28, {"2024-08-01", "2024-08-01"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SendSub(c.ExAction).Lines, c.Answer) << c.ExAction;
}

TEST(InvoicingHandler, InvoicesAndStockItemsByReference)
{
    FreshServer();
    // The answer is the class and the id of the referring document, and 0;0 when there is none.
    EXPECT_EQ(SendSub(11, {{"id", u"5"_s}}).Lines, QByteArrayList({"0;0"}));
    const TBasicDataObject& receipt = Stored(32, {{2702, u"5"_s}});
    EXPECT_EQ(SendSub(11, {{"id", u"5"_s}}).Lines,
              QByteArrayList({"32;" + QByteArray::number(receipt.Id())}));

    EXPECT_EQ(SendSub(20, {{"id", u"7"_s}}).Lines, QByteArrayList({"0"}));
    // An item of another product is stored first, so an answer that took the first row without
    // matching 1512 would fail.
    Stored(74, {{1512, u"6"_s}});
    const TBasicDataObject& item = Stored(74, {{1512, u"7"_s}});
    EXPECT_EQ(SendSub(20, {{"id", u"7"_s}}).Lines, QByteArrayList({QByteArray::number(item.Id())}));

    // The later event is stored first, so the answer has to be the least and greatest date, not
    // the first and last row. The 2023 event belongs to item 99 and would pull the range back if
    // it were not filtered out. The time of day is dropped.
    Stored(76, {{1552, QString::number(item.Id())}, {1553, u"2024-03-01 10:00:00"_s}});
    Stored(76, {{1552, QString::number(item.Id())}, {1553, u"2024-01-15 08:00:00"_s}});
    Stored(76, {{1552, u"99"_s}, {1553, u"2023-01-01 08:00:00"_s}});
    EXPECT_EQ(SendSub(21, {{"id", QString::number(item.Id())}}).Lines,
              QByteArrayList({"2024-01-15", "2024-03-01"}));
}

TEST(InvoicingHandler, ResetCurrencies)
{
    FreshServer();
    // The pointer is used again after both resets, so the reset has to refill this container in
    // place.
    auto* currencies = DBStorage()->FindContainer(31);
    EXPECT_EQ(currencies->GetCount(), 0);
    EXPECT_EQ(SendSub(3).Lines, QByteArrayList({"OK"}));
    const int builtIn = currencies->GetCount();
    EXPECT_GT(builtIn, 100);
    // One extra currency shows that a reset replaces the rows: the count must return to builtIn,
    // not to builtIn + 1 or twice as many.
    Stored(31);
    EXPECT_EQ(SendSub(3).Lines, QByteArrayList({"OK"}));
    EXPECT_EQ(currencies->GetCount(), builtIn);
}

TEST(InvoicingHandler, DictionaryDuplicatesAndMerges)
{
    FreshServer();
    // The customer is inserted first and then entered in the dictionary; the count of class 18
    // rows at the end relies on that second step.
    const auto store = [](const QString& name, const QString& taxId) {
        TCustomer customer;
        customer.Name().SetAsString(name);
        customer.TaxId().SetAsString(taxId);
        DBStorage()->InsertObject(customer);
        const int one = 1;
        DBStorage()->AddToDictionary(customer, &one);
        return customer.Id();
    };
    // The first two tax ids are the same once the PL prefix, spaces and dashes are ignored. The
    // third is empty.
    store(u"Kowalski"_s, u"7250001122"_s);
    store(u"Kowalski i syn"_s, u"PL 725-000-11-22"_s);
    store(u"Nowak"_s, u""_s);
    // Without columns the parameter is left out of the request altogether, not sent empty.
    const auto merge = [](int exaction, const QByteArray& xml, const QString& columns = {}) {
        if (columns.isEmpty())
            return SendSub(exaction,
                           {{"objecttype", u"16"_s}, {"objectxml", QString::fromUtf8(xml)}});
        return SendSub(
            exaction,
            {{"objecttype", u"16"_s}, {"objectxml", QString::fromUtf8(xml)}, {"columns", columns}});
    };
    // The name is new and the tax id is known, so the tax id alone makes the duplicate. It is
    // reported as a bare failure, not as a numbered error.
    EXPECT_TRUE(merge(33, CustomerXml(u"Inny"_s, u"7250001122"_s)).BareFail);
    EXPECT_EQ(merge(33, CustomerXml(u"Zieli\u0144ski"_s, u"1234563218"_s)).Lines,
              QByteArrayList({"OK"}));

    // Both duplicates take the merged name; nothing is added.
    EXPECT_EQ(merge(34, CustomerXml(u"Kowalski S.A."_s, u"7250001122"_s), u"422"_s).Lines,
              QByteArrayList({"OK"}));
    EXPECT_EQ(StoredCustomerNames(),
              QStringList({u"Kowalski S.A."_s, u"Kowalski S.A."_s, u"Nowak"_s}));
    // No duplicate: added, and to the dictionary too.
    EXPECT_EQ(merge(35, CustomerXml(u"Zieli\u0144ski"_s, u"1234563218"_s)).Lines,
              QByteArrayList({"OK"}));
    EXPECT_EQ(StoredCustomerNames().size(), 4);
    // Three entries from store and one from action 35; the merge by action 34 added none.
    EXPECT_EQ(DBStorage()->FindContainer(18)->GetCount(), 4);
    // A text that is no object stores nothing.
    for (const int exaction : {33, 34, 35})
        EXPECT_EQ(merge(exaction, "not xml").Error, 7) << exaction;
    EXPECT_EQ(StoredCustomerNames().size(), 4);
}
