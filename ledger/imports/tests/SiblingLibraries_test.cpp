// The import's calls into the real billvault.so built in the tree: each entry point called with
// the type its declaration gives it.
#include "BillvaultExports.h"
#include "LibraryUnits.h"
#include "SiblingLibraries.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class BillvaultCalls : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        if (!Billvault().IsBound())
            InitBillvault(QStringLiteral(LG_BINARY_DIR "/billvault.so"));
    }
    void SetUp() override { FLibrary->ResetStorage(); }
    void TearDown() override { FLibrary->ResetStorage(); }

    std::unique_ptr<TBillvaultLibrary> FLibrary = BoundBillvault();
};

// A missing database is refused with a reason naming the file; no path at all leaves the last
// error as it was.
TEST_F(BillvaultCalls, MissingDatabaseIsRefusedAndNamed)
{
    QTemporaryDir folder;
    FLibrary->SetStoragePath(folder.filePath(u"brak.dat"_s).toUtf8());
    EXPECT_FALSE(FLibrary->LoadDatabase());
    FLibrary->SetStoragePath({});
    EXPECT_FALSE(FLibrary->LoadDatabase());
    EXPECT_EQ(FLibrary->GetLastError(), kLoadFailureUnreadable);
    EXPECT_TRUE(FLibrary->GetLastErrorText().contains(u"brak.dat"_s));
}

TEST_F(BillvaultCalls, QueryOfAnEmptyStoreHandsOutItsText)
{
    const char* lines[] = {"", "2024-01-01", "2024-01-31"};
    const STORLIB_QUERYPARAMS params{lines, 3};
    QByteArray xml;
    ASSERT_TRUE(FLibrary->ExecuteQuery(35, params, xml));
    EXPECT_TRUE(xml.startsWith("<?xml")) << xml.constData();
    EXPECT_TRUE(xml.endsWith("</select>\r\n")) << xml.constData();
    EXPECT_EQ(FLibrary->GetLastError(), 0u);
}

TEST_F(BillvaultCalls, MissingDocumentLeavesNoTextNorError)
{
    // The last error is the library's, for the whole process: a successful call first clears
    // what an earlier test left there.
    const char* lines[] = {"", "2024-01-01", "2024-01-31"};
    QByteArray xml;
    ASSERT_TRUE(FLibrary->ExecuteQuery(35, STORLIB_QUERYPARAMS{lines, 3}, xml));
    xml = "stale";
    EXPECT_FALSE(FLibrary->RetrieveObject(1, 4242, xml, 0));
    EXPECT_TRUE(xml.isEmpty());
    // A missing document is no database error: the library keeps none.
    EXPECT_EQ(FLibrary->GetLastError(), 0u);
    EXPECT_TRUE(FLibrary->GetLastErrorText().isEmpty());
}

} // namespace
