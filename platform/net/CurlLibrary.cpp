#include "CurlLibrary.h"

#include "Exception.h"
#include "LibraryBinding.h"
#include "NetError.h"

#include <mutex>

using namespace Qt::StringLiterals;

namespace {

#define LG_CURL_NAME(field, function) #function,
constexpr const char* kFunctions[] = {LG_CURL_FUNCTIONS(LG_CURL_NAME)};
#undef LG_CURL_NAME

} // namespace

CurlLibrary LoadCurlLibrary(const QString& fileName)
{
    const QString sentence =
        u"Nie można załadować biblioteki sieciowej %1, więc połączenie nie "
        "jest możliwe. Ponowna instalacja programu może rozwiązać problem."_s.arg(fileName);
    // The binding never unloads the library: the functions stay valid until the process ends.
    LibraryBinding binding;
    try {
        binding.Bind(fileName, kFunctions, {sentence, sentence});
    } catch (const Exception&) {
        throw ENetError(
            NetErrorInfo(NetFailure::Other, QString(), binding.LoaderError(), sentence));
    }
    CurlLibrary curl;
    std::size_t index = 0;
#define LG_CURL_RESOLVE(field, function)                                                           \
    curl.field = reinterpret_cast<decltype(&function)>(binding.Entry(index++));
    LG_CURL_FUNCTIONS(LG_CURL_RESOLVE)
#undef LG_CURL_RESOLVE
    if (curl.GlobalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK)
        throw ENetError(NetErrorInfo(NetFailure::Other, QString(), QString(), sentence));
    return curl;
}

const CurlLibrary& Curl()
{
    static CurlLibrary curl;
    static std::once_flag once;
    // An exception leaves the flag unset, so the next call tries again.
    std::call_once(once, [] { curl = LoadCurlLibrary(u"libcurl.so.4"_s); });
    return curl;
}
