/*
 * Checks the captions a store gives for columns, object types, queries and coded values, and
 * whether a document's issue day lies in a period. The fixture loads a Polish language file
 * through the process-wide lingo object before each of its tests, and the alias methods answer
 * from the file in use; an id or code without a caption gives an empty string. The period test
 * stores data objects, links documents to them by id and compares the answers case by case.
 */
#include "DBStorage.h"
#include "GuiLingo.h"
#include "LibraryUnits.h"
#include "LingoExports.h"
#include "ObjectFactory.h"
#include "Properties.h"
#include "StorageTestSupport.h"

#include <gtest/gtest.h>

using namespace Dbstorage;
using namespace Qt::StringLiterals;

namespace {

// The assertion leaves only this function when the file does not load. Called from SetUp, its
// failure keeps the test body from running; called inside a test, the test goes on with its next
// line.
void UseLanguage(const char* file)
{
    InitGUILingo(QStringLiteral(LG_BINARY_DIR "/lingo.so"));
    const QByteArray path = QByteArray(LG_TEST_DATA "/") + file;
    ASSERT_TRUE(Guilingo().Entry<decltype(GTL_LoadShell)>("GTL_LoadShell")(path.constData()));
}

class Captions : public testing::Test
{
protected:
    // Loading the file again for each test undoes the switch to English made by one of them, so
    // their order does not matter.
    void SetUp() override { UseLanguage("captions_pl.lng"); }
};

} // namespace

TEST_F(Captions, PropertiesTablesAndQueryLists)
{
    const TDBStorage& storage = FreshStorage();
    struct Case
    {
        std::uint32_t Id;
        QString Property;
    };
    const Case properties[] = {{422, u"Imię/nazwisko/nazwa"_s},
                               {2795, u"Sposób płatności"_s},
                               {574, u"Ilość"_s}, // the key as older language files spell it
                               {420, {}},
                               {0, {}},
                               {1475, {}}}; // a key with a trailing blank no file carries
    for (const Case& c : properties)
        EXPECT_EQ(storage.GetColumnAlias(c.Id), c.Property) << c.Id;

    EXPECT_EQ(storage.GetObjectTypeAlias(16), u"Kontrahenci"_s);
    EXPECT_EQ(storage.GetObjectTypeAlias(18), QString());
    EXPECT_EQ(storage.GetObjectTypeAlias(-1), QString());

    EXPECT_EQ(storage.GetQueryAlias(18), u"Kontrahenci"_s);
    EXPECT_EQ(storage.GetQueryAlias(94), u"Paragony fiskalne"_s);
    // 17 and 95 sit right beside the captioned 18 and 94, so a lookup that is off by one shows up
    // here.
    for (const std::uint32_t none : {17u, 20u, 56u, 95u, 0u})
        EXPECT_EQ(storage.GetQueryAlias(none), QString()) << none;
}

TEST_F(Captions, Codes)
{
    const TDBStorage& storage = FreshStorage();
    EXPECT_EQ(storage.GetDocumentTypeAlias(11), u"KP"_s);
    EXPECT_EQ(storage.GetDocumentTypeAlias(21), u"PZK"_s);
    EXPECT_EQ(storage.GetDocumentTypeAlias(22), QString());
    EXPECT_EQ(storage.GetDocumentTypeAlias(0), QString());
    EXPECT_EQ(storage.GetJpkInvoiceTypeAlias(0), u"n/d"_s);
    EXPECT_EQ(storage.GetJpkInvoiceTypeAlias(5), QString());
    EXPECT_EQ(storage.GetInvoiceScopeAlias(1), u"całość"_s);
    EXPECT_EQ(storage.GetInvoiceScopeAlias(0), QString());
    EXPECT_EQ(storage.GetTransactionKindAlias(0), u"krajowa"_s);
    EXPECT_EQ(storage.GetTransactionKindAlias(1), u"wewnątrzwspólnotowa"_s);
    EXPECT_EQ(storage.GetTransactionKindAlias(-1), QString());
    EXPECT_EQ(storage.GetKsefStatusAlias(4), u"przyjęta"_s);
    EXPECT_EQ(storage.GetKsefStatusAlias(0), QString());
}

TEST_F(Captions, FollowTheLanguageInUse)
{
    const TDBStorage& storage = FreshStorage();
    EXPECT_EQ(storage.GetColumnAlias(422), u"Imię/nazwisko/nazwa"_s);
    UseLanguage("captions_en.lng");
    EXPECT_EQ(storage.GetColumnAlias(422), u"Name"_s);
    EXPECT_EQ(storage.GetDocumentTypeAlias(11), u"Payment receipt (incoming)"_s);
    EXPECT_EQ(storage.GetQueryAlias(18), u"Customers"_s);
    // The Polish caption loaded earlier must not linger: where the English file gives none, the
    // result is empty.
    EXPECT_EQ(storage.GetObjectTypeAlias(16), QString());
}

namespace {

// A document whose data was issued at the given day and time (its link 2762 names the data).
std::unique_ptr<TBasicDataObject> DocumentIssuedAt(TDBStorage& storage, TDateTime issued)
{
    auto data = CreateDataObject(20, true);
    dynamic_cast<TDateProperty&>(*data->FindProperty(1795)).SetValue(issued);
    // Taken before the move, because data gives the object up to the table, which then keeps it
    // alive for the link.
    TBasicDataObject& stored = *data;
    storage.FindContainer(20)->Insert(std::move(data));
    auto document = CreateDataObject(28, true);
    document->FindProperty(2762)->SetAsString(QString::number(stored.Id()));
    return document;
}

} // namespace

TEST(DocumentPeriod, IssueDayAgainstInclusiveBounds)
{
    TDBStorage& storage = FreshStorage();
    // 2025-12-31 is day 46022.
    const TDateTime dec31 = EncodeDate(2025, 12, 31);
    const TDateTime jan1 = EncodeDate(2026, 1, 1);
    const auto lastDay = DocumentIssuedAt(storage, dec31 + 0.99);
    const auto nextYear = DocumentIssuedAt(storage, jan1);
    auto unlinked = CreateDataObject(28, true);
    auto dangling = CreateDataObject(28, true);
    dangling->FindProperty(2762)->SetAsString(u"999"_s);
    auto noLink = CreateDataObject(16, true);

    struct Case
    {
        const TBasicDataObject* Document;
        TDateTime From;
        TDateTime To;
        bool In;
    };
    // Both bounds zero mean no period, so even documents without a date pass. Otherwise whole days
    // count: 46022.99 falls on day 46022, which lies within 46022.5 to 46022.1 although those
    // bounds look reversed, while day 46023 is past an upper bound of 46022. A document whose date
    // cannot be found is outside the real periods tried here.
    const Case cases[] = {
        {lastDay.get(), 0.0, 0.0, true},
        {unlinked.get(), 0.0, 0.0, true},
        {noLink.get(), 0.0, 0.0, true},
        {lastDay.get(), 0.0, dec31, true},
        {lastDay.get(), dec31 + 0.5, dec31 + 0.1, true}, // times of day ignored
        {nextYear.get(), 0.0, dec31, false},
        {nextYear.get(), jan1, 0.0, false}, // a zero upper bound is a real day
        {nextYear.get(), jan1, jan1, true},
        {unlinked.get(), jan1, jan1 + 5, false},
        {dangling.get(), 0.0, jan1, false},
        {noLink.get(), 0.0, jan1, false},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(storage.IsDocumentIssuedInPeriod(*cases[i].Document, cases[i].From, cases[i].To),
                  cases[i].In)
            << i;
}
