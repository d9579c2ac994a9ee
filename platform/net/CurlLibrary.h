#pragma once

#include "BoundFunctions.h"

#include <curl/curl.h>

#include <QString>

// libcurl, loaded when the first network operation needs it instead of with the program: with the
// libraries only it pulls in (RTMP with GnuTLS, LDAP, SSH, IDN) it was 14 of the 100 libraries the
// dynamic linker mapped and bound before lg's first line ran, and most sessions never go on line.

// Each function the clients call: the field's name and libcurl's.
#define LG_CURL_FUNCTIONS(X)                                                                       \
    X(GlobalInit, curl_global_init)                                                                \
    X(EasyInit, curl_easy_init)                                                                    \
    X(EasyCleanup, curl_easy_cleanup)                                                              \
    X(EasyReset, curl_easy_reset)                                                                  \
    X(EasySetopt, curl_easy_setopt)                                                                \
    X(EasyGetinfo, curl_easy_getinfo)                                                              \
    X(EasyPerform, curl_easy_perform)                                                              \
    X(EasyStrerror, curl_easy_strerror)                                                            \
    X(EasyEscape, curl_easy_escape)                                                                \
    X(Free, curl_free)                                                                             \
    X(SlistAppend, curl_slist_append)                                                              \
    X(SlistFreeAll, curl_slist_free_all)                                                           \
    X(ShareInit, curl_share_init)                                                                  \
    X(ShareSetopt, curl_share_setopt)                                                              \
    X(ShareCleanup, curl_share_cleanup)

LG_BOUND_FUNCTIONS(CurlLibrary, LG_CURL_FUNCTIONS);

// Loads fileName, resolves every function and initialises the library. Throws ENetError, its
// sentence in Polish, when the file does not load or lacks a function.
CurlLibrary LoadCurlLibrary(const QString& fileName);

// The process's libcurl, loaded on the first call; a load that failed is tried again on the next.
const CurlLibrary& Curl();
