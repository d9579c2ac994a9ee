#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class PrintingServices;
class QWidget;
class ShellBookServices;
class SignaturePrompts;
class TCalendarWnd;
class TCostUpdateReceiptWnd;
class TEquipmentRecordItemWnd;
class TZUSWnd;
class TInternalReceiptWnd;
class TPartnerWnd;
class TBookItemTemplatesPickWnd;
class TBookItemTemplateWnd;
class TListMultifilterPickerWnd;
class TXDIListWindow;
class TBookItemWnd;
class TNewVatRegisterWnd;
class TVatRegisterWnd;
class TProportionalTaxSettlementWnd;
class TSpecialVatQualifications_v17Wnd;
class TSpecialVatQualifications_v21Wnd;
class TAnnualBookReportWnd;
class TAnnualReportParamsWnd;
class TBookPropertiesWnd;
class TBookSummaryWnd;
class TSaveCsvBookWnd;
class TSaveHtmlBookWnd;
class TSaveXlsBookWnd;
class TBookWnd;
class TBooksListWnd;
class TObjectBaseWnd;
class TStockTakingTablesListWnd;
class UiServices;

namespace Lgdataspace {
class TBook;
class TBookItem;
class TEwBook;
class TVatRecord;
} // namespace Lgdataspace

// The windows the book windows open but share with the rest of the program; their owner keeps
// them while the book windows live.
struct BookWindowPeers
{
    TCalendarWnd& Calendar;
    TZUSWnd& ZUSWnd;
    TInternalReceiptWnd& InternalReceiptWnd;
    TCostUpdateReceiptWnd& CostUpdateReceiptWnd;
    TEquipmentRecordItemWnd& EquipmentItemWnd;
};

// The program's book windows: the services they share and the book window and properties dialog,
// each made once and reused; the books list is made by whoever opens it (the open-window
// registry) and borrows both.
class BookWindows
{
public:
    BookWindows(UiServices& ui, PrintingServices& printing, SignaturePrompts& signature,
                const BookWindowPeers& peers);
    ~BookWindows();

    ShellBookServices& Services() const { return *FServices; }
    TBookWnd& BookWnd() const { return *FBookWnd; }
    TBookPropertiesWnd& PropertiesWnd() const { return *FPropertiesWnd; }
    TBookItemWnd& BookItemWnd() const { return *FBookItemWnd; }
    TProportionalTaxSettlementWnd& ProportionalWnd() const { return *FProportionalWnd; }
    // The lump-sum record window and the dialog of a new record (true when accepted), which the
    // books lists made from now on open; none, the lists offer no lump-sum records.
    using EwBookProperties = std::function<bool(Lgdataspace::TEwBook&, QWidget*)>;
    void SetEwBookWindows(TObjectBaseWnd* recordWnd, EwBookProperties properties);
    // kind: 1 books, 2 lump-sum records.
    std::unique_ptr<TBooksListWnd> MakeBooksList(int kind, QWidget* parent = nullptr) const;
    TBookItemTemplateWnd& TemplateWnd() const { return *FTemplateWnd; }
    // The templates list through the open-window registry; it borrows the template editor, so
    // it must be closed before these windows go.
    void ShowTemplatesList();
    // The template editor on a new template from entry, modally over parent; stored on OK.
    void SaveAsTemplate(const Lgdataspace::TBookItem& entry, QWidget* parent);
    TNewVatRegisterWnd& NewVatRegisterWnd() const { return *FNewVatRegisterWnd; }
    TVatRegisterWnd& VatRegisterWnd() const { return *FVatRegisterWnd; }
    // "Rejestry VAT...": the dialog over mainWindow, then each register it asks for.
    void ShowVatRegisters(QWidget* mainWindow);
    // The yearly report of book, or of the books chosen in its dialog when book is null: the
    // dialog and the report take turns until the dialog is cancelled.
    void RunAnnualReport(Lgdataspace::TBook* book, QWidget* parent);
    // The yearly income of book, computed now and shown modally over parent.
    void ShowBookSummary(const Lgdataspace::TBook& book, QWidget* parent);
    TAnnualReportParamsWnd& AnnualReportParamsWnd();
    TAnnualBookReportWnd& AnnualReportWnd();
    TBookSummaryWnd& BookSummaryWnd();
    // The calendar and partner window, for the windows of lump-sum records made elsewhere.
    TCalendarWnd& Calendar() const { return FPeers.Calendar; }
    TPartnerWnd& PartnerWnd() const { return *FPartnerWnd; }
    // The markings window of the record's period, modally over parent; the record takes the
    // markings on OK.
    void EditSpecialMarkings(Lgdataspace::TVatRecord& record, QWidget* parent);

private:
    // A new receipt of the type filled in and stored by its window: its id, 0 when cancelled or
    // for a month and year that give no date.
    std::uint32_t CreateReceipt(std::uint32_t documentType, int month, int year);
    std::optional<std::uint32_t> PickReceipt(bool costUpdate);

    UiServices& FUi;
    PrintingServices& FPrinting;
    BookWindowPeers FPeers;
    std::unique_ptr<ShellBookServices> FServices;
    std::unique_ptr<TPartnerWnd> FPartnerWnd;
    std::unique_ptr<TBookWnd> FBookWnd;
    std::unique_ptr<TBookPropertiesWnd> FPropertiesWnd;
    std::unique_ptr<TSpecialVatQualifications_v17Wnd> FSpecialMarkings17Wnd;
    std::unique_ptr<TSpecialVatQualifications_v21Wnd> FSpecialMarkings21Wnd;
    std::unique_ptr<TProportionalTaxSettlementWnd> FProportionalWnd;
    std::unique_ptr<TBookItemWnd> FBookItemWnd;
    std::unique_ptr<TBookItemTemplatesPickWnd> FTemplatesPickWnd;
    std::unique_ptr<TBookItemTemplateWnd> FTemplateWnd;
    std::unique_ptr<TListMultifilterPickerWnd> FValuesPicker;
    TXDIListWindow* FTemplatesList = nullptr;                    // the registry's
    std::unique_ptr<TStockTakingTablesListWnd> FStockTakingsWnd; // made on first use
    std::unique_ptr<TNewVatRegisterWnd> FNewVatRegisterWnd;
    std::unique_ptr<TVatRegisterWnd> FVatRegisterWnd; // reads the dialog: goes first
    TObjectBaseWnd* FEwBookWnd = nullptr;             // not owned
    EwBookProperties FEwBookProperties;
    std::unique_ptr<TAnnualReportParamsWnd> FAnnualReportParamsWnd; // made on first use
    std::unique_ptr<TAnnualBookReportWnd> FAnnualReportWnd;         // made on first use
    std::unique_ptr<TBookSummaryWnd> FBookSummaryWnd;               // made on first use
    SignaturePrompts& FSignature;
    std::unique_ptr<TSaveHtmlBookWnd> FSaveHtmlWnd;
    std::unique_ptr<TSaveXlsBookWnd> FSaveXlsWnd;
    std::unique_ptr<TSaveCsvBookWnd> FSaveCsvWnd;
};
