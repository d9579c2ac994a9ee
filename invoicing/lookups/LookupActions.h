#pragma once

#include "RegistryActions.h"

#include <QByteArray>

#include <cstdint>

class TPostArray;

namespace Dbstorage {
class TDBStorageCore;
}

// The look-up sub-actions of the invoicing request handler's action 51: each takes the request's
// parameters and answers what the handler is to reply. The outside services' failures come back
// as the action's own reply kind with its failure code, never as a numbered error.

enum TLookupSubAction : std::uint32_t
{
    lsaUpdateCurrencyRates = 4,
    lsaRegonSearch = 36,
    lsaRegonGetAgreement = 37,
    lsaRegonAcceptAgreement = 38,
    lsaViesCheck = 40,
    lsaGetCurrencyRate = 41,
    lsaVatRegisterSearch = 42,
};

// Sub-actions 40 and 42 are the registries' own DoViesCheck and DoVatRegisterSearch.

// The handler's error when sub-action 36 gets three blank identifiers; it has an empty text.
inline constexpr std::uint32_t kNoCompanyIdentifierError = 87;

// Sub-action 36: "regonactionreply" with the "companyinfo" document, or empty content when the
// register found nothing; a failure carries the client's code (13 when it left none).
TLookupReply DoRegonSearch(const TPostArray& request);
// Sub-action 37: "regonactionreply" with the "agreement" document. The client's exceptions pass.
TLookupReply DoRegonGetAgreement(const TPostArray& request);
// Sub-action 38: "regonactionreply" without content; a failure carries the client's code.
TLookupReply DoRegonAcceptAgreement(const TPostArray& request);
// Sub-action 41: "nbpactionreply" with the five rate lines; codes 1 transport, 2 error status,
// 3 reply not JSON, 4 not found.
TLookupReply DoGetCurrencyRate(const TPostArray& request);
// Sub-action 4: the rates of tables A and B of the day into the stored currencies (class 31),
// table A first, the switches of "columns" deciding which of 328, 331, 330 and 332 change.
// Nothing changes unless both tables arrived. "OK", or "nbpactionreply" with the failure.
// Throws EStorageError 5 when the store has no currencies.
TLookupReply DoUpdateCurrencyRates(const TPostArray& request, Dbstorage::TDBStorageCore& store);

// The sub-actions above by number (the store for sub-action 4); false, reply untouched, for
// any other number.
bool DoLookupAction(std::uint32_t subAction, const TPostArray& request,
                    Dbstorage::TDBStorageCore& store, TLookupReply& reply);
