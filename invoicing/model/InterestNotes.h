#pragma once

#include "Reminders.h"

class TInterestNote;
class TInterestNotePaymentsList;
class TPaymentTerms;

// One late payment (or one invoice) charged with interest.
class TInterestNoteRecord : public FvClass<TInterestNoteRecord>
{
public:
    static constexpr std::uint16_t kClassId = 64;
    static constexpr FvPropertyDecl kProperties[] = {
        FvProp::UInt(1312),      FvProp::UInt(1313),   FvProp::Varchar(1314),
        FvProp::DateToday(1315), FvProp::Money(1316),  FvProp::DateToday(1317),
        FvProp::DateToday(1318), FvProp::Double(1319), FvProp::UInt(1320)};
    static const FvClassDecl& Decl();
    explicit TInterestNoteRecord(TBasicDataObject* owner = nullptr, int linkColumn = 0,
                                 bool bare = false, bool referential = false)
        : FvClass(owner, linkColumn, bare, referential)
    {}
    TUnsignedIntegerProperty& InvoiceId() const { return P<1312>(); }
    TUnsignedIntegerProperty& InvoiceType() const { return P<1313>(); }
    TVarcharProperty& InvoiceNumber() const { return P<1314>(); }
    TDateProperty& InvoiceDate() const { return P<1315>(); }
    TCurrencyProperty& Amount() const { return P<1316>(); }
    TDateProperty& Maturity() const { return P<1317>(); }
    TDateProperty& PaymentDate() const { return P<1318>(); }
    TDoubleProperty& Rate() const { return P<1319>(); }

    // 0 outside a note.
    virtual Currency GetInterestAmount() const;
    virtual int GetDelay() const;
    virtual bool HasDocumentNumber() const;
    virtual bool IsLinked() const;
    virtual TInterestNote* GetInterestNote() const;
};

class TInterestNoteRecordsList : public TItemsListBase<TInterestNoteRecord, 64, 68>
{
public:
    using TItemsListBase::TItemsListBase;
    virtual bool AnyLinked() const;
    virtual Currency GetInterestAmount() const;
    virtual bool AllHaveDocumentNumbers() const;
    virtual TInterestNote* GetInterestNote() const;
    // A line per payment made after the invoice's maturity, or one line without an amount when
    // the invoice keeps no payments; nothing for an invoice in another currency that it does
    // not recalculate into the note's.
    virtual void AddForInvoice(const TBasicInvoice& invoice);

    std::vector<TInterestNoteRecord*> LiveRecords() const;
};

class TInterestNoteData : public FvClass<TInterestNoteData>
{
public:
    static constexpr std::uint16_t kClassId = 65;
    static constexpr FvPropertyDecl kProperties[] = {
        FvProp::UInt(1342), FvProp::Bool(1343).Since(FvVersion::FV200VAR12, WmVersion::None)};
    static const FvClassDecl& Decl();
    explicit TInterestNoteData(TBasicDataObject* owner = nullptr, int linkColumn = 0,
                               bool bare = false, bool referential = false)
        : FvClass(owner, linkColumn, bare, referential)
    {}
    // Null for bare data.
    TPaymentTerms* PaymentTerms() const;
    TInterestNoteRecordsList* Records() const;
    TInterestNotePaymentsList* Payments() const;
};

// An interest note (document type 16). Its header and interest settings exist even when it is
// built bare.
class TInterestNote : public FvClass<TInterestNote, TVindicationDocument>
{
public:
    static constexpr std::uint16_t kClassId = 66;
    static constexpr auto kProperties =
        FvJoin(TVindicationDocument::kProperties, {FvProp::UInt(1362)});
    static const FvClassDecl& Decl();
    explicit TInterestNote(TBasicDataObject* owner = nullptr, int linkColumn = 0, bool bare = false,
                           bool referential = false);

    std::uint32_t GetMissingDataFlags() const override;
    bool HasLinkedRecords() const override;
    // Null for a bare note.
    virtual TInterestNoteRecordsList* GetRecords() const;
    virtual TPaymentTerms* GetPaymentTerms() const;
    virtual TInterestNotePaymentsList* GetPayments() const;

private:
    TInterestNoteData* NoteData() const;
};
