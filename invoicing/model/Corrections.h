#pragma once

#include "Invoice.h"

// What a correction says of the document it corrects: number, dates, type, and the seller and
// purchaser as they stood on it.
class TCrtDocumentData : public FvClass<TCrtDocumentData>
{
public:
    static constexpr std::uint16_t kClassId = 42;
    // The corrected document's types that change how a correction computes.
    static constexpr std::uint32_t kMarginInvoice = 9;
    static constexpr std::uint32_t kFlatRateInvoice = 3;
    static constexpr FvPropertyDecl kProperties[] = {
        FvProp::Varchar(642),
        FvProp::DateToday(643),
        FvProp::DateToday(644),
        FvProp::Bool(645),
        FvProp::UInt(646),
        FvProp::UInt(647),
        FvProp::UInt(648),
        FvSince::V400(FvProp::Bool(649)),
        FvSince::V400(FvProp::DateToday(650)),
        FvSince::V400(FvProp::Varchar(651)),
        FvProp::UInt(652).Since(FvVersion::FV420VAR26, WmVersion::WM220VAR26)};
    static const FvClassDecl& Decl();
    explicit TCrtDocumentData(TBasicDataObject* owner = nullptr, int linkColumn = 0,
                              bool bare = false, bool referential = false)
        : FvClass(owner, linkColumn, bare, referential)
    {}

    TVarcharProperty& CorrectedNumber() const { return P<642>(); }
    TDateProperty& CorrectedIssueDate() const { return P<643>(); }
    TDateProperty& CorrectedSaleDate() const { return P<644>(); }
    TBooleanProperty& ContinuousSale() const { return P<645>(); }
    TUnsignedIntegerProperty& CorrectedType() const { return P<648>(); }
    TBooleanProperty& CorrectedSalePeriod() const { return P<649>(); }
    TDateProperty& CorrectedSecondSaleDate() const { return P<650>(); }
    TVarcharProperty& CorrectedKsefNumber() const { return P<651>(); }
    TUnsignedIntegerProperty& CorrectedMarginScheme() const { return P<652>(); }
    // Null for bare data.
    TCustomer* Seller() const;
    TCustomer* Purchaser() const;
};

// The abstract correction document.
class TCrtDocument : public FvClass<TCrtDocument, TBasicInvoice>
{
public:
    static constexpr std::uint16_t kClassId = 41;
    static constexpr auto kProperties = FvJoin(TBasicInvoice::kProperties, {FvProp::UInt(662)});

    // Null for a bare document.
    TCrtDocumentData* CorrectionData() const;
    // The type of the corrected document (0 without correction data).
    std::uint32_t CorrectedType() const;

    virtual TCustomer* GetIssuerAsIssued() const;
    virtual TCustomer* GetRecipientAsIssued() const;

protected:
    TCrtDocument(const FvClassDecl& decl, TBasicDataObject* owner, int linkColumn, bool bare,
                 bool referential)
        : FvClass(decl, owner, linkColumn, bare, referential)
    {}
};

class TCrtNoteData : public FvClass<TCrtNoteData>
{
public:
    static constexpr std::uint16_t kClassId = 43;
    static constexpr FvPropertyDecl kProperties[] = {FvProp::Text(672), FvProp::Text(673)};
    static const FvClassDecl& Decl();
    explicit TCrtNoteData(TBasicDataObject* owner = nullptr, int linkColumn = 0, bool bare = false,
                          bool referential = false)
        : FvClass(owner, linkColumn, bare, referential)
    {}
    TTextProperty& IncorrectContent() const { return P<672>(); }
    TTextProperty& CorrectedContent() const { return P<673>(); }
};

// A correcting note (document type 4): the incorrect and the corrected content of an invoice.
class TCrtNote : public FvClass<TCrtNote, TCrtDocument>
{
public:
    static constexpr std::uint16_t kClassId = 44;
    static constexpr auto kProperties = FvJoin(TCrtDocument::kProperties, {FvProp::UInt(692)});
    static const FvClassDecl& Decl();
    explicit TCrtNote(TBasicDataObject* owner = nullptr, int linkColumn = 0, bool bare = false,
                      bool referential = false);

    std::uint32_t GetMissingDataFlags() const override;
    // A note moves no money: nobody to invoice.
    TCustomer* GetInvoiceRecipient() const override;
    TCustomer* GetInvoiceIssuer() const override;
    TDateTime GetPaymentDate() const override;

    // Null for a bare note.
    virtual TTextProperty* IncorrectContent() const;
    virtual TTextProperty* CorrectedContent() const;
};
