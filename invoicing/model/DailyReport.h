/*
 * Declares a sales report whose lines sit two levels down: the report owns a data object, and that
 * object owns the list of lines. Lines and list look upwards through their owners for the invoice,
 * while the report reaches down through its data for records, sale date and report type. Bare
 * objects lack these parts, so the accessors that return pointers have to be tested for null.
 */
#pragma once

#include "LineTotals.h"

// A line of a daily sales report, priced like a regular invoice line.
class TDailyRecord : public FvClass<TDailyRecord, TRegInvoiceRecordBase>
{
public:
    static constexpr std::uint16_t kClassId = 40;
    // Column 582 is the one the report data's list links by, and 583 to 585 link the product,
    // quantity and options, so the numbers must match the owned tables.
    static constexpr FvPropertyDecl kProperties[] = {
        FvProp::UInt(582), FvProp::UInt(583), FvProp::UInt(584),
        FvProp::UInt(585).Since(FvVersion::FV400VAR25, WmVersion::WM200VAR25)};
    static const FvClassDecl& Decl();
    explicit TDailyRecord(TBasicDataObject* owner = nullptr, int linkColumn = 0, bool bare = false,
                          bool referential = false);

    // A report has no recipient: its discount type 1 gives no discount.
    double GetDiscount() const override;
    std::uint32_t GetCalculationMode() const override;
    TBasicInvoice* GetInvoice() const override;
};

class TDailyRecordsList : public TRegularInvoiceRecordsListBase
{
public:
    static constexpr std::uint32_t kQueryId = 42;
    explicit TDailyRecordsList(TBasicDataObject* owner = nullptr, int linkColumn = 0,
                               std::uint32_t parentTypeColumn = 0);
    // The narrower return type spares callers a cast; the result is null if the created item is
    // not a TDailyRecord.
    TDailyRecord* CreateItem() override;
    TBasicInvoice* GetInvoice() const override;
};

class TDailyReportData : public FvClass<TDailyReportData>
{
public:
    static constexpr std::uint16_t kClassId = 39;
    static constexpr FvPropertyDecl kProperties[] = {FvProp::DateToday(622), FvProp::UInt(623, 1)};
    static const FvClassDecl& Decl();
    explicit TDailyReportData(TBasicDataObject* owner = nullptr, int linkColumn = 0,
                              bool bare = false, bool referential = false)
        : FvClass(owner, linkColumn, bare, referential)
    {}
    TDateProperty& SaleDate() const { return P<622>(); }
    TUnsignedIntegerProperty& ReportType() const { return P<623>(); }
    // Null for bare data.
    TDailyRecordsList* Records() const;
};

// One day's sales without invoices (document type 10): a seller and no recipient.
class TDailyReport : public FvClass<TDailyReport, LineTotals<TBasicInvoice>>
{
public:
    static constexpr std::uint16_t kClassId = 38;
    // Shares one mask with bit 0x01, which TBasicDocument sets for an empty number, so a new flag
    // needs a bit of its own.
    static constexpr std::uint32_t kSellerMissing = 0x02;
    static constexpr std::uint32_t kIncompleteLines = 0x80;
    static constexpr auto kProperties = FvJoin(TBasicInvoice::kProperties, {FvProp::UInt(602)});
    static const FvClassDecl& Decl();
    explicit TDailyReport(TBasicDataObject* owner = nullptr, int linkColumn = 0, bool bare = false,
                          bool referential = false);

    // Null for a bare report.
    TDailyReportData* ReportData() const;

    // Hides the recipient object that the document header owns for other document classes; code
    // that works through the base class must cope with null here.
    TCustomer* GetRecipient() const override { return nullptr; }
    std::uint32_t GetMissingDataFlags() const override;
    TDateTime GetPaymentDate() const override { return 0; }

    // Null for a bare report.
    virtual TDateProperty* DateOfSale() const;
    virtual TUnsignedIntegerProperty* ReportType() const;
    virtual TDailyRecordsList* GetRecords() const;
    virtual TCustomer* GetSeller() const;
};
