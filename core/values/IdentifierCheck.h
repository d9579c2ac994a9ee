#pragma once

#include <QString>

#include <optional>

// The Polish identifiers checked by their check digit, in the verifier and where the ledger's
// fields take them.
enum class TIdentifierKind
{
    Nip,   // tax number, 10 digits
    Regon, // statistical number, 9 digits (the 14-digit form is not supported)
    Pesel  // personal number, 11 digits
};

// The identifier's digits as the user typed them with everything else dropped; nullopt when that
// is not exactly the identifier's number of digits (a leading minus counts against it).
std::optional<QString> IdentifierDigits(TIdentifierKind kind, const QString& text);
// Whether digits (exactly the identifier's number of them) carry the right check digit. A NIP
// whose weighted sum leaves 10 is invalid: no check digit fits it.
bool IsValidIdentifier(TIdentifierKind kind, const QString& digits);
// Whether a field's text is a Polish identifier typed wrong: not its number of digits, or a
// wrong check digit. Empty text is not, nor a NIP with letters other than a leading "PL" (a
// foreign tax number), nor a 14-digit REGON (a local unit's, whose check the verifier lacks).
bool IsMistypedIdentifier(TIdentifierKind kind, const QString& text);
