#pragma once

#include <cstdint>
#include <memory>
#include <optional>

class PrintingServices;
class QWidget;
class ShellBookServices;
class SignaturePrompts;
class LedgerDocumentNumbering;
class TCalendarWnd;
class TCostUpdateReceiptWnd;
class THealthContributionWnd;
class THealthPrevPeriodWnd;
class TYearlyHealthContributionWnd;
class TZUSWnd;
class TInternalReceiptWnd;
class TPartnerWnd;
class TBookItemTemplatesPickWnd;
class TBookItemTemplateWnd;
class TListMultifilterPickerWnd;
class TXDIListWindow;
class TBookItemWnd;
class TProportionalTaxSettlementWnd;
class TSpecialVatQualifications_v17Wnd;
class TSpecialVatQualifications_v21Wnd;
class TBookPropertiesWnd;
class TBookWnd;
class TBooksListWnd;
class TStockTakingTablesListWnd;
class UiServices;

namespace Lgdataspace {
class TBookItem;
class TVatRecord;
} // namespace Lgdataspace

// The program's book windows: the services they share and the book window and properties dialog,
// each made once and reused; the books list is made by whoever opens it (the open-window
// registry) and borrows both.
class BookWindows
{
public:
    BookWindows(UiServices& ui, PrintingServices& printing, SignaturePrompts& signature);
    ~BookWindows();

    ShellBookServices& Services() const { return *FServices; }
    TBookWnd& BookWnd() const { return *FBookWnd; }
    TBookPropertiesWnd& PropertiesWnd() const { return *FPropertiesWnd; }
    TBookItemWnd& BookItemWnd() const { return *FBookItemWnd; }
    // kind: 1 books, 2 lump-sum records.
    std::unique_ptr<TBooksListWnd> MakeBooksList(int kind, QWidget* parent = nullptr) const;
    TBookItemTemplateWnd& TemplateWnd() const { return *FTemplateWnd; }
    // The templates list through the open-window registry; it borrows the template editor, so
    // it must be closed before these windows go.
    void ShowTemplatesList();
    // The template editor on a new template from entry, modally over parent; stored on OK.
    void SaveAsTemplate(const Lgdataspace::TBookItem& entry, QWidget* parent);
    // The program's calendar, for the date frames of windows made elsewhere.
    TCalendarWnd& Calendar() const { return *FCalendar; }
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
    std::unique_ptr<ShellBookServices> FServices;
    std::unique_ptr<TCalendarWnd> FCalendar;
    std::unique_ptr<TPartnerWnd> FPartnerWnd;
    std::unique_ptr<LedgerDocumentNumbering> FNumbering;
    std::unique_ptr<TInternalReceiptWnd> FInternalReceiptWnd;
    std::unique_ptr<TCostUpdateReceiptWnd> FCostUpdateReceiptWnd;
    std::unique_ptr<THealthPrevPeriodWnd> FHealthPrevPeriodWnd;
    std::unique_ptr<THealthContributionWnd> FHealthWnd;
    std::unique_ptr<TYearlyHealthContributionWnd> FYearlyHealthWnd;
    std::unique_ptr<TZUSWnd> FZUSWnd;
    std::unique_ptr<TBookWnd> FBookWnd;
    std::unique_ptr<TBookPropertiesWnd> FPropertiesWnd;
    std::unique_ptr<TSpecialVatQualifications_v17Wnd> FSpecialMarkings17Wnd;
    std::unique_ptr<TSpecialVatQualifications_v21Wnd> FSpecialMarkings21Wnd;
    std::unique_ptr<TProportionalTaxSettlementWnd> FProportionalWnd;
    std::unique_ptr<TBookItemWnd> FBookItemWnd;
    std::unique_ptr<TBookItemTemplatesPickWnd> FTemplatesPickWnd;
    std::unique_ptr<TBookItemTemplateWnd> FTemplateWnd;
    std::unique_ptr<TListMultifilterPickerWnd> FValuesPicker;
    TXDIListWindow* FTemplatesList = nullptr; // the registry's
    std::unique_ptr<TStockTakingTablesListWnd> FStockTakingsWnd; // made on first use
};
