/*
 * Gives corrections access to the parts they own and works out which data a correcting note still
 * lacks. Classes with sub-objects declare them in a table, and the getters fetch them by their
 * place in it, so order and index must change together. The document's getters return null or 0
 * when there is no correction data.
 */
#include "Corrections.h"

#include "DocumentTables.h"

const FvClassDecl& TCrtDocumentData::Decl()
{
    static constexpr FvOwnedDecl kOwned[] = {FvSubObject<TCustomer>(TCustomer::kClassId, 646),
                                             FvSubObject<TCustomer>(TCustomer::kClassId, 647)};
    static constexpr FvClassDecl kDecl{kClassId, kProperties, kOwned};
    return kDecl;
}

TCustomer* TCrtDocumentData::Seller() const
{
    return Owned<TCustomer>(0);
}

TCustomer* TCrtDocumentData::Purchaser() const
{
    return Owned<TCustomer>(1);
}

TCrtDocumentData* TCrtDocument::CorrectionData() const
{
    return Owned<TCrtDocumentData>(2);
}

std::uint32_t TCrtDocument::CorrectedType() const
{
    return CorrectionData() ? CorrectionData()->CorrectedType().GetValue() : 0;
}

TCustomer* TCrtDocument::GetIssuerAsIssued() const
{
    return CorrectionData() ? CorrectionData()->Seller() : nullptr;
}

TCustomer* TCrtDocument::GetRecipientAsIssued() const
{
    return CorrectionData() ? CorrectionData()->Purchaser() : nullptr;
}

const FvClassDecl& TCrtNoteData::Decl()
{
    static constexpr FvClassDecl kDecl{kClassId, kProperties, {}};
    return kDecl;
}

const FvClassDecl& TCrtNote::Decl()
{
    // The note's own data is joined on behind the inherited parts, which fill places 0 to 2, so
    // IncorrectContent and CorrectedContent look for it at 3.
    static constexpr auto kOwned =
        FvJoin(kCrtDocumentOwned, {FvSubObject<TCrtNoteData>(TCrtNoteData::kClassId, 692)});
    static constexpr FvClassDecl kDecl{kClassId, kProperties, kOwned};
    return kDecl;
}

TCrtNote::TCrtNote(TBasicDataObject* owner, int linkColumn, bool bare, bool referential)
    : FvClass(owner, linkColumn, bare, referential)
{
    FixDocumentType();
}

TTextProperty* TCrtNote::IncorrectContent() const
{
    const TCrtNoteData* data = Owned<TCrtNoteData>(3);
    return data ? &data->IncorrectContent() : nullptr;
}

TTextProperty* TCrtNote::CorrectedContent() const
{
    const TCrtNoteData* data = Owned<TCrtNoteData>(3);
    return data ? &data->CorrectedContent() : nullptr;
}

TCustomer* TCrtNote::GetInvoiceRecipient() const
{
    return nullptr;
}

TCustomer* TCrtNote::GetInvoiceIssuer() const
{
    return nullptr;
}

TDateTime TCrtNote::GetPaymentDate() const
{
    return 0;
}

// Bits are only added to the base class's result: a blank corrected number and blank incorrect
// content add 0x40 and 0x200, together 0x240. A null part adds none.
std::uint32_t TCrtNote::GetMissingDataFlags() const
{
    std::uint32_t flags = TCrtDocument::GetMissingDataFlags();
    const auto blankParty = [](const TCustomer* c) {
        return c && (c->Name().IsBlank() || c->Address().IsBlank());
    };
    if (CorrectionData() && CorrectionData()->CorrectedNumber().IsBlank())
        flags |= 0x40;
    if (blankParty(GetIssuerAsIssued()))
        flags |= 0x02;
    // Flagged only if the tax id is blank and the name or address is too, while the recipient
    // below is flagged for any one of the three. With only the address blank, just the recipient's
    // 0x10 is set.
    if (const TCustomer* purchaser = GetRecipientAsIssued())
        if (purchaser->TaxId().IsBlank() && blankParty(purchaser))
            flags |= 0x04;
    if (blankParty(GetIssuer()))
        flags |= 0x08;
    if (const TCustomer* recipient = GetRecipient())
        if (blankParty(recipient) || recipient->TaxId().IsBlank())
            flags |= 0x10;
    if (IncorrectContent() && IncorrectContent()->IsBlank())
        flags |= 0x200;
    if (CorrectedContent() && CorrectedContent()->IsBlank())
        flags |= 0x100;
    return flags;
}
