#pragma once

#include "Currency.h"
#include "DateTime.h"
#include "Documents.h"
#include "ObjectList.h"

#include <QString>

class TBasicInvoice;
class TReminder;

// The interest settings of a debt-collection document.
class TVindicationDocumentData : public FvClass<TVindicationDocumentData>
{
public:
    static constexpr std::uint16_t kClassId = 67;
    // Interest modes: the document's rate, the statutory rates; any other, each line's rate.
    static constexpr std::uint32_t kDocumentRate = 1;
    static constexpr std::uint32_t kStatutoryRates = 3;
    static constexpr FvPropertyDecl kProperties[] = {
        FvProp::Double(1382), FvProp::UInt(1383, 3),
        FvProp::Text(1384).Since(FvVersion::FV200VAR12, WmVersion::None),
        FvProp::Text(1385).Since(FvVersion::FV200VAR12, WmVersion::None)};
    static const FvClassDecl& Decl();
    explicit TVindicationDocumentData(TBasicDataObject* owner = nullptr, int linkColumn = 0,
                                      bool bare = false, bool referential = false)
        : FvClass(owner, linkColumn, bare, referential)
    {}
    // A fraction a year.
    TDoubleProperty& Rate() const { return P<1382>(); }
    TUnsignedIntegerProperty& InterestMode() const { return P<1383>(); }

    // The interest of an amount over the days first .. last (both counted): at the statutory
    // rates, or at the document's rate or the line's own as the mode says.
    Currency InterestOf(Currency amount, double lineRate, TDateTime first, TDateTime last) const;
};

// The base of payment reminders and interest notes.
class TVindicationDocument : public FvClass<TVindicationDocument, TBasicDocument>
{
public:
    // Flags beyond the number's.
    static constexpr std::uint32_t kIssuerMissing = 0x08;
    static constexpr std::uint32_t kRecipientMissing = 0x10;
    static constexpr std::uint32_t kLinesWithoutNumber = 0x80;
    static constexpr auto kProperties = FvJoin(TBasicDocument::kProperties, {FvProp::UInt(1402)});

    // Null for a bare document.
    TVindicationDocumentData* VindicationData() const;
    // Whether some line is linked to a stored document.
    virtual bool HasLinkedRecords() const = 0;

protected:
    TVindicationDocument(const FvClassDecl& decl, TBasicDataObject* owner, int linkColumn,
                         bool bare, bool referential)
        : FvClass(decl, owner, linkColumn, bare, referential)
    {}
};

// The payment deadline of a reminder: a count of days, weeks or months, or a date.
class TAppointedDate : public FvClass<TAppointedDate>
{
public:
    static constexpr std::uint16_t kClassId = 63;
    static constexpr std::uint32_t kDate = 0;
    static constexpr std::uint32_t kDays = 1;
    static constexpr std::uint32_t kWeeks = 2;
    static constexpr std::uint32_t kMonths = 3;
    static constexpr FvPropertyDecl kProperties[] = {FvProp::UInt(1292), FvProp::Int(1293, 1),
                                                     FvProp::DateToday(1294)};
    static const FvClassDecl& Decl();
    explicit TAppointedDate(TBasicDataObject* owner = nullptr, int linkColumn = 0,
                            bool bare = false, bool referential = false)
        : FvClass(owner, linkColumn, bare, referential)
    {}
    TUnsignedIntegerProperty& Unit() const { return P<1292>(); }
    TIntegerProperty& Count() const { return P<1293>(); }

    // Months keep the day, lowered to the month's last when it has fewer; a negative count of
    // months counts back the same way.
    virtual TDateTime ComputeDate(TDateTime base) const;
    // The count and its unit in the words of the active texts' language (Polish, English,
    // German), or the computed date.
    virtual void GetDateText(QString& result, TDateTime base, bool dateOnly) const;
};

// One overdue invoice of a reminder.
class TReminderRecord : public FvClass<TReminderRecord>
{
public:
    static constexpr std::uint16_t kClassId = 60;
    static constexpr FvPropertyDecl kProperties[] = {
        FvProp::UInt(1222),      FvProp::UInt(1223),   FvProp::Varchar(1224),
        FvProp::DateToday(1225), FvProp::Money(1226),  FvProp::DateToday(1227),
        FvProp::Money(1228),     FvProp::Double(1229), FvProp::UInt(1230)};
    static const FvClassDecl& Decl();
    explicit TReminderRecord(TBasicDataObject* owner = nullptr, int linkColumn = 0,
                             bool bare = false, bool referential = false)
        : FvClass(owner, linkColumn, bare, referential)
    {}
    TUnsignedIntegerProperty& InvoiceId() const { return P<1222>(); }
    TUnsignedIntegerProperty& InvoiceType() const { return P<1223>(); }
    TVarcharProperty& InvoiceNumber() const { return P<1224>(); }
    TDateProperty& InvoiceDate() const { return P<1225>(); }
    TCurrencyProperty& Amount() const { return P<1226>(); }
    TDateProperty& Maturity() const { return P<1227>(); }
    TCurrencyProperty& Paid() const { return P<1228>(); }
    TDoubleProperty& Rate() const { return P<1229>(); }

    virtual TReminder* GetReminder() const;
    virtual Currency GetPendingAmount() const;
    virtual Currency GetOverdueAmount() const;
    // 0 on a payment reminder and outside a reminder.
    virtual Currency GetInterestAmount() const;
    // Whole days from the maturity to the reminder's date; 0 outside a reminder.
    virtual int GetDelay() const;
    virtual bool HasDocumentNumber() const;
    virtual bool IsLinked() const;
    // Nothing for an invoice in another currency that it does not recalculate into the
    // reminder's.
    virtual void FillFromInvoice(const TBasicInvoice& invoice, const TReminder& reminder);
};

class TReminderRecordsList : public TItemsListBase<TReminderRecord, 60, 66>
{
public:
    using TItemsListBase::TItemsListBase;
    virtual Currency GetPaidAmount() const;
    virtual Currency GetPendingAmount() const;
    virtual Currency GetOverdueAmount() const;
    virtual Currency GetInterestAmount() const;
    virtual Currency GetTotalAmount() const;
    virtual TReminder* GetReminder() const;
    virtual bool AllHaveDocumentNumbers() const;
    virtual bool AnyLinked() const;

    std::vector<TReminderRecord*> LiveRecords() const;
};

class TReminderData : public FvClass<TReminderData>
{
public:
    static constexpr std::uint16_t kClassId = 62;
    static constexpr FvPropertyDecl kProperties[] = {
        FvProp::UInt(1252), FvProp::UInt(1253, 1).Since(FvVersion::FV200VAR12, WmVersion::None)};
    static const FvClassDecl& Decl();
    explicit TReminderData(TBasicDataObject* owner = nullptr, int linkColumn = 0, bool bare = false,
                           bool referential = false)
        : FvClass(owner, linkColumn, bare, referential)
    {}
    // Null for bare data.
    TAppointedDate* AppointedDate() const;
    TReminderRecordsList* Records() const;
};

// A payment reminder (document type 14) or a payment demand (15); only demands charge interest.
class TReminder : public FvClass<TReminder, TVindicationDocument>
{
public:
    static constexpr std::uint16_t kClassId = 61;
    static constexpr std::uint32_t kPaymentReminder = 14;
    static constexpr auto kProperties =
        FvJoin(TVindicationDocument::kProperties, {FvProp::UInt(1272)});
    static const FvClassDecl& Decl();
    explicit TReminder(TBasicDataObject* owner = nullptr, int linkColumn = 0, bool bare = false,
                       bool referential = false);

    std::uint32_t GetMissingDataFlags() const override;
    bool HasLinkedRecords() const override;
    // Null for a bare reminder.
    virtual TReminderRecordsList* GetRecords() const;
    virtual TAppointedDate* GetAppointedDate() const;
};

// Missing data of a debt-collection or accounting note: 0x01 no number, 0x08 the issuer's name,
// address or tax id, 0x10 the recipient's name, address or country, 0x80 a line incomplete.
std::uint32_t NoteMissingDataFlags(const TBasicDocument& document, bool linesComplete);
// Days from one date to another (time of day dropped); 0 when not positive or when either value
// is no day of years 1 to 9999.
int DaysLate(TDateTime maturity, TDateTime paid);
// An amount due in a document's currency: nothing when the invoice is in another currency that
// it does not recalculate into; whether it is the recalculated one.
struct InvoiceCurrency
{
    bool Usable = false;
    bool Converted = false;
};
InvoiceCurrency InvoiceCurrencyFor(const TBasicInvoice& invoice, const TBasicDocument& document);
// An amount of an invoice in the invoice's recalculation currency, at its rate (2 decimals).
Currency ConvertedAtInvoiceRate(Currency amount, const TBasicInvoice& invoice);
