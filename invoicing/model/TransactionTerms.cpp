/*
 * Gives the transaction-terms classes their declarations and hands out the objects they own. Each
 * Decl returns one constant built at compile time from the class id, the property table and the
 * owned table, and the accessors pick an owned object by its position in that last table.
 */
#include "TransactionTerms.h"

#include "Customer.h"

const FvClassDecl& TKsefTransactionTermsAgreement::Decl()
{
    static constexpr FvClassDecl kDecl{kClassId, kProperties, {}};
    return kDecl;
}

const FvClassDecl& TKsefTransactionTermsOrder::Decl()
{
    static constexpr FvClassDecl kDecl{kClassId, kProperties, {}};
    return kDecl;
}

const FvClassDecl& TKsefTransactionTermsLot::Decl()
{
    static constexpr FvClassDecl kDecl{kClassId, kProperties, {}};
    return kDecl;
}

const FvClassDecl& TKsefTransactionTermsTransportStopover::Decl()
{
    static constexpr FvClassDecl kDecl{kClassId, kProperties, {}};
    return kDecl;
}

const FvClassDecl& TKsefTransactionTermsTransport::Decl()
{
    // The two ids belong to different classes: 2905 is a property of the transport itself, 2955
    // one of the stopover. The order must match the indexes in Party and Stopovers.
    static constexpr FvOwnedDecl kOwned[] = {
        FvSubObject<TCustomer>(16, 2905),
        FvList<TKsefTransactionTermsTransportStopoversList>(130, 2955),
    };
    static constexpr FvClassDecl kDecl{kClassId, kProperties, kOwned};
    return kDecl;
}

TCustomer* TKsefTransactionTermsTransport::Party() const
{
    return Owned<TCustomer>(0);
}

TKsefTransactionTermsTransportStopoversList* TKsefTransactionTermsTransport::Stopovers() const
{
    return Owned<TKsefTransactionTermsTransportStopoversList>(1);
}

const FvClassDecl& TKsefTransactionTerms::Decl()
{
    // Each id is the last property of the list's item class, such as 2874 of the agreement. An
    // entry put in front would shift the indexes used by the accessors below.
    static constexpr FvOwnedDecl kOwned[] = {
        FvList<TKsefTransactionTermsAgreementsList>(125, 2874),
        FvList<TKsefTransactionTermsOrdersList>(126, 2884),
        FvList<TKsefTransactionTermsLotsList>(127, 2893),
        FvList<TKsefTransactionTermsTransportsList>(128, 2920),
    };
    static constexpr FvClassDecl kDecl{kClassId, kProperties, kOwned};
    return kDecl;
}

TKsefTransactionTermsAgreementsList* TKsefTransactionTerms::Agreements() const
{
    return Owned<TKsefTransactionTermsAgreementsList>(0);
}

TKsefTransactionTermsOrdersList* TKsefTransactionTerms::Orders() const
{
    return Owned<TKsefTransactionTermsOrdersList>(1);
}

TKsefTransactionTermsLotsList* TKsefTransactionTerms::Lots() const
{
    return Owned<TKsefTransactionTermsLotsList>(2);
}

TKsefTransactionTermsTransportsList* TKsefTransactionTerms::Transports() const
{
    return Owned<TKsefTransactionTermsTransportsList>(3);
}
