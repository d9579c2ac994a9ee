#pragma once

#include "Currency.h"
#include "Documents.h"
#include "ObjectList.h"

#include <QStringList>

class TAccountingNote;
class TAccountingNotePaymentsList;
class TPaymentTerms;

// A line of an accounting note: an amount debited or credited to the recipient.
class TAccountingNoteRecord : public FvClass<TAccountingNoteRecord>
{
public:
    static constexpr std::uint16_t kClassId = 73;
    static constexpr FvPropertyDecl kProperties[] = {FvProp::Varchar(1502), FvProp::Money(1503),
                                                     FvProp::Money(1504), FvProp::UInt(1505)};
    static const FvClassDecl& Decl();
    explicit TAccountingNoteRecord(TBasicDataObject* owner = nullptr, int linkColumn = 0,
                                   bool bare = false, bool referential = false)
        : FvClass(owner, linkColumn, bare, referential)
    {}
    TVarcharProperty& Title() const { return P<1502>(); }
    TCurrencyProperty& Debit() const { return P<1503>(); }
    TCurrencyProperty& Credit() const { return P<1504>(); }

    virtual Currency GetBalance() const;
    virtual Currency GetRecalcBalance() const;
    virtual Currency GetRecalcCredit() const;
    virtual Currency GetRecalcDebit() const;
    virtual TAccountingNote* GetAccountingNote() const;
    virtual bool HasTitle() const;
};

class TAccountingNoteRecordsList : public TItemsListBase<TAccountingNoteRecord, 73, 75>
{
public:
    using TItemsListBase::TItemsListBase;
    virtual Currency GetBalanceTotal() const;
    virtual Currency GetCreditTotal() const;
    virtual Currency GetDebitTotal() const;
    // The totals in the note's second currency, each converted once.
    virtual Currency GetRecalculatedBalanceTotal() const;
    virtual Currency GetRecalculatedCreditTotal() const;
    virtual Currency GetRecalculatedDebitTotal() const;
    virtual TAccountingNote* GetNote() const;
    virtual bool AllLinesComplete() const;
    // The titles of the live lines as typed (each once when unique).
    virtual void GetTitles(QStringList& titles, bool unique) const;

    std::vector<TAccountingNoteRecord*> LiveRecords() const;
};

class TAccountingNoteData : public FvClass<TAccountingNoteData>
{
public:
    static constexpr std::uint16_t kClassId = 71;
    static constexpr FvPropertyDecl kProperties[] = {FvProp::UInt(1452), FvProp::Bool(1453)};
    static const FvClassDecl& Decl();
    explicit TAccountingNoteData(TBasicDataObject* owner = nullptr, int linkColumn = 0,
                                 bool bare = false, bool referential = false)
        : FvClass(owner, linkColumn, bare, referential)
    {}
    TBooleanProperty& StorePaymentInformation() const { return P<1453>(); }
    // Null for bare data.
    TPaymentTerms* PaymentTerms() const;
    TAccountingNoteRecordsList* Records() const;
    TAccountingNotePaymentsList* Payments() const;
};

// An accounting note (document type 17). Its data exists even when it is built bare.
class TAccountingNote : public FvClass<TAccountingNote, TBasicDocument>
{
public:
    static constexpr std::uint16_t kClassId = 72;
    static constexpr auto kProperties = FvJoin(TBasicDocument::kProperties, {FvProp::UInt(1472)});
    static const FvClassDecl& Decl();
    explicit TAccountingNote(TBasicDataObject* owner = nullptr, int linkColumn = 0,
                             bool bare = false, bool referential = false);

    TAccountingNoteData* NoteData() const;
    std::uint32_t GetMissingDataFlags() const override;
    virtual TAccountingNoteRecordsList* GetRecords() const;
    virtual TPaymentTerms* GetPaymentTerms() const;
    virtual TAccountingNotePaymentsList* GetPayments() const;
    // An amount into the note's second currency (unchanged when it does not recalculate).
    Currency Recalculated(Currency amount) const;
};
