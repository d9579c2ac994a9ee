#pragma once

#include "DataProtection.h"
#include "Exception.h"

#include <QString>

#include <algorithm>
#include <iterator>

// The KSeF tokens of a settings record, kept in their protected text form only. The program's
// and the invoicing library's settings name the four fields alike.

template <typename Values> void CheckKsefSecretField(QString Values::*field)
{
    constexpr QString Values::*kSecrets[] = {
        &Values::KsefCredentialToken, &Values::KsefDemoCredentialToken,
        &Values::KsefStoredAccessToken, &Values::KsefStoredRefreshToken};
    if (std::find(std::begin(kSecrets), std::end(kSecrets), field) == std::end(kSecrets))
        throw EArgumentException(QStringLiteral("Not a KSeF token field"));
}

// The token; empty when none is kept or its protected form cannot be opened.
template <typename Values> QString KsefSecretOf(const Values& values, QString Values::*field)
{
    CheckKsefSecretField(field);
    const QString& stored = values.*field;
    return stored.isEmpty() ? QString() : UnprotectText(stored);
}

// Keeps the token's protected form; an empty token clears the field.
template <typename Values>
void SetKsefSecretOf(Values& values, QString Values::*field, const QString& token)
{
    CheckKsefSecretField(field);
    if (token.isEmpty()) {
        (values.*field).clear();
        return;
    }
    const QString stored = ProtectText(token);
    if (stored.isEmpty())
        throw EInvalidOperation(QStringLiteral("The KSeF token cannot be protected."));
    values.*field = stored;
}
