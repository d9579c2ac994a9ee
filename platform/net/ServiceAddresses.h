#pragma once

#include <QString>

// The addresses of the outside services the program talks to. Each is a setting whose default is
// the service's official address, and all are read in one place: the [SERVICES] section of
// services.ini in the user's configuration folder ($XDG_CONFIG_HOME/ledgerline), or of the file
// that LG_SERVICES_FILE names (so that a test points the program at its fake peers without
// touching its code). A value must be an https address; anything else keeps the default.
enum class ServiceAddress
{
    VatWhiteList,   // the national VAT white list's search service (scheme and host)
    Vies,           // the EU VIES services (scheme and host)
    KsefTest,       // the e-invoicing API of the test environment (ends with "/")
    KsefDemo,       // of the pre-production environment
    KsefProduction, // of the production environment
    CentralBank,    // the central bank's exchange-rate API (scheme and host)
    RegisterLookup  // the look-up service of business-register sessions (scheme and host)
};

// The setting's address; for RegisterLookup empty unless the file sets one (its default is the
// maker's site, which only the program knows).
QString ServiceAddressOf(ServiceAddress service);
// The key of the service in the file.
QString ServiceAddressKey(ServiceAddress service);
