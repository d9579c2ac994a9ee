#pragma once

#include "ServiceAddresses.h"

#include <QByteArray>
#include <QString>

struct HttpRequest;

// Where the white-list and VIES clients send their questions. Process-wide; the addresses are
// the service-address settings (official by default), tests point them at fake peers on
// loopback.
struct RegistrySettings
{
    // Scheme and host of the national VAT white-list search service, without a trailing "/".
    QString VatRegisterBaseUrl = ServiceAddressOf(ServiceAddress::VatWhiteList);
    // Scheme and host of the EU VIES services; the paths below are appended.
    QString ViesBaseUrl = ServiceAddressOf(ServiceAddress::Vies);
    QString ViesCheckPath = QStringLiteral("/taxation_customs/vies/services/checkVatService");
    QString ViesTestPath = QStringLiteral("/taxation_customs/vies/services/checkVatTestService");
};
RegistrySettings& GetRegistrySettings();

// The namespaces of the VIES envelope, as the service's description publishes them.
inline constexpr char kSoap11EnvelopeNamespace[] = "http://schemas.xmlsoap.org/soap/envelope/";
inline constexpr char kViesTypesNamespace[] = "urn:ec.europa.eu:taxud:vies:services:checkVat:types";

// A reply body longer than this is not read on: the clients report it as unreadable.
inline constexpr qsizetype kMaxRegistryReplySize = qsizetype(8) << 20;

struct RegistryReply
{
    int StatusCode = 0;
    QString StatusText;
    QByteArray Body;
    // The body passed kMaxRegistryReplySize; Body then holds nothing.
    bool TooLarge = false;
};

// One HTTPS exchange of a registry client (verified certificate, TLS 1.2 or later, no
// redirects, the transport's time-outs), with the program's identity as the user agent. Throws
// ENetError when the transfer fails; an oversized body is a reply with TooLarge set.
RegistryReply RegistryExchange(HttpRequest request);
