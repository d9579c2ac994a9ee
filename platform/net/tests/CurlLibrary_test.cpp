// libcurl loaded on first use: a file that is missing or is not libcurl is told in Polish and
// refused, the real one serves.
#include "CurlLibrary.h"
#include "NetError.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(CurlLibrary, RefusesAFileThatIsMissingOrIsNotLibcurl)
{
    // A library that loads but lacks libcurl's functions, and a name no file has.
    for (const QString& name : {u"libz.so.1"_s, u"libcurl-missing.so.4"_s}) {
        SCOPED_TRACE(name.toStdString());
        try {
            LoadCurlLibrary(name);
            ADD_FAILURE() << "loaded";
        } catch (const ENetError& e) {
            EXPECT_TRUE(
                e.Sentence().startsWith(u"Nie można załadować biblioteki sieciowej "_s + name))
                << e.Sentence().toStdString();
            EXPECT_FALSE(e.Detail().isEmpty());
            EXPECT_TRUE(e.Message().contains(e.Detail()));
        }
    }
}

TEST(CurlLibrary, LoadsTheProcessLibraryOnceAndServesAHandle)
{
    const CurlLibrary& curl = Curl();
    EXPECT_EQ(&curl, &Curl());
    CURL* handle = curl.EasyInit();
    ASSERT_NE(handle, nullptr);
    EXPECT_EQ(curl.EasySetopt(handle, CURLOPT_URL, "ftp://127.0.0.1:1/"), CURLE_OK);
    EXPECT_STREQ(curl.EasyStrerror(CURLE_OK), "No error");
    curl.EasyCleanup(handle);
}

} // namespace
