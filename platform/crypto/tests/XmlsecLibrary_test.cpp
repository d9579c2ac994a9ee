// xmlsec loaded on first use: a file that is missing or is not xmlsec's OpenSSL engine is told in
// Polish and refused, the real one serves.
#include "CryptoKit.h"
#include "XmlsecLibrary.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(XmlsecLibrary, RefusesAFileThatIsMissingOrIsNotXmlsec)
{
    // A library that loads but lacks xmlsec's functions, and a name no file has.
    for (const QString& name : {u"libz.so.1"_s, u"libxmlsec1-missing.so.1"_s}) {
        SCOPED_TRACE(name.toStdString());
        try {
            LoadXmlsecLibrary(name);
            ADD_FAILURE() << "loaded";
        } catch (const ECryptoError& e) {
            EXPECT_TRUE(
                e.Message().startsWith(u"Nie można załadować biblioteki podpisu XML "_s + name))
                << e.Message().toStdString();
        }
    }
}

TEST(XmlsecLibrary, LoadsTheProcessLibraryOnce)
{
    const XmlsecLibrary& xmlsec = Xmlsec();
    EXPECT_EQ(&xmlsec, &Xmlsec());
    EXPECT_NE(xmlsec.TransformExclC14NGetKlass(), nullptr);
}

} // namespace
