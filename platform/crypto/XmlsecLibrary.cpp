#include "XmlsecLibrary.h"

#include "CryptoKit.h"
#include "LibraryBinding.h"

#include <mutex>

using namespace Qt::StringLiterals;

namespace {

#define LG_XMLSEC_NAME(field, function) #function,
constexpr const char* kFunctions[] = {LG_XMLSEC_FUNCTIONS(LG_XMLSEC_NAME)};
#undef LG_XMLSEC_NAME

} // namespace

XmlsecLibrary LoadXmlsecLibrary(const QString& fileName)
{
    const QString text =
        u"Nie można załadować biblioteki podpisu XML %1, więc dokumentu nie "
        "można podpisać. Ponowna instalacja programu może rozwiązać problem."_s.arg(fileName);
    // The binding never unloads the library: the functions stay valid until the process ends.
    LibraryBinding binding;
    try {
        binding.Bind(fileName, kFunctions, {text, text});
    } catch (const Exception&) {
        throw ECryptoError(text + u' ' + binding.LoaderError());
    }
    XmlsecLibrary xmlsec;
    std::size_t index = 0;
#define LG_XMLSEC_RESOLVE(field, function)                                                         \
    xmlsec.field = reinterpret_cast<decltype(&function)>(binding.Entry(index++));
    LG_XMLSEC_FUNCTIONS(LG_XMLSEC_RESOLVE)
#undef LG_XMLSEC_RESOLVE
    return xmlsec;
}

const XmlsecLibrary& Xmlsec()
{
    static XmlsecLibrary xmlsec;
    static std::once_flag once;
    // An exception leaves the flag unset, so the next call tries again.
    std::call_once(once, [] { xmlsec = LoadXmlsecLibrary(u"libxmlsec1-openssl.so.1"_s); });
    return xmlsec;
}
