// The contractor editor's save path against the ledger store in process.
#include "StorageTestSupport.h"

#include "Customer.h"
#include "CustomerEditor.h"
#include "ScriptedUi.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace Lgdataspace;

namespace {

// The mode in which Accept stores the contractor; the last test passes 2 instead and nothing is
// stored.
constexpr int kOwnObject = 1;

// GoogleTest builds a new fixture for each test, so the store starts empty and the counts of
// commits and questions start at zero.
struct Contractors : ::testing::Test
{
    LedgerDatabase Db;
    ScriptedUi Ui;
    CustomerEditor Editor{Ui};

    // Writes past the editor, so no duplicate check runs and contractors that clash can be set up.
    // The dictionary entry is what makes a contractor show in Count.
    std::uint32_t StoreDirect(const QString& name, const QString& vatId)
    {
        TCustomer c;
        c.Name.SetAsString(name);
        c.Address.SetAsString(u"Adres"_s);
        c.VatId.SetAsString(vatId);
        Db.Store.InsertObjectTree(c);
        const int dictionary = 1;
        Db.Store.AddToDictionary(c, &dictionary);
        return c.Id();
    }
    int Count() { return Db.Rows(25).size(); }
};

} // namespace

TEST_F(Contractors, ValidityNeedsNameAndAddressOrATaxId)
{
    struct Case
    {
        CustomerFields Fields;
        bool Valid;
    };
    // A tax id is enough alone, a name needs an address beside it, and fields of spaces count as
    // empty.
    const Case cases[] = {
        {{u"Jan Kowalski"_s, {}, {}}, false},
        {{u"   "_s, u"  "_s, u"  "_s}, false},
        {{{}, {}, u"5260001246"_s}, true},
        {{u"Jan Kowalski"_s, u"Warszawa"_s, {}}, true},
    };
    for (const Case& c : cases) {
        ScriptedUi ui;
        // A refusal shows one message box, which needs its answer queued beforehand; a valid
        // contractor must ask nothing.
        if (!c.Valid)
            ui.AnswerMessage(kIdOk);
        CustomerEditor editor(ui);
        TCustomer customer;
        EXPECT_EQ(editor.Store(c.Fields, customer), c.Valid) << c.Fields.Name.toStdString();
        EXPECT_EQ(ui.Questions().size(), c.Valid ? 0u : 1u);
    }
    TCustomer trimmed;
    ASSERT_TRUE(Editor.Store({u" Firma "_s, u" Ulica 1 "_s, u" 123 "_s}, trimmed));
    EXPECT_EQ(trimmed.Name.GetValue(), u"Firma"_s);
    EXPECT_EQ(trimmed.VatId.GetValue(), u"123"_s);
}

TEST_F(Contractors, ADuplicateIsReplacedOnlyAfterYes)
{
    // Stored with dashes and edited below as 5260001246: the comparison has to see through the
    // dashes to find the duplicate, as the names Alfa and Beta differ.
    const std::uint32_t stored = StoreDirect(u"Alfa"_s, u"526-000-12-46"_s);
    StoreDirect(u"Alfa"_s, u"111"_s); // same name, other tax id: not the same party

    TCustomer customer;
    std::uint32_t id = 0;
    Ui.AnswerMessage(kIdNo);
    EXPECT_FALSE(Editor.Accept({u"Beta"_s, u"X"_s, u"5260001246"_s}, customer, kOwnObject, id));
    EXPECT_EQ(id, 0u);
    EXPECT_EQ(Count(), 2);
    EXPECT_EQ(Db.Commits, 0);
    ASSERT_EQ(Ui.Questions().size(), 1u);
    EXPECT_EQ(Ui.Questions()[0].Text,
              u"W bazie danych istnieje już kontrahent o takim samym NIP-ie lub nazwie. Nadpisać "
              u"go aktualnie edytowanym?"_s);

    Ui.AnswerMessage(kIdYes);
    ASSERT_TRUE(Editor.Accept({u"Beta"_s, u"X"_s, u"5260001246"_s}, customer, kOwnObject, id));
    EXPECT_NE(id, 0u);
    EXPECT_FALSE(TBasicDataObject::ObjectExists(kCustomerClass, stored));
    // Still two: the first Alfa made way for Beta, and the Alfa with tax id 111 stayed.
    EXPECT_EQ(Count(), 2);
    EXPECT_EQ(Db.Commits, 1);

    // Saving the same contractor again updates it without a question.
    ASSERT_TRUE(Editor.Accept({u"Beta 2"_s, u"X"_s, u"5260001246"_s}, customer, kOwnObject, id));
    // The two questions are the earlier No and Yes; customer and id carried over from the accepted
    // save mark this one as the same contractor.
    EXPECT_EQ(Ui.Questions().size(), 2u);
}

TEST_F(Contractors, TheQuestionCountsEveryContractorThatWillGo)
{
    // Stored before the check existed, or by another path: two of the same name. A book
    // entry's own copy of the same name is no duplicate and stays.
    TCustomer entryCopy;
    // Inserted without a dictionary entry, which sets a book entry's copy apart from the
    // contractors of the directory.
    entryCopy.Name.SetAsString(u"Gamma"_s);
    Db.Store.InsertObjectTree(entryCopy);
    StoreDirect(u"Gamma"_s, {});
    StoreDirect(u"gamma"_s, {});
    StoreDirect(u"Delta"_s, {});
    TCustomer customer;
    std::uint32_t id = 0;
    Ui.AnswerMessage(kIdYes);
    // The names match whatever their case, so GAMMA finds both Gamma and gamma, and the question
    // must give the count of 2.
    ASSERT_TRUE(Editor.Accept({u"GAMMA"_s, u"Adres"_s, {}}, customer, kOwnObject, id));
    ASSERT_EQ(Ui.Questions().size(), 1u);
    EXPECT_TRUE(Ui.Questions()[0].Text.contains(u"(liczba: 2)"_s));
    // Delta and the new GAMMA; the entry's copy has no dictionary entry and is not counted, though
    // it still exists.
    EXPECT_EQ(Count(), 2);
    EXPECT_TRUE(TBasicDataObject::ObjectExists(kCustomerClass, entryCopy.Id()));
}

TEST_F(Contractors, ModeTwoStoresNothing)
{
    TCustomer customer;
    std::uint32_t id = 0;
    // Accept succeeds because the fields are valid, yet id stays 0 and the store stays empty.
    ASSERT_TRUE(Editor.Accept({u"Epsilon"_s, u"Adres"_s, {}}, customer, 2, id));
    EXPECT_EQ(id, 0u);
    EXPECT_EQ(Count(), 0);
}
