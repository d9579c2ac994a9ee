/*
 * Loads libcurl at run time and turns each failure it checks into an ENetError with a Polish
 * sentence, so that Curl() returns an initialised function table or throws.
 */
#include "CurlLibrary.h"

#include "NetError.h"

using namespace Qt::StringLiterals;

CurlLibrary LoadCurlLibrary(const QString& fileName)
{
    const QString sentence =
        u"Nie można załadować biblioteki sieciowej %1, więc połączenie nie "
        "jest możliwe. Ponowna instalacja programu może rozwiązać problem."_s.arg(fileName);
    QString why;
    const std::optional<CurlLibrary> curl = BindFunctions<CurlLibrary>(fileName, why);
    if (!curl)
        throw ENetError(NetErrorInfo(NetFailure::Other, QString(), why, sentence));
    // Resolved functions alone do not suffice: failed initialisation throws too.
    if (curl->GlobalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK)
        throw ENetError(NetErrorInfo(NetFailure::Other, QString(), QString(), sentence));
    return *curl;
}

const CurlLibrary& Curl()
{
    return LoadedOnce<CurlLibrary>([] { return LoadCurlLibrary(u"libcurl.so.4"_s); });
}
