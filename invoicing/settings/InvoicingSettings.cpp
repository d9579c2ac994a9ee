/*
 * Holds the settings as one table of keys and moves them between the object and an INI file.
 * Loading walks a list of steps, where a step reads a run of table keys or calls a hook that
 * handles old keys, cross-key rules, lists and document templates. Saving walks a separate list of
 * blocks, chosen by a mask of sub-groups that the public save methods set beforehand. A variant
 * record switches sections, guards and extra keys between two products that share the code. The
 * constructor fills in the defaults first, because loading uses the current values wherever a key
 * is missing.
 */
#include "InvoicingSettings.h"

#include "DataProtection.h"
#include "Exception.h"
#include "FiscalDevicesCore.h"
#include "KsefSecretFields.h"
#include "Stream.h"
#include "StringList.h"

#include <QFile>

#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>
#include <limits>
#include <variant>

using namespace Qt::StringLiterals;

// The maker's addresses and the product sites are configuration values of the build.
#define LG_UTF16(s) LG_UTF16_(s)
// The extra macro level is needed because an argument next to ## is not expanded. LG_UTF16 expands
// a build define to its string literal first, and this one then glues the u prefix onto that
// literal. Called directly with the define's name, it would paste u onto the name instead.
#define LG_UTF16_(s) u##s

namespace Invoicing {

namespace {

using V = FvSettingsValues;
using Member =
    std::variant<std::int32_t V::*, bool V::*, QString V::*, double V::*, std::int64_t V::*>;

// A run of keys that are read together and written together, in one section.
enum class KeyRun
{
    // One INI section may be split over several runs. LANGUAGES, for example, has LangGui,
    // LangDocs and LangEnforce, which are saved with the localization, invoice and document groups
    // respectively. Seller1 and Seller2 share a section too, but are apart so that the bank
    // account hooks can run between them.
    LangGui,
    SellerLocal,
    Location,
    LangDocs,
    LangEnforce,
    GeneralView,
    Fiscal,
    Seller1,
    Seller2,
    SalesA,
    SalesB,
    PdfDir,
    InvoiceBlock,
    GeneralAutoSave,
    Hints,
    GeneralBackup,
    Serials,
    InvoiceList,
    OrderList,
    Reports,
    JpkFa,
    Remittances,
    Receipts,
    Payments,
    Vindication,
    InventoryDocs,
    InventoryHistory,
    Orders,
    Server,
    KsefConfig,
    KsefSession,
    DigitalSignature,
    Pdf,
    Email
};

// How the value is represented in the file. ReadKey and WriteKey branch on the type of the field
// first, and the form then refines the handling of texts and floats alone. Integer and Boolean
// therefore describe the row without steering any code, and Low32 follows from the field being 64
// bits wide.
enum class Form
{
    Integer,
    Boolean,
    Text,
    Escaped,
    Float,     // dates too: the day number
    FloatText, // a float under a text key: what does not parse is 0
    Enciphered,
    Low32 // a 64-bit set of which the file keeps the low 32 bits, read back sign-extended
};

// What is done to a value on reading; writing applies none of these. A rule takes effect just in
// the branch for its field type: Trim and CorrectPath for texts, DocLanguage for 32-bit integers,
// AbsRound4, Replace, ZeroOr and FixedDefault for floats, Range for both kinds of number. Put on a
// field of another type, such a rule is silently ignored.
enum class Rule
{
    None,
    Range,        // outside Min..Max becomes Fallback
    DocLanguage,  // a code that is no document language leaves the value as it was
    Trim,         // blanks around texts are dropped
    AbsRound4,    // the absolute value rounded to four decimals, halves up
    Replace,      // Min or Max becomes Fallback
    ZeroOr,       // anything but 0 and Min becomes 0
    CorrectPath,  // a missing file's path as TDocumentTemplate::CorrectFilePath leaves it
    FixedDefault, // read with Fallback, not the current value, as default
    PresentOnly,  // read, and checked Min..Max → Fallback, only when the key exists
    ByHook        // read by a hook of the load order; written as any other key
};

// The meaning of the three numbers depends on Kind. They are doubles even for integer keys, which
// loses nothing: a double represents every 32-bit integer exactly, so the comparisons in ReadKey
// are exact as well.
struct Check
{
    Rule Kind = Rule::None;
    double Min = 0, Max = 0, Fallback = 0;
};
constexpr Check kNone{};
constexpr Check Range(double min, double max, double fallback)
{
    return {Rule::Range, min, max, fallback};
}
// An upper end that no 32-bit integer can exceed, so a range using it checks the lower end alone.
// For SessionTimeout, 0 becomes 10 and any positive number passes.
constexpr double kBig = std::numeric_limits<std::int32_t>::max();
constexpr Check kTrim{Rule::Trim};
constexpr Check kDocLanguage{Rule::DocLanguage};
constexpr Check kByHook{Rule::ByHook};
// A missing key leaves the country as it is, without a check. A key that is present with, say, 244
// or -1 gives 0.
constexpr Check kCountry{Rule::PresentOnly, 0, 243, 0};

// Implicit constructors let a table row state its initial value as a bare 161, 0.07 or u"Arial".
// The int overload is required: a literal 0 converts equally well to double and to a null pointer,
// so without it the many rows that start at 0 would be ambiguous.
struct Default
{
    double Number = 0;
    const char16_t* Text = nullptr;
    constexpr Default(int number) : Number(number) {}
    constexpr Default(double number) : Number(number) {}
    constexpr Default(const char16_t* text) : Text(text) {}
};

// One row of the table: where the value lives in the file, which field holds it, its form, its
// initial value and its check. Adding a setting takes one row in a run that both the load order
// and the save blocks already contain, plus the field itself. For the runs LangGui and
// SellerLocal, SectionOf replaces Section by the one the variant names.
struct Key
{
    KeyRun Run;
    const char16_t* Section;
    const char16_t* Name;
    Member Field;
    Form Kind;
    Default Initial;
    Check Rule = kNone;
};

using enum KeyRun;
// Short names that keep a table row to one or two lines. The two rarer text forms and Low32 are
// spelled out in the rows that use them.
constexpr auto I = Form::Integer;
constexpr auto B = Form::Boolean;
constexpr auto T = Form::Text;
constexpr auto E = Form::Escaped;
constexpr auto F = Form::Float;

// Every key of the file but the templates and lists, grouped by run; within a run in the order
// of writing.
const Key kKeys[] = {
    {LangGui, u"LANGUAGES", u"GUILanguage", &V::GUILanguage, I, -1, Range(0, 1, 0)},
    {SellerLocal, u"DEFAULT_SELLER", u"StateCode", &V::SellerAddStateStr, I, 2},
    {SellerLocal, u"DEFAULT_SELLER", u"KsefTaxpayerPrefix", &V::SellerAddKsefTaxpayerPrefix, I, 2},
    {Location, u"LOCATION", u"DefaultCountry", &V::DefaultCountry, I, 161, kCountry},
    {Location, u"LOCATION", u"DefaultCountryAutoSearch", &V::DefaultCountryAutoSearch, B, 1},
    {Location, u"LOCATION", u"CountryPrintMode", &V::CountryPrintMode, I, 3, Range(1, 3, 3)},
    {LangDocs, u"LANGUAGES", u"DocsLanguage", &V::DocsLanguage, I, 0, kDocLanguage},
    {LangDocs, u"LANGUAGES", u"DocsLanguage2", &V::DocsLanguage2, I, 0, kDocLanguage},
    {LangDocs, u"LANGUAGES", u"UseDocsLanguage2", &V::UseDocsLanguage2, B, 0},
    {LangEnforce, u"LANGUAGES", u"EnforcePolishHeaders", &V::EnforcePolishHeaders, B, 1},
    {LangEnforce, u"LANGUAGES", u"EnforcePolishHeadersIfNeeded", &V::EnforcePolishHeadersIfNeeded,
     B, 1},
    {GeneralView, u"GENERAL", u"View", &V::View, I, 0, Range(0, 1, 0)},
    {GeneralView, u"GENERAL", u"CustomersListView", &V::CustomersListView, I, 1, Range(1, 2, 1)},
    {Fiscal, u"FISCAL_DEVICES", u"Handler", &V::FiscalHandler, I, 0, Range(0, 2, 0)},
    {Fiscal, u"FISCAL_DEVICES", u"PaymentMode", &V::FiscalPaymentMode, I, 1, Range(0, 6, 0)},

    {Seller1, u"DEFAULT_SELLER", u"Name", &V::SellerName, E, u""},
    {Seller1, u"DEFAULT_SELLER", u"Address", &V::SellerAddress, E, u""},
    {Seller1, u"DEFAULT_SELLER", u"Country", &V::SellerCountry, I, 0, kCountry},
    {Seller1, u"DEFAULT_SELLER", u"CorrespondenceAddress", &V::SellerCorrespondenceAddress, E, u""},
    {Seller1, u"DEFAULT_SELLER", u"CorrespondenceCountry", &V::SellerCorrespondenceCountry, I, 0,
     kCountry},
    {Seller1, u"DEFAULT_SELLER", u"NIP", &V::SellerNIP, T, u""},
    {Seller1, u"DEFAULT_SELLER", u"PESEL", &V::SellerPESEL, T, u""},
    {Seller1, u"DEFAULT_SELLER", u"EORI", &V::SellerEORI, T, u""},
    {Seller1, u"DEFAULT_SELLER", u"KRS", &V::SellerKRS, T, u""},
    {Seller1, u"DEFAULT_SELLER", u"REGON", &V::SellerREGON, T, u""},
    {Seller1, u"DEFAULT_SELLER", u"BDO", &V::SellerBDO, T, u""},
    {Seller1, u"DEFAULT_SELLER", u"TaxpayerStatus", &V::SellerTaxPayerStatus, I, 0, Range(0, 4, 0)},
    {Seller1, u"DEFAULT_SELLER", u"GLN", &V::SellerGLN, T, u""},
    {Seller2, u"DEFAULT_SELLER", u"Phone", &V::SellerPhone, T, u""},
    {Seller2, u"DEFAULT_SELLER", u"Fax", &V::SellerFax, T, u""},
    {Seller2, u"DEFAULT_SELLER", u"Website", &V::SellerWebsite, T, u""},
    {Seller2, u"DEFAULT_SELLER", u"Email", &V::SellerEmail, T, u""},
    {Seller2, u"DEFAULT_SELLER", u"IDNo", &V::SellerIDNo, T, u""},
    {Seller2, u"DEFAULT_SELLER", u"IDIssuer", &V::SellerIDIssuer, T, u""},
    // 1 January 2000 when the key is missing, although a new object holds day 0.
    {Seller2,
     u"DEFAULT_SELLER",
     u"IDDate",
     &V::SellerIDDate,
     F,
     0,
     {Rule::FixedDefault, 0, 0, 36526}},
    {Seller2, u"DEFAULT_SELLER", u"ActualIssuerName1", &V::ActualIssuerName1, T, u""},
    {Seller2, u"DEFAULT_SELLER", u"ActualIssuerAddress1", &V::ActualIssuerAddress1, E, u""},
    {Seller2, u"DEFAULT_SELLER", u"ActualIssuerNIP1", &V::ActualIssuerNIP1, T, u""},
    {Seller2, u"DEFAULT_SELLER", u"ActualIssuerName2", &V::ActualIssuerName2, T, u""},
    {Seller2, u"DEFAULT_SELLER", u"ActualIssuerAddress2", &V::ActualIssuerAddress2, E, u""},
    {Seller2, u"DEFAULT_SELLER", u"ActualIssuerNIP2", &V::ActualIssuerNIP2, T, u""},
    {Seller2, u"DEFAULT_SELLER", u"UseActualIssuers", &V::UseActualIssuers, B, 0},

    {SalesA, u"DEFAULT_INVOICE", u"ContinuousSale", &V::ContinuousSale, B, 0},
    {SalesA, u"DEFAULT_INVOICE", u"PeriodicalSale", &V::PeriodicalSale, B, 0},
    {SalesA, u"DEFAULT_INVOICE", u"SkipUnspecificDateOfSale", &V::SkipUnspecificDateOfSale, B, 0},
    {SalesA, u"DEFAULT_INVOICE", u"RenderKsefAdditionalDescriptions",
     &V::RenderKsefAdditionalDescriptions, B, 0},
    {SalesA, u"DEFAULT_INVOICE", u"KsefNumbersMimicRender", &V::KsefNumbersMimicRender, B, 1},
    {SalesA, u"DEFAULT_INVOICE", u"KsefExchangeRateInclDenominator",
     &V::KsefExchangeRateInclDenominator, B, 0},
    {SalesA, u"DEFAULT_INVOICE", u"Currency", &V::Currency, I, 1, Range(1, 159, 1)},
    {SalesA, u"DEFAULT_INVOICE", u"Teritoriality", &V::Territoriality, I, 0, Range(0, 2, 0)},
    {SalesA, u"DEFAULT_INVOICE", u"PaymentType", &V::PaymentMode, I, 7, Range(0, 11, 0)},
    {SalesA, u"DEFAULT_INVOICE", u"PaymentTimingCount", &V::PaymentTimingCount, I, 1, kByHook},
    {SalesA, u"DEFAULT_INVOICE", u"PaymentTiming", &V::PaymentTiming, I, 0, kByHook},
    {SalesA, u"DEFAULT_INVOICE", u"PaymentTimingAsDate", &V::PaymentTimingAsDate, B, 0},
    {SalesA, u"DEFAULT_INVOICE", u"DelayedOwnership", &V::DelayedOwnership, B, 0},
    {SalesA, u"DEFAULT_INVOICE", u"DiscountType", &V::DiscountType, I, 0, Range(1, 3, 0)},
    {SalesA, u"DEFAULT_INVOICE", u"DiscountValue", &V::DiscountValue, F, 0, {Rule::AbsRound4}},
    {SalesA, u"DEFAULT_INVOICE", u"PriceListId", &V::PriceListId, I, 0},
    {SalesA, u"DEFAULT_INVOICE", u"PriceListRelation", &V::PriceListRelation, I, 0, Range(1, 2, 0)},
    {SalesA, u"DEFAULT_INVOICE", u"CompensateVatRRFund", &V::CompensateVatRRFund, B, 0},
    {SalesB, u"DEFAULT_INVOICE", u"Unit", &V::ProductUnit, E, u"szt."},
    {SalesB, u"DEFAULT_INVOICE", u"TaxRate", &V::TaxRate, F, 23, {Rule::Replace, 22, 22, 23}},
    {SalesB, u"DEFAULT_INVOICE", u"TaxRateRR", &V::TaxRateRR, F, 7, {Rule::Replace, 5, 6, 7}},
    {SalesB,
     u"DEFAULT_INVOICE",
     u"ExportTransactionRate",
     &V::ExportTransactionRate,
     F,
     0,
     {Rule::ZeroOr, -2}},
    {SalesB,
     u"DEFAULT_INVOICE",
     u"EuTransactionRate",
     &V::EuTransactionRate,
     F,
     0,
     {Rule::ZeroOr, -2}},
    {SalesB, u"DEFAULT_INVOICE", u"TaxatedByCustomer", &V::TaxatedByCustomer, B, 0},
    {SalesB, u"DEFAULT_INVOICE", u"Isg", &V::Isg, B, 0},
    {SalesB, u"DEFAULT_INVOICE", u"Oss", &V::Oss, B, 0},
    {SalesB, u"DEFAULT_INVOICE", u"Exempted", &V::Exempted, B, 0},
    {SalesB, u"DEFAULT_INVOICE", u"ReverseCharge", &V::ReverseCharge, B, 0},
    {SalesB, u"DEFAULT_INVOICE", u"ExemptionTitle", &V::ExemptionTitle, I, 1, Range(1, 3, 1)},
    {SalesB, u"DEFAULT_INVOICE", u"ExemptionTitleDescription", &V::ExemptionTitleDescription, T,
     u""},
    {SalesB, u"DEFAULT_INVOICE", u"SplitPayment", &V::SplitPayment, B, 0},
    {SalesB, u"DEFAULT_INVOICE", u"RenderProductGroups", &V::RenderProductGroups, B, 0},
    {SalesB, u"DEFAULT_INVOICE", u"RenderProcedures", &V::RenderProcedures, B, 0},
    {SalesB, u"DEFAULT_INVOICE", u"DefaultProcedures", &V::DefaultProcedures, Form::Low32, 0},
    {SalesB, u"DEFAULT_INVOICE", u"ProductGroupsAutoAppend", &V::ProductGroupsAutoAppend, B, 1},
    {PdfDir, u"GENERAL", u"PDFMultipleSaveDirectory", &V::PDFMultipleSaveDirectory, T, u""},

    {InvoiceBlock, u"DEFAULT_INVOICE", u"DefaultPages", &V::CopyHeaders, I, 0, Range(0, 6, 0)},
    {InvoiceBlock, u"DEFAULT_INVOICE", u"CopyCount", &V::CopyCount, I, 1},
    {InvoiceBlock, u"DEFAULT_INVOICE", u"Place", &V::PlaceOfIssue, T, u""},
    {InvoiceBlock, u"DEFAULT_INVOICE", u"KsefFooter", &V::KsefFooter, E, u""},
    {InvoiceBlock, u"DEFAULT_INVOICE", u"Type", &V::InvoiceType, I, 1, Range(1, 25, 1)},
    {InvoiceBlock, u"DEFAULT_INVOICE", u"DefaultRRInvPrintedBy", &V::RRInvPrintedBy, I, 0,
     Range(0, 1, 0)},
    {InvoiceBlock, u"DEFAULT_INVOICE", u"InvoiceMode", &V::InvoiceMode, I, 3, Range(1, 3, 3)},
    {InvoiceBlock, u"DEFAULT_INVOICE", u"ApproximateVatRRFund", &V::ApproximateVatRRFund, B, 1},
    {InvoiceBlock, u"DEFAULT_INVOICE", u"VatRRFund", &V::VatRRFund, I, 0, Range(0, 9, 0)},
    {InvoiceBlock, u"DEFAULT_INVOICE", u"MarginProcedure", &V::MarginProcedure, I, 0,
     Range(0, 4, 0)},

    {GeneralAutoSave, u"GENERAL", u"CustomersAutoSave", &V::CustomersAutoSave, B, 1},
    {GeneralAutoSave, u"GENERAL", u"ProductsAutoSave", &V::ProductsAutoSave, B, 1},
    {Hints, u"HINTS", u"ShowWelcomeScreen", &V::ShowWelcomeScreen, B, 1},
    {Hints, u"HINTS", u"TRHint", &V::TRHint, B, 1},
    {Hints, u"HINTS", u"LGHint", &V::LGHint, B, 1},
    {Hints, u"HINTS", u"FocusTransmissionHint", &V::FocusTransmissionHint, B, 1},
    {Hints, u"HINTS", u"NIPChangesHint", &V::NipChangesHint, B, 1},
    {Hints, u"HINTS", u"ContextMenusHint", &V::ContextMenusHint, B, 1},
    {Hints, u"HINTS", u"GridNavigationHint", &V::GridNavigationHint, B, 1},
    {Hints, u"HINTS", u"SerialNoTemplatesHint", &V::SerialNoTemplatesHint, B, 1},
    {Hints, u"HINTS", u"AutonumberingHint", &V::AutonumberingHint, B, 1},
    {Hints, u"HINTS", u"SpecimenHint", &V::SpecimenHint, B, 1},
    {Hints, u"HINTS", u"LayoutHint", &V::LayoutHint, B, 1},
    {Hints, u"HINTS", u"BackupHint", &V::BackupHint, B, 1},
    {Hints, u"HINTS", u"OnlineBackupHint", &V::OnlineBackupHint, B, 1},
    {Hints, u"HINTS", u"AutosaveHint", &V::AutosaveHint, B, 1},
    {Hints, u"HINTS", u"InternationalHint", &V::InternationalHint, B, 1},
    {Hints, u"HINTS", u"DocTranslHint", &V::DocTranslHint, B, 1},
    {Hints, u"HINTS", u"GUIHint", &V::GUIHint, B, 1},
    {Hints, u"HINTS", u"PDFHint", &V::PdfHint, B, 1},
    {Hints, u"HINTS", u"PaymentsHint", &V::PaymentsHint, B, 1},
    {Hints, u"HINTS", u"CyclicInvoicesHint", &V::CyclicInvoicesHint, B, 1},
    {Hints, u"HINTS", u"FiscalReceiptsNote", &V::FiscalReceiptsNote, B, 1},
    {Hints, u"HINTS", u"SettingsHint", &V::SettingsHint, B, 1},
    {GeneralBackup, u"GENERAL", u"DoAutobackup", &V::DoAutobackup, B, 1},
    {GeneralBackup, u"GENERAL", u"CompressAutobackup", &V::CompressAutobackup, B, 0},
    {GeneralBackup, u"GENERAL", u"ExchangeRatesAutoUpdate", &V::ExchangeRatesAutoUpdate, B, 0},
    {Serials, u"SERIALS", u"SerialNoMode", &V::SeqNoMode, I, 0, Range(0, 2, 0)},

    {InvoiceList, u"INVOICE_LIST", u"TaxationPeriod", &V::TaxationPeriod, I, 1, Range(1, 2, 1)},
    {InvoiceList, u"INVOICE_LIST", u"ShowPaymentTerms", &V::ShowPaymentTerms, B, 0},
    {InvoiceList, u"INVOICE_LIST", u"ShowOrderTerms", &V::ShowOrderTerms, B, 0},
    {InvoiceList, u"INVOICE_LIST", u"ShowAccountingInformation", &V::ShowAccountingInformation, B,
     0},
    {InvoiceList, u"INVOICE_LIST", u"PaymentOverdue", &V::PaymentOverdue, I, 1},
    {InvoiceList, u"INVOICE_LIST", u"HilightOverduePayments", &V::HilightOverduePayments, B, 0},
    {OrderList, u"ORDER_LIST", u"CompletionOverdue", &V::CompletionOverdue, I, 3},
    {OrderList, u"ORDER_LIST", u"HilightOverdueCompletions", &V::HilightOverdueCompletions, B, 0},
    {Reports, u"REPORTS", u"ReportFontName", &V::ReportFontName, T, u"Arial"},
    {Reports, u"REPORTS", u"ReportFontSize", &V::ReportFontSize, I, 9},
    {Reports, u"REPORTS", u"ReportMarginLeft", &V::ReportMarginLeft, I, 20},
    {Reports, u"REPORTS", u"ReportMarginTop", &V::ReportMarginTop, I, 20},
    {Reports, u"REPORTS", u"ReportMarginRight", &V::ReportMarginRight, I, 20},
    {Reports, u"REPORTS", u"ReportMarginBottom", &V::ReportMarginBottom, I, 20},
    {Reports, u"REPORTS", u"SalesReportFontName", &V::SalesReportFontName, T, u"Arial"},
    {Reports, u"REPORTS", u"SalesReportFontSize", &V::SalesReportFontSize, I, 8},
    {Reports, u"REPORTS", u"SalesReportMarginLeft", &V::SalesReportMarginLeft, I, 10},
    {Reports, u"REPORTS", u"SalesReportMarginTop", &V::SalesReportMarginTop, I, 10},
    {Reports, u"REPORTS", u"SalesReportMarginRight", &V::SalesReportMarginRight, I, 10},
    {Reports, u"REPORTS", u"SalesReportMarginBottom", &V::SalesReportMarginBottom, I, 10},
    {Reports, u"REPORTS", u"StockTakingFontName", &V::StockTakingFontName, T, u"Arial"},
    {Reports, u"REPORTS", u"StockTakingFontSize", &V::StockTakingFontSize, I, 8},
    {Reports, u"REPORTS", u"StockTakingMarginLeft", &V::StockTakingMarginLeft, I, 10},
    {Reports, u"REPORTS", u"StockTakingMarginTop", &V::StockTakingMarginTop, I, 10},
    {Reports, u"REPORTS", u"StockTakingMarginRight", &V::StockTakingMarginRight, I, 10},
    {Reports, u"REPORTS", u"StockTakingMarginBottom", &V::StockTakingMarginBottom, I, 10},
    {JpkFa, u"JPK_FA", u"JpkFaTaxOffice", &V::JpkFaTaxOffice, T, u""},
    {JpkFa, u"JPK_FA", u"JpkFaFullName", &V::JpkFaFullName, T, u""},
    {JpkFa, u"JPK_FA", u"JpkFaNIP", &V::JpkFaNIP, T, u""},
    {JpkFa, u"JPK_FA", u"JpkFaREGON", &V::JpkFaREGON, T, u""},
    {JpkFa, u"JPK_FA", u"JpkFaVoivodship", &V::JpkFaVoivodship, T, u""},
    {JpkFa, u"JPK_FA", u"JpkFaCounty", &V::JpkFaCounty, T, u""},
    {JpkFa, u"JPK_FA", u"JpkFaCommune", &V::JpkFaCommune, T, u""},
    {JpkFa, u"JPK_FA", u"JpkFaStreet", &V::JpkFaStreet, T, u""},
    {JpkFa, u"JPK_FA", u"JpkFaHouse", &V::JpkFaHouse, T, u""},
    {JpkFa, u"JPK_FA", u"JpkFaFlat", &V::JpkFaFlat, T, u""},
    {JpkFa, u"JPK_FA", u"JpkFaCity", &V::JpkFaCity, T, u""},
    {JpkFa, u"JPK_FA", u"JpkFaZip", &V::JpkFaZip, T, u""},
    {JpkFa, u"JPK_FA", u"JpkFaPost", &V::JpkFaPost, T, u""},

    {Payments, u"PAYMENTS", u"StorePaymentInformation", &V::StorePaymentInformation, B, 1},
    {Payments, u"PAYMENTS", u"PaymentsOnInvoice", &V::PaymentsOnInvoice, B, 0},
    {Payments, u"PAYMENTS", u"CashAutoPaid", &V::CashAutoPaid, B, 0},
    {Payments, u"PAYMENTS", u"TransferAutoPaid", &V::AccountAutoPaid, B, 0},
    {Payments, u"PAYMENTS", u"PaidInCashAutoPaid", &V::PaidInCashAutoPaid, B, 1},
    {Payments, u"PAYMENTS", u"PaidByTransferAutoPaid", &V::AccountSettledAutoPaid, B, 1},
    {Payments, u"PAYMENTS", u"CompensationAutoPaid", &V::CompensationAutoPaid, B, 1},
    {Payments, u"PAYMENTS", u"CashOnDeliveryAutoPaid", &V::CashOnDeliveryAutoPaid, B, 0},
    {Payments, u"PAYMENTS", u"CardAutoPaid", &V::CardAutoPaid, B, 1},
    {Payments, u"PAYMENTS", u"CheckqueAutoPaid", &V::CheckqueAutoPaid, B, 1},
    {Payments, u"PAYMENTS", u"CreditAutoPaid", &V::CreditAutoPaid, B, 1},
    {Payments, u"PAYMENTS", u"VoucherAutoPaid", &V::VoucherAutoPaid, B, 1},
    {Payments, u"PAYMENTS", u"OnlineAutoPaid", &V::OnlineAutoPaid, B, 1},
    {Payments, u"PAYMENTS", u"MobileAutoPaid", &V::MobileAutoPaid, B, 1},
    {Payments, u"PAYMENTS", u"SkipAutoPaid", &V::SkipAutoPaid, B, 1},
    {Remittances, u"SPECIALS", u"RemittanceType", &V::RemittanceType, I, 0, Range(0, 1, 0)},
    {Remittances, u"SPECIALS", u"RemittancePurpose", &V::RemittancePurpose, I, 0, Range(0, 1, 0)},
    {Remittances, u"SPECIALS", u"RemittancePaymentMode", &V::RemittancePaymentMode, I, 1,
     Range(0, 1, 1)},
    {Remittances, u"SPECIALS", u"RemittancePrintWithParent", &V::RemittancePrintWithParent, B, 0},
    {Remittances, u"SPECIALS", u"RemittanceAutoCreate", &V::RemittanceAutoCreate, B, 0},
    {Remittances, u"SPECIALS", u"RemittanceAutoCreateOption", &V::RemittanceAutoCreateOption, I, 2,
     Range(1, 4, 3)},
    {Remittances, u"SPECIALS", u"RemittancePrintOnForm", &V::RemittancePrintOnForm, B, 0},
    {Remittances, u"SPECIALS", u"RemittanceTop", &V::RemittanceTop, I, 2},
    {Remittances, u"SPECIALS", u"RemittanceLeft", &V::RemittanceLeft, I, 7},
    {Remittances, u"SPECIALS", u"RemittanceCopyCount", &V::RemittanceCopyCount, I, 2},
    {Receipts, u"SPECIALS", u"PaymentReceiptAutoCreate", &V::PaymentReceiptAutoCreate, B, 0},
    {Receipts, u"SPECIALS", u"PaymentReceiptAutoCreateOption", &V::PaymentReceiptAutoCreateOption,
     I, 1, Range(1, 2, 1)},
    {Receipts, u"SPECIALS", u"PaymentReceiptPrintWithParent", &V::PaymentReceiptPrintWithParent, B,
     0},
    {Vindication, u"VINDICATION", u"ReminderAppointedDateCounter", &V::ReminderAppointedDateCounter,
     I, 7, Range(0, kBig, 7)},
    {Vindication, u"VINDICATION", u"ReminderAppointedDateTiming", &V::ReminderAppointedDateTiming,
     I, 1, Range(0, 3, 1)},
    {Vindication, u"VINDICATION", u"ReminderRequestedPaymentDateMode",
     &V::ReminderRequestedPaymentDateMode, I, 1, Range(1, 2, 1)},
    {Vindication, u"VINDICATION", u"InterestNotePaymentMode", &V::InterestNotePaymentMode, I, 1,
     Range(0, 11, 1)},
    {Vindication, u"VINDICATION", u"InterestNotePaymentCounter", &V::InterestNotePaymentCounter, I,
     7, Range(0, kBig, 7)},
    {Vindication, u"VINDICATION", u"InterestNotePaymentTiming", &V::InterestNotePaymentTiming, I, 1,
     Range(0, 3, 1)},
    {Vindication, u"VINDICATION", u"VindicationPlaceOfIssue", &V::VindicationPlaceOfIssue, T, u""},
    {Vindication, u"VINDICATION", u"ReminderHideSerialNo", &V::ReminderHideSerialNo, B, 1},
    {Vindication, u"VINDICATION", u"VindicationSingleInterestRate",
     &V::VindicationSingleInterestRate, F, 0.07,
     Range(0, std::numeric_limits<double>::infinity(), 0.13)},
    {Vindication, u"VINDICATION", u"VindicationInterestMode", &V::VindicationInterestMode, I, 3,
     Range(1, 3, 1)},
    {InventoryDocs, u"INVENTORY", u"GDNHeader", &V::GDNHeader, I, 3, Range(1, 3, 3)},
    {InventoryDocs, u"INVENTORY", u"GRNHeader", &V::GRNHeader, I, 1, Range(1, 3, 2)},
    {InventoryDocs, u"INVENTORY", u"GRNIncludePurchasePrices", &V::GRNIncludePurchasePrices, B, 1},
    {InventoryHistory, u"INVENTORY", u"InventoryHistoryMode", &V::InventoryHistoryMode, I, 2,
     Range(1, 2, 2)},
    {InventoryHistory, u"INVENTORY", u"InventoryHistoryItemLimit", &V::InventoryHistoryItemLimit, I,
     500, Range(0, 2500, 500)},
    {Orders, u"ORDERS", u"OrderType", &V::OrderType, I, 1},
    {Orders, u"ORDERS", u"OrderStatus", &V::OrderStatus, I, 8},
    {Orders, u"ORDERS", u"OrderDocsLanguage", &V::OrderDocsLanguage, I, 0, kDocLanguage},
    {Orders, u"ORDERS", u"OrderDocsLanguage2", &V::OrderDocsLanguage2, I, 0, kDocLanguage},
    {Orders, u"ORDERS", u"UseOrderDocsLanguage2", &V::UseOrderDocsLanguage2, B, 0},
    {Orders, u"ORDERS", u"OrderCompletionDate", &V::OrderCompletionDate, I, 0},
    {Orders, u"ORDERS", u"OrderItemStatus", &V::OrderItemStatus, I, 1},
    {Orders, u"ORDERS", u"OrderItemDispatchedStatus", &V::OrderItemDispatchedStatus, I, 16},
    {Orders, u"ORDERS", u"OrderItemReturnedStatus", &V::OrderItemReturnedStatus, I, 64},
    {Orders, u"ORDERS", u"OrderStocksAvailability", &V::OrderStocksAvailability, I, 2},
    {Orders, u"ORDERS", u"OrderStocksAvailabilityOrdered", &V::OrderStocksAvailabilityOrdered, I,
     1},
    {Orders, u"ORDERS", u"OrderStocksAvailabilitySupplies", &V::OrderStocksAvailabilitySupplies, I,
     2},
    {Server, u"SERVER", u"SessionTimeout", &V::SessionTimeout, I, 10, Range(1, kBig, 10)},

    {KsefConfig, u"KSEF", u"KsefConfigure", &V::KsefConfigure, B, 0},
    {KsefConfig, u"KSEF", u"KsefStoreSession", &V::KsefStoreSession, B, 1},
    {KsefConfig, u"KSEF", u"KsefMode", &V::KsefMode, I, 2, Range(2, 3, 2)},
    {KsefConfig, u"KSEF", u"KsefCredentialType", &V::KsefCredentialType, I, 1, Range(1, 2, 1)},
    {KsefConfig, u"KSEF", u"KsefCredentialToken", &V::KsefCredentialToken, T, u"", kTrim},
    {KsefConfig, u"KSEF", u"KsefAccessCerFilePath", &V::KsefAccessCerFilePath, T, u"", kTrim},
    {KsefConfig, u"KSEF", u"KsefAccessKeyFilePath", &V::KsefAccessKeyFilePath, T, u"", kTrim},
    {KsefConfig, u"KSEF", u"KsefOfflineCerFilePath", &V::KsefOfflineCerFilePath, T, u"", kTrim},
    {KsefConfig, u"KSEF", u"KsefOfflineKeyFilePath", &V::KsefOfflineKeyFilePath, T, u"", kTrim},
    {KsefConfig, u"KSEF", u"KsefDemoCredentialType", &V::KsefDemoCredentialType, I, 1,
     Range(1, 2, 1)},
    {KsefConfig, u"KSEF", u"KsefDemoCredentialToken", &V::KsefDemoCredentialToken, T, u"", kTrim},
    {KsefConfig, u"KSEF", u"KsefDemoAccessCerFilePath", &V::KsefDemoAccessCerFilePath, T, u"",
     kTrim},
    {KsefConfig, u"KSEF", u"KsefDemoAccessKeyFilePath", &V::KsefDemoAccessKeyFilePath, T, u"",
     kTrim},
    {KsefConfig, u"KSEF", u"KsefDemoOfflineCerFilePath", &V::KsefDemoOfflineCerFilePath, T, u"",
     kTrim},
    {KsefConfig, u"KSEF", u"KsefDemoOfflineKeyFilePath", &V::KsefDemoOfflineKeyFilePath, T, u"",
     kTrim},
    {KsefSession, u"KSEF", u"KsefStoredAccessToken", &V::KsefStoredAccessToken, T, u"", kTrim},
    {KsefSession, u"KSEF", u"KsefStoredAccessTokenValidity", &V::KsefStoredAccessTokenValidity,
     Form::FloatText, 0},
    {KsefSession, u"KSEF", u"KsefStoredRefreshToken", &V::KsefStoredRefreshToken, T, u"", kTrim},
    {KsefSession, u"KSEF", u"KsefStoredRefreshTokenValidity", &V::KsefStoredRefreshTokenValidity,
     Form::FloatText, 0},
    {KsefSession, u"KSEF", u"KsefStoredMode", &V::KsefStoredMode, I, 2, Range(2, 3, 2)},
    {KsefSession, u"KSEF", u"KsefStoredContextType", &V::KsefStoredContextType, I, 1,
     Range(1, 3, 1)},
    {KsefSession, u"KSEF", u"KsefStoredContextId", &V::KsefStoredContextId, T, u"", kTrim},
    {KsefSession, u"KSEF", u"KsefInvoiceFontName", &V::KsefInvoiceFontName, T, u"Arial", kTrim},
    {KsefSession, u"KSEF", u"KsefInvoiceFontSize", &V::KsefInvoiceFontSize, I, 8},
    {KsefSession, u"KSEF", u"KsefInvoiceMarginTop", &V::KsefInvoiceMarginTop, I, 15},
    {KsefSession, u"KSEF", u"KsefInvoiceMarginBottom", &V::KsefInvoiceMarginBottom, I, 15},
    {KsefSession, u"KSEF", u"KsefInvoiceMarginLeft", &V::KsefInvoiceMarginLeft, I, 15},
    {KsefSession, u"KSEF", u"KsefInvoiceMarginRight", &V::KsefInvoiceMarginRight, I, 15},

    {DigitalSignature,
     u"DIGITAL_SIGNATURE",
     u"CertificateFile",
     &V::CertificateFile,
     T,
     u"",
     {Rule::CorrectPath}},
    {DigitalSignature, u"DIGITAL_SIGNATURE", u"CertificateContent", &V::CertificateContent, T, u""},
    {DigitalSignature, u"DIGITAL_SIGNATURE", u"SignatureReason", &V::SignatureReason, T, u""},
    {DigitalSignature, u"DIGITAL_SIGNATURE", u"SignatureLocation", &V::SignatureLocation, T, u""},
    {DigitalSignature, u"DIGITAL_SIGNATURE", u"SignatureContact", &V::SignatureContact, T, u""},
    {Pdf, u"PDF", u"AutoOpenPDF", &V::AutoOpenPDF, B, 1},

    {Email, u"EMAIL", u"ConfigureSMTP", &V::ConfigureSMTP, B, 0},
    {Email, u"EMAIL", u"Login", &V::EmailLogin, T, u""},
    {Email, u"EMAIL", u"Password", &V::EmailPassword, Form::Enciphered, u""},
    {Email, u"EMAIL", u"From", &V::EmailFrom, T, u""},
    {Email, u"EMAIL", u"ReplyTo", &V::EmailReplyTo, T, u""},
    {Email, u"EMAIL", u"DescriptiveName", &V::EmailDescriptiveName, T, u""},
    {Email, u"EMAIL", u"Host", &V::EmailHost, T, u""},
    {Email, u"EMAIL", u"Port", &V::EmailPort, I, 25, Range(1, kBig, 25)},
    {Email, u"EMAIL", u"UseSSL", &V::EmailUseSSL, B, 0},
    {Email, u"EMAIL", u"ReturnReceipt", &V::EmailReturnReceipt, B, 0},
    {Email, u"EMAIL", u"Priority", &V::EmailPriority, I, 2, Range(1, 3, 2)},
    {Email, u"EMAIL", u"SecurityOption", &V::EmailSecurityOption, I, 4, Range(1, 4, 4)},
    {Email, u"EMAIL", u"DefaultFontFace", &V::EmailDefaultFontFace, T, u"Arial"},
    {Email, u"EMAIL", u"DefaultFontSize", &V::EmailDefaultFontSize, I, 10, Range(0, 72, 8)},
};

// The codes have gaps, so a minimum and maximum cannot express the check. 4 lies between the
// smallest and the largest code and is still refused.
constexpr int kDocLanguageCodes[] = {0, 1, 2, 5, 31, 32, 33};

bool IsDocLanguage(std::int64_t code)
{
    return std::find(std::begin(kDocLanguageCodes), std::end(kDocLanguageCodes), code) !=
           std::end(kDocLanguageCodes);
}

// The first numbering of a document type. The suffix and a padding of 0 are the same for every row
// and are supplied by the constructor.
struct DefaultNumbering
{
    std::uint32_t DocumentType;
    const char16_t* Prefix;
};
// Row order is the order in which the templates are added and, unless the list rearranges them,
// the order SaveNumbering walks. The file's key names come from the type number and not from the
// position, so rows can be moved without breaking existing files. Types 1 and 2 share one prefix.
constexpr DefaultNumbering kNumbering[] = {
    {1, u"FV/"},   {2, u"FV/"},  {3, u"FR/"},   {9, u"M/"},    {7, u"R/"},
    {5, u"FK/"},   {4, u"NK/"},  {6, u"PF/"},   {8, u"FW/"},   {10, u"DZS/"},
    {11, u"KP/"},  {12, u"KW/"}, {14, u"UP/"},  {15, u"WEZ/"}, {16, u"NO/"},
    {17, u"NKS/"}, {18, u"WZ/"}, {19, u"WZK/"}, {20, u"PZ/"},  {21, u"PZK/"}};
// Added by the constructor when the variant asks for warehouse numbering.
constexpr DefaultNumbering kWarehouseNumbering[] = {{23, u"Z/"}, {24, u"D/"}, {25, u"IN/"}};
constexpr const char16_t* kNumberingSuffix = u"/#MM#/#RRRR#";
// The upper bound of the loop in LoadNumbering. It has to cover the highest type in both tables
// above, at present 25. SaveNumbering walks the templates instead of this range, so a type above
// the bound would be written to the file but not read back.
constexpr std::uint32_t kLastDocumentType = 25;

QString Name(const char16_t* literal)
{
    return SettingsName(literal);
}

// Adding a half and taking the floor sends halves upwards: 2.71828 becomes 27182.8, then 27183.3,
// then 27183, and gives 2.7183. The caller passes an absolute value; for a negative number a half
// would move towards zero.
double RoundHalfUp4(double value)
{
    return std::floor(value * 10000.0 + 0.5) / 10000.0;
}

} // namespace

// ---- variants

namespace {

// Turns the comma-separated build value into the form that AdFooterRule requires. A value of "A,
// B,,C" gives a, b and c: the empty part is dropped, blanks are trimmed and case is folded.
QStringList MakerDomains()
{
    QStringList domains;
    for (const QString& d : QStringLiteral(LG_MAKER_DOMAINS).split(u',', Qt::SkipEmptyParts))
        domains << d.trimmed().toLower();
    return domains;
}

} // namespace

// Here missing sections do not stop a step: a key that is not found leaves the value the object
// already has. This variant also writes the rows marked ProgramKeys.
const SettingsVariant& InvoicingSettingsVariant()
{
    // A local static is built on the first call and lives until the program ends, so the returned
    // reference can be kept.
    static const SettingsVariant variant{.ProductName = u"Billwise",
                                         .ProductWebsite = LG_UTF16(LG_BILLWISE_WEBSITE),
                                         .LanguageSection = u"LANGUAGES",
                                         .SellerLocalSection = u"DEFAULT_SELLER",
                                         .ReadsPresentSectionsOnly = false,
                                         .LegacyAccountsNeedFirstKey = false,
                                         .CorrectsCertificatePath = true,
                                         .WritesProgramKeys = true,
                                         .WarehouseNumbering = false};
    return variant;
}

// Language and seller locale share the section LOCALIZATION here, unlike in the other variant. The
// keys marked ProgramKeys are still read by this variant but not written, so saving leaves
// whatever the file holds for them untouched. The guards in the load order have an effect for this
// variant alone.
const SettingsVariant& StockvaultSettingsVariant()
{
    static const SettingsVariant variant{.ProductName = u"Varsona Stockroom",
                                         .ProductWebsite = LG_UTF16(LG_STOCKROOM_WEBSITE),
                                         .LanguageSection = u"LOCALIZATION",
                                         .SellerLocalSection = u"LOCALIZATION",
                                         .ReadsPresentSectionsOnly = true,
                                         .LegacyAccountsNeedFirstKey = true,
                                         .CorrectsCertificatePath = false,
                                         .WritesProgramKeys = false,
                                         .WarehouseNumbering = true};
    return variant;
}

// ---- the engine: key table walking, load order, save blocks, hooks

struct TMySettings::Engine
{
    using Hook = void (*)(TMySettings&, TCustomIniFile&);

    // One step of reading or one item of a save block: a run of keys, or a hook.
    struct Step
    {
        // Used when Do is null. DoLoad and DoSave ignore it for a hook, where it just tells which
        // run the hook belongs beside; calling a hook does not read or write that run.
        KeyRun Run;
        // Null means that the keys of Run are read or written from the table. A hook replaces that
        // walk, so a block needing both has two entries, such as Fiscal with and without
        // SaveFiscalHandlers.
        Hook Do = nullptr;
        // The variant that reads present sections only skips the step without this section.
        const char16_t* Guard = nullptr;
        bool ProgramKeys = false; // written only by the variant that writes the program's keys
    };
    // A part of the file that is saved as a whole or left out as a whole. Group is compared with
    // the mask of requested sub-groups unless Always is set. Its items are carried out in order.
    struct Block
    {
        bool Always;
        TSettingsSubGroup Group;
        std::vector<Step> Items;
    };

    static const std::vector<Step>& LoadOrder();
    static const std::vector<Block>& SaveBlocks();

    static QString SectionOf(const TMySettings& s, const Key& key);
    static void ReadKey(TMySettings& s, const TCustomIniFile& ini, const Key& key);
    static void WriteKey(const TMySettings& s, TCustomIniFile& ini, const Key& key);
    static void ReadRun(TMySettings& s, const TCustomIniFile& ini, KeyRun run);
    static void WriteRun(const TMySettings& s, TCustomIniFile& ini, KeyRun run);
    // Puts the initial value of every table row into its field. It touches no lists or templates;
    // the constructor builds those afterwards.
    static void SetDefaults(TMySettings& s);

    // Cross-key rules and old keys of loading.
    static void PaymentTerm(TMySettings& s, TCustomIniFile& ini);
    static void SaleDate(TMySettings& s, TCustomIniFile& ini);
    static void Taxation(TMySettings& s, TCustomIniFile& ini);
    static void Exemption(TMySettings& s, TCustomIniFile& ini);
    static void RemittancePurpose(TMySettings& s, TCustomIniFile& ini);
    static void OldRemarks(TMySettings& s, TCustomIniFile& ini);
    static void OldAccounts(TMySettings& s, TCustomIniFile& ini);
    static void LoadBankAccounts(TMySettings& s, TCustomIniFile& ini);
    static void ConvertOldAccounts(TMySettings& s, TCustomIniFile& ini);
    static void LoadNumbering(TMySettings& s, TCustomIniFile& ini);
    static void LoadInvoiceTemplateHook(TMySettings& s, TCustomIniFile& ini);
    static void LoadMessageTemplates(TMySettings& s, TCustomIniFile& ini);
    static void LoadOtherTemplates(TMySettings& s, TCustomIniFile& ini);
    static void LoadFiscalHandlers(TMySettings& s, TCustomIniFile& ini);
    static void LoadLists(TMySettings& s, TCustomIniFile& ini);
    // Parts of saving.
    static void SaveFiscalHandlers(TMySettings& s, TCustomIniFile& ini);
    static void SaveBankAccounts(TMySettings& s, TCustomIniFile& ini);
    static void SaveSellerLists(TMySettings& s, TCustomIniFile& ini);
    static void SaveNumbering(TMySettings& s, TCustomIniFile& ini);
    static void SaveKsefDescriptions(TMySettings& s, TCustomIniFile& ini);
    static void SaveTemplates(TMySettings& s, TCustomIniFile& ini);
    static void SaveDefaultRemarks(TMySettings& s, TCustomIniFile& ini);
    static void SaveMessageTemplates(TMySettings& s, TCustomIniFile& ini);

    // The seven templates kept in sections of their own, in file order.
    struct OtherTemplate
    {
        // An entry borrows from the settings object: Template is a reference to one of its
        // templates and SetDefaults captures the object by reference. Entries are made for one
        // walk and must not outlive that object.
        const char16_t* Section;
        TDocumentTemplate& Template;
        std::function<void()> SetDefaults;
    };
    static std::vector<OtherTemplate> OtherTemplates(TMySettings& s);
};

// The order matters wherever a hook uses values read earlier. SaleDate follows SalesA, Taxation
// and Exemption follow SalesB, RemittancePurpose follows Remittances, and LoadFiscalHandlers
// follows Fiscal, whose handler code it turns into an active handler. OldAccounts,
// LoadBankAccounts and ConvertOldAccounts must stay in this sequence, since the conversion takes
// place just when the new section brought no accounts.
const std::vector<TMySettings::Engine::Step>& TMySettings::Engine::LoadOrder()
{
    using E = Engine;
    static const std::vector<Step> order{
        {LangGui},
        {SellerLocal},
        {LangDocs},
        {LangEnforce},
        {Location},
        {GeneralView},
        {Fiscal},
        {Seller1},
        {Seller1, &E::OldAccounts},
        {Seller1, &E::LoadBankAccounts, u"BANKACCOUNTS"},
        {Seller1, &E::ConvertOldAccounts},
        {Seller2},
        {SalesA},
        {InvoiceBlock},
        {SalesA, &E::PaymentTerm},
        {SalesA, &E::SaleDate},
        {SalesA, &E::OldRemarks},
        {GeneralAutoSave},
        {Hints},
        {SalesB},
        {SalesB, &E::Taxation},
        {SalesB, &E::Exemption},
        {GeneralBackup},
        {PdfDir},
        {Serials},
        {Serials, &E::LoadNumbering},
        {InvoiceList},
        {OrderList},
        {Remittances},
        {Remittances, &E::RemittancePurpose},
        {Receipts},
        {Reports},
        {JpkFa},
        {Payments},
        {Vindication},
        {InventoryDocs},
        {InventoryHistory},
        {Orders},
        {Server},
        {KsefConfig},
        {KsefSession},
        {InvoiceBlock, &E::LoadInvoiceTemplateHook, u"INVOICE_MATRIX"},
        {DigitalSignature},
        {Pdf},
        {Email, nullptr, u"EMAIL"},
        {Email, &E::LoadMessageTemplates, u"EMAIL"},
        {Email, &E::LoadOtherTemplates},
        {Fiscal, &E::LoadFiscalHandlers, u"FISCAL_DEVICES"},
        {Seller2, &E::LoadLists},
    };
    return order;
}

// Each run stands in exactly one block, so a full save writes every table row once, apart from the
// program keys that a variant may leave out. A new run has to be added both here and to the load
// order, or its keys would be read but not saved, or the reverse.
const std::vector<TMySettings::Engine::Block>& TMySettings::Engine::SaveBlocks()
{
    using E = Engine;
    // Within ssgFiscal the hook comes before the run on purpose: SaveFiscalHandlers updates
    // FiscalHandler from the active device, and the run then writes that number. In the opposite
    // order the file would receive the old code.
    static const std::vector<Block> blocks{
        {false, ssgUserInterface, {{GeneralView}, {InvoiceList}, {OrderList}, {Reports}, {JpkFa}}},
        {false, ssgLocalization, {{LangGui}, {SellerLocal}, {Location}}},
        {false, ssgFiscal, {{Fiscal, &E::SaveFiscalHandlers}, {Fiscal}}},
        {false,
         ssgSeller,
         {{Seller1}, {Seller1, &E::SaveBankAccounts}, {Seller2}, {Seller2, &E::SaveSellerLists}}},
        {false, ssgSales, {{SalesA}, {SalesB}, {PdfDir}}},
        // The group of a block marked always plays no part.
        {true, ssgServer, {{GeneralAutoSave, nullptr, nullptr, true}}},
        {false, ssgHints, {{Hints}}},
        {false,
         ssgInvoices,
         {{LangDocs}, {InvoiceBlock}, {KsefSession}, {KsefSession, &E::SaveKsefDescriptions}}},
        {true,
         ssgServer,
         {{GeneralBackup, nullptr, nullptr, true}, {KsefConfig, nullptr, nullptr, true}}},
        {false, ssgServer, {{Serials}, {Serials, &E::SaveNumbering}, {InventoryHistory}, {Server}}},
        {false, ssgRemittances, {{Remittances}}},
        {false, ssgPaymentReceipts, {{Receipts}}},
        {false, ssgPayments, {{Payments}}},
        {false, ssgVindication, {{Vindication}}},
        {false, ssgInventory, {{InventoryDocs}}},
        {false, ssgOrders, {{Orders}}},
        {false,
         ssgDocuments,
         {{LangEnforce, &E::SaveTemplates}, {LangEnforce}, {LangEnforce, &E::SaveDefaultRemarks}}},
        {false, ssgPdf, {{DigitalSignature}, {Pdf}}},
        {false, ssgEmail, {{Email}, {Email, &E::SaveMessageTemplates}}},
    };
    return blocks;
}

// Reading and writing both take the section from here, which keeps them in agreement for the two
// runs whose section depends on the variant. GUILanguage, for example, goes to LANGUAGES or to
// LOCALIZATION.
QString TMySettings::Engine::SectionOf(const TMySettings& s, const Key& key)
{
    if (key.Run == LangGui)
        return Name(s.FVariant.LanguageSection);
    if (key.Run == SellerLocal)
        return Name(s.FVariant.SellerLocalSection);
    return Name(key.Section);
}

// Reads one row into its field. The field's present value is passed as the default, so a missing
// key normally changes nothing; PresentOnly, FixedDefault and ByHook depart from this. The check
// is applied to the result wherever it came from, so a default that breaks a Range rule is
// corrected too.
void TMySettings::Engine::ReadKey(TMySettings& s, const TCustomIniFile& ini, const Key& key)
{
    const Check& c = key.Rule;
    // PaymentTiming and PaymentTimingCount stop here because an old key may stand in for them; the
    // PaymentTerm hook reads all three.
    if (c.Kind == Rule::ByHook)
        return;
    const QString section = SectionOf(s, key);
    const QString name = Name(key.Name);
    // Without this return the check below would also run on the value the object already had, and
    // could turn it into the fallback.
    if (c.Kind == Rule::PresentOnly && !ini.ValueExists(section, name))
        return;
    // The variant holds a pointer to a member of one of five types. The visitor is compiled once
    // for each type, and the if constexpr chain picks the matching reader at compile time.
    std::visit(
        [&](auto member) {
            // The pointers are declared on FvSettingsValues, the base that carries the plain
            // values, so they can be applied directly to the settings object.
            auto& field = s.*member;
            using FieldT = std::decay_t<decltype(field)>;
            if constexpr (std::is_same_v<FieldT, QString>) {
                switch (key.Kind) {
                case Form::Escaped:
                    // Whatever ReadString returns is decoded, including the default it hands back
                    // for a missing key. The default is therefore encoded first; a raw default
                    // with special characters would be decoded without having been encoded.
                    field = TAppSettingsBase::DecodeSpecialChars(
                        ini.ReadString(section, name, TAppSettingsBase::EncodeSpecialChars(field)));
                    break;
                case Form::Enciphered:
                    // Kept as the canonical cipher form of what it deciphers to: a text that is
                    // no whole number of blocks gives the empty password.
                    if (ini.ValueExists(section, name)) {
                        // The field keeps cipher text and not the password itself. Decoding and
                        // encoding again settles every stored text into the form
                        // SetEmailPasswordText produces. When the key is missing the field stays
                        // as it was.
                        const QByteArray plain = TAppSettingsBase::DecodeString(
                            ini.ReadString(section, name, {}).toLatin1());
                        field = QString::fromLatin1(TAppSettingsBase::EncodeString(plain));
                    }
                    break;
                default:
                    field = ini.ReadString(section, name, field);
                }
                if (c.Kind == Rule::Trim)
                    field = field.trimmed();
                // The path is corrected for the variant that asks for it; the other one keeps the
                // text as read.
                if (c.Kind == Rule::CorrectPath && s.FVariant.CorrectsCertificatePath)
                    TDocumentTemplate::CorrectFilePath(field);
            } else if constexpr (std::is_same_v<FieldT, bool>) {
                field = ini.ReadBool(section, name, field);
            } else if constexpr (std::is_same_v<FieldT, double>) {
                // For SellerIDDate a missing key gives day 36526 whatever date the object held
                // before, so loading a file without the key overwrites an earlier date. Other
                // floats fall back on their current value.
                const double fallback = c.Kind == Rule::FixedDefault ? c.Fallback : field;
                // FloatText goes through a string in both directions. The current value is
                // formatted with the same function WriteKey uses, so a missing key is parsed back
                // from that text instead of becoming 0.
                double value =
                    key.Kind == Form::FloatText
                        ? SafeIniStrToFloat(ini.ReadString(section, name, SafeIniFloatToStr(field)))
                        : ini.ReadFloat(section, name, fallback);
                switch (c.Kind) {
                case Rule::AbsRound4:
                    // Taking the absolute value first means a stored -2.71828 gives 2.7183, so the
                    // sign in the file is lost.
                    value = RoundHalfUp4(std::fabs(value));
                    break;
                case Rule::Replace:
                    // Min and Max are two single values here and not a range. TaxRate uses 22 for
                    // both, so 22 becomes 23 and 8 stays; TaxRateRR turns 5 as well as 6 into 7.
                    // The exact comparison works because small whole numbers have exact doubles.
                    if (value == c.Min || value == c.Max)
                        value = c.Fallback;
                    break;
                case Rule::ZeroOr:
                    // Two values survive, 0 and Min. With Min at -2, a stored -2 is kept, while 23
                    // or -1 becomes 0.
                    if (value != 0.0 && value != c.Min)
                        value = 0;
                    break;
                case Rule::Range:
                    // The condition is written as "not inside" so that a NaN, for which both
                    // comparisons are false, also gets the fallback. For
                    // VindicationSingleInterestRate -0.01 gives 0.13, and 0.07 stays.
                    if (!(value >= c.Min && value <= c.Max))
                        value = c.Fallback;
                    break;
                default:
                    break;
                }
                field = value;
            } else if constexpr (std::is_same_v<FieldT, std::int64_t>) {
                // The narrowing of the default matches what WriteKey stores. A set with just bit
                // 31, 0x80000000, is written as -2147483648 and comes back with bits 32 to 63 set
                // as well; a set that fits in bits 0 to 30 returns unchanged.
                field = ini.ReadInteger(section, name, std::int32_t(field)); // sign-extended
            } else {
                const std::int32_t value = ini.ReadInteger(section, name, field);
                if (c.Kind == Rule::DocLanguage) {
                    // An unknown code is dropped and the previous language stays. This differs
                    // from Range, where a bad value is replaced by a fixed fallback.
                    if (IsDocLanguage(value))
                        field = value;
                } else if ((c.Kind == Rule::Range || c.Kind == Rule::PresentOnly) &&
                           (value < c.Min || value > c.Max)) {
                    // PaymentType has the range 0..11 with fallback 0, so 12 gives 0 while 11 is
                    // kept. The fallback is a whole number in every integer row, so the cast cuts
                    // nothing off.
                    field = std::int32_t(c.Fallback);
                } else {
                    field = value;
                }
            }
        },
        key.Field);
}

// Writes one row in the form ReadKey expects. No check is applied, so a value out of range set by
// the program reaches the file and is corrected on the next load. Rows marked ByHook are written
// like the rest.
void TMySettings::Engine::WriteKey(const TMySettings& s, TCustomIniFile& ini, const Key& key)
{
    const QString section = SectionOf(s, key);
    const QString name = Name(key.Name);
    std::visit(
        [&](auto member) {
            const auto& field = s.*member;
            using FieldT = std::decay_t<decltype(field)>;
            // Escaped is the one text form converted here. An Enciphered field already holds
            // cipher text and goes out unchanged; encoding it here would encipher it twice.
            if constexpr (std::is_same_v<FieldT, QString>)
                ini.WriteString(section, name,
                                key.Kind == Form::Escaped
                                    ? TAppSettingsBase::EncodeSpecialChars(field)
                                    : field);
            else if constexpr (std::is_same_v<FieldT, bool>)
                ini.WriteBool(section, name, field);
            else if constexpr (std::is_same_v<FieldT, double>)
                key.Kind == Form::FloatText
                    ? ini.WriteString(section, name, SafeIniFloatToStr(field))
                    : ini.WriteFloat(section, name, field);
            else if constexpr (std::is_same_v<FieldT, std::int64_t>)
                ini.WriteInteger(section, name, std::int32_t(std::uint32_t(field & 0xFFFFFFFF)));
            else
                ini.WriteInteger(section, name, field);
        },
        key.Field);
}

void TMySettings::Engine::ReadRun(TMySettings& s, const TCustomIniFile& ini, KeyRun run)
{
    // The whole table is scanned for each run, so rows of one run need not be neighbours for the
    // code to work. The order of rows within a run does set the order in which its keys are
    // written.
    for (const Key& key : kKeys)
        if (key.Run == run)
            ReadKey(s, ini, key);
}

void TMySettings::Engine::WriteRun(const TMySettings& s, TCustomIniFile& ini, KeyRun run)
{
    for (const Key& key : kKeys)
        if (key.Run == run)
            WriteKey(s, ini, key);
}

void TMySettings::Engine::SetDefaults(TMySettings& s)
{
    // The initial values are stored without their checks. SellerIDDate starts at 0 here even
    // though loading a file that lacks the key gives 36526.
    for (const Key& key : kKeys) {
        std::visit(
            [&](auto member) {
                auto& field = s.*member;
                using FieldT = std::decay_t<decltype(field)>;
                // A row with a number leaves Text null, and the null test turns that into an empty
                // string. For the numeric types the double is cast back: 161 is exact, and a flag
                // is true for anything but 0.
                if constexpr (std::is_same_v<FieldT, QString>)
                    field = key.Initial.Text ? QString::fromUtf16(key.Initial.Text) : QString();
                else if constexpr (std::is_same_v<FieldT, bool>)
                    field = key.Initial.Number != 0;
                else
                    field = FieldT(key.Initial.Number);
            },
            key.Field);
    }
}

// ---- hooks of loading

void TMySettings::Engine::PaymentTerm(TMySettings& s, TCustomIniFile& ini)
{
    // Settles how long after issue a payment is due, from two new keys or one old one. The values
    // end up with a timing code of 0..3 and a count of at least 1, except that a timing already
    // held by the object passes through the same test as one from the file.
    const QString section = u"DEFAULT_INVOICE"_s;
    // The new keys win as soon as one of them is present. They are also tried when none of the
    // three exists, which keeps the object's own values as long as they pass the checks.
    if (ini.ValueExists(section, u"PaymentTiming"_s) ||
        ini.ValueExists(section, u"PaymentTimingCount"_s) ||
        !ini.ValueExists(section, u"PaymentTerm"_s)) {
        s.PaymentTimingCount =
            ini.ReadInteger(section, u"PaymentTimingCount"_s, s.PaymentTimingCount);
        s.PaymentTiming = ini.ReadInteger(section, u"PaymentTiming"_s, s.PaymentTiming);
        if (s.PaymentTiming < 0 || s.PaymentTiming > 3)
            s.PaymentTiming = 1;
    } else {
        // The old key had a count but no timing, so the timing is fixed at 1. A file with just
        // PaymentTerm=14 gives PaymentTiming 1 and PaymentTimingCount 14.
        s.PaymentTiming = 1;
        s.PaymentTimingCount = ini.ReadInteger(section, u"PaymentTerm"_s, s.PaymentTimingCount);
    }
    // Applies to both branches: a count of 0 or -3 from either the new or the old key becomes 1.
    if (s.PaymentTimingCount < 1)
        s.PaymentTimingCount = 1;
}

void TMySettings::Engine::SaleDate(TMySettings& s, TCustomIniFile&)
{
    // The two kinds of sale exclude each other. When a file sets both, nothing tells which was
    // meant, so both are switched off; a single one is left alone.
    if (s.ContinuousSale && s.PeriodicalSale)
        s.ContinuousSale = s.PeriodicalSale = false;
}

void TMySettings::Engine::Taxation(TMySettings& s, TCustomIniFile&)
{
    // At most one of the three may be set. Adding the flags as numbers finds any pair: Isg and Oss
    // give 2 and all three are cleared, while Isg alone gives 1 and stays.
    if (int(s.TaxatedByCustomer) + int(s.Isg) + int(s.Oss) >= 2)
        s.TaxatedByCustomer = s.Isg = s.Oss = false;
}

void TMySettings::Engine::Exemption(TMySettings& s, TCustomIniFile&)
{
    // Same treatment as the two sale flags: a contradictory pair is cleared rather than resolved
    // in favour of one.
    if (s.Exempted && s.ReverseCharge)
        s.Exempted = s.ReverseCharge = false;
}

void TMySettings::Engine::RemittancePurpose(TMySettings& s, TCustomIniFile&)
{
    // Remittance type 1 allows no purpose but 0. This has to run after the Remittances run, which
    // has just read both values and checked each on its own.
    if (s.RemittanceType == 1)
        s.RemittancePurpose = 0;
}

namespace {

// Values under key, key1, key2, ... up to the first missing key: trimmed, without empty ones and
// without repeats that differ in letter case only.
QStringList ReadOldList(const TCustomIniFile& ini, const QString& section, const QString& key,
                        bool firstKeyBare, bool escaped)
{
    QStringList values;
    // Position 0 stands for the key without a number. With firstKeyBare the names are Account,
    // Account1, Account2 and so on; without it the list begins at Remark1.
    for (int i = firstKeyBare ? 0 : 1;; ++i) {
        const QString name = i == 0 ? key : key + QString::number(i);
        // A gap ends the list: with Remark1 and Remark3 in the file just the first is read. A key
        // that is present but empty does not end it; its value is merely left out.
        if (!ini.ValueExists(section, name))
            break;
        QString value = ini.ReadString(section, name, {});
        if (escaped)
            value = TAppSettingsBase::DecodeSpecialChars(value);
        value = value.trimmed();
        // The comparison runs after decoding and trimming, and the first spelling wins: "Thanks",
        // " THANKS " and "Thanks" leave one entry, "Thanks".
        if (!value.isEmpty() && !values.contains(value, Qt::CaseInsensitive))
            values << value;
    }
    return values;
}

} // namespace

void TMySettings::Engine::OldRemarks(TMySettings& s, TCustomIniFile& ini)
{
    // The list is replaced as a whole, so a file without Remark1 empties it.
    s.FDocumentRemarks = ReadOldList(ini, u"DEFAULT_INVOICE"_s, u"Remark"_s, false, true);
}

void TMySettings::Engine::OldAccounts(TMySettings& s, TCustomIniFile& ini)
{
    const QString section = u"DEFAULT_SELLER"_s;
    // The flag decides what a missing "Account" does. With it, the accounts already in the object
    // are kept. Without it, ReadOldList stops at the first key and the list becomes empty.
    if (s.FVariant.LegacyAccountsNeedFirstKey && !ini.ValueExists(section, u"Account"_s))
        return;
    s.FSellerAccounts = ReadOldList(ini, section, u"Account"_s, true, false);
}

void TMySettings::Engine::LoadBankAccounts(TMySettings& s, TCustomIniFile& ini)
{
    s.FBankAccountTemplates->LoadFromIni(ini, u"BANKACCOUNTS"_s);
}

void TMySettings::Engine::ConvertOldAccounts(TMySettings& s, TCustomIniFile& ini)
{
    // Accounts from the BANKACCOUNTS section win over the old keys. If there are any, the old
    // numbers stay in FSellerAccounts and are not converted.
    if (s.FSellerAccounts.isEmpty() || s.FBankAccountTemplates->GetItemCount() > 0)
        return;
    // -1 matches no position, so without a DefaultAccount key none of the converted accounts is
    // marked. With the value 1 the second entry of the list is.
    const int defaultAccount = ini.ReadInteger(u"DEFAULT_SELLER"_s, u"DefaultAccount"_s, -1);
    for (qsizetype k = 0; k < s.FSellerAccounts.size(); ++k) {
        TBankAccountTemplate* account = s.FBankAccountTemplates->AddItem();
        account->Number = s.FSellerAccounts[k];
        account->Default = k == defaultAccount;
    }
    // The numbers now live in the bank account templates; clearing the old list keeps them from
    // being held in two places.
    s.FSellerAccounts.clear();
}

void TMySettings::Engine::LoadNumbering(TMySettings& s, TCustomIniFile& ini)
{
    const QString section = u"SERIALS"_s;
    for (std::uint32_t type = 1; type <= kLastDocumentType; ++type) {
        // The file counts document types from 0: type 1 is stored under Template0Prefix,
        // Template0Suffix and Template0LPadding, type 25 under Template24 and the like.
        // SaveNumbering builds the same stem.
        const QString stem = u"Template"_s + QString::number(type - 1);
        const QString prefixKey = stem + u"Prefix"_s;
        const QString suffixKey = stem + u"Suffix"_s;
        const QString paddingKey = stem + u"LPadding"_s;
        TSeqNoTemplate* t = s.FSeqNoTemplates->FindByType(type);
        // A numbering is taken over completely or not at all. With one of its three keys missing,
        // the type keeps its prefix, suffix and padding from before. Types without a template,
        // such as 13, for which the default tables have no row, are passed over.
        if (!t || !ini.ValueExists(section, prefixKey) || !ini.ValueExists(section, suffixKey) ||
            !ini.ValueExists(section, paddingKey))
            continue;
        // The default is encoded before the read for the same reason as in ReadKey: the result is
        // decoded wherever it came from.
        t->SetPrefix(TAppSettingsBase::DecodeSpecialChars(
            ini.ReadString(section, prefixKey, TAppSettingsBase::EncodeSpecialChars(t->Prefix()))));
        t->SetSuffix(TAppSettingsBase::DecodeSpecialChars(
            ini.ReadString(section, suffixKey, TAppSettingsBase::EncodeSpecialChars(t->Suffix()))));
        t->SetPadding(
            std::uint32_t(ini.ReadInteger(section, paddingKey, std::int32_t(t->Padding()))));
    }
}

void TMySettings::Engine::LoadInvoiceTemplateHook(TMySettings& s, TCustomIniFile& ini)
{
    // The invoice template has its own pair of load and save functions and so is not in
    // OtherTemplates. This wrapper gives the load function the signature of a hook.
    LoadInvoiceTemplate(*s.FInvoiceTemplate, ini);
}

namespace {

// Joins a stem with a position counted from 1: TemplateTitle and 2 give TemplateTitle2. Loading
// and saving both use it, so their key names cannot drift apart.
QString TemplateKey(const char16_t* stem, int position)
{
    return SettingsName(stem) + QString::number(position);
}

} // namespace

void TMySettings::Engine::LoadMessageTemplates(TMySettings& s, TCustomIniFile& ini)
{
    const QString section = u"EMAIL"_s;
    // The guard in the load order works just for the variant that reads present sections only.
    // This test covers the other one, where a file without EMAIL must not wipe the two built-in
    // messages.
    if (!ini.SectionExists(section))
        return;
    TMessageTemplates& list = *s.FEmailTemplates;
    // Once the section exists the file is taken as the full list. If it has no complete first
    // message, the list ends up empty and the built-in messages are gone.
    list.Clear();
    for (int i = 1;; ++i) {
        const QString keys[] = {TemplateKey(u"TemplateDescription", i),
                                TemplateKey(u"TemplateTitle", i),
                                TemplateKey(u"TemplateContent", i)};
        // The three keys of a message must all exist. The first position that lacks one of them
        // ends the list, even if later positions are complete.
        if (!std::all_of(std::begin(keys), std::end(keys),
                         [&](const QString& k) { return ini.ValueExists(section, k); }))
            break;
        QString values[3];
        for (int k = 0; k < 3; ++k)
            values[k] = TAppSettingsBase::DecodeSpecialChars(ini.ReadString(section, keys[k], {}));
        const QString description = values[0].trimmed();
        // A blank description is the end mark that SaveMessageTemplates writes after the last
        // message, so messages left over from a longer list are not read.
        if (description.isEmpty())
            break;
        list.Add(description, values[1], values[2]);
    }
    // The default is stored as a position from 0, although the key names count from 1.
    // DefaultTemplate=1 therefore picks the message stored under TemplateTitle2.
    s.EmailDefaultTemplate = ini.ReadInteger(section, u"DefaultTemplate"_s, s.EmailDefaultTemplate);
    // -1, which is saved when no message is the default, and positions past the end mark nothing.
    if (s.EmailDefaultTemplate >= 0 && s.EmailDefaultTemplate < list.getCount())
        list.SetDefault(list.getPointer(s.EmailDefaultTemplate));
}

// The single list that pairs sections with templates. LoadOtherTemplates and SaveTemplates both
// walk it, so a section name stands here once. The vector is built anew on every call, because its
// entries refer to the particular settings object passed in.
std::vector<TMySettings::Engine::OtherTemplate> TMySettings::Engine::OtherTemplates(TMySettings& s)
{
    return {
        {u"REMINDERTEMPLATE", *s.FReminderTemplate,
         [&s] { s.SetDefaultReminderTemplateAttributes(*s.FReminderTemplate); }},
        {u"DEMANDTEMPLATE", *s.FDemandTemplate,
         [&s] { s.SetDefaultDemandTemplateAttributes(*s.FDemandTemplate); }},
        {u"INTERESTNOTETEMPLATE", *s.FInterestNoteTemplate,
         [&s] { s.SetDefaultInterestNoteTemplateAttributes(*s.FInterestNoteTemplate); }},
        {u"ACCOUNTINGNOTETEMPLATE", *s.FAccountingNoteTemplate,
         [&s] { s.SetDefaultAccountingNoteTemplateAttributes(*s.FAccountingNoteTemplate); }},
        {u"ORDERTEMPLATE", *s.FOrderTemplate,
         [&s] { s.SetDefaultOrderTemplateAttributes(*s.FOrderTemplate); }},
        {u"GOODSDISPATCHEDNOTETEMPLATE", *s.FGoodsDispatchedNoteTemplate,
         [&s] {
             s.SetDefaultGoodsDispatchedNoteTemplateAttributes(*s.FGoodsDispatchedNoteTemplate);
         }},
        {u"GOODSRECEIVEDNOTETEMPLATE", *s.FGoodsReceivedNoteTemplate,
         [&s] { s.SetDefaultGoodsReceivedNoteTemplateAttributes(*s.FGoodsReceivedNoteTemplate); }},
    };
}

void TMySettings::Engine::LoadOtherTemplates(TMySettings& s, TCustomIniFile& ini)
{
    for (const OtherTemplate& t : OtherTemplates(s)) {
        const QString section = Name(t.Section);
        // A missing section keeps the template as the object has it. The other variant calls
        // LoadFromIni even then and lets the template deal with the missing keys.
        if (s.FVariant.ReadsPresentSectionsOnly && !ini.SectionExists(section))
            continue;
        t.Template.LoadFromIni(ini, section);
        // Verify must follow the load, as it judges the loaded grid and items. A template that
        // fails it has its default items back, and the setter then supplies the texts and print
        // switches for this kind of document.
        if (!t.Template.Verify())
            t.SetDefaults();
    }
}

namespace {

// The position plus one is the FiscalHandler code. A further name needs the upper end of the
// Handler row in the key table raised as well, or its code would be read back as 0.
constexpr const char16_t* kFiscalHandlerNames[] = {u"Novitus", u"EmuFiscal"}; // codes 1 and 2

} // namespace

void TMySettings::Engine::LoadFiscalHandlers(TMySettings& s, TCustomIniFile& ini)
{
    TFiscalDevice& registry = FiscalDevice();
    // The devices live in a registry reached through FiscalDevice() and not in the settings
    // object, so loading settings changes state outside it. All devices read their own settings
    // before one is made active.
    registry.ReadAllFromIni(ini, AppSettingsEscaping());
    // Code 0 skips the call, so the handler that was active before the load remains active. Code 2
    // selects the second name.
    if (s.FiscalHandler >= 1 && s.FiscalHandler <= int(std::size(kFiscalHandlerNames)))
        registry.SetActiveHandler(
            registry.FindHandlerByName(Name(kFiscalHandlerNames[s.FiscalHandler - 1])));
}

void TMySettings::Engine::LoadLists(TMySettings& s, TCustomIniFile& ini)
{
    // The five lists are of different types that share a LoadFromIni method, so a generic lambda
    // serves them all. A list whose section is missing is left alone in the variant that reads
    // present sections only.
    const auto load = [&](auto& list, const char16_t* section) {
        const QString name = Name(section);
        if (!s.FVariant.ReadsPresentSectionsOnly || ini.SectionExists(name))
            list.LoadFromIni(ini, name);
    };
    load(*s.FSellerCustomFields, u"SELLERCUSTOMFIELDS");
    load(*s.FDefaultRemarks, u"DEFAULTREMARKS");
    load(*s.FSellerThirdParties, u"SELLERTHIRDPARTIES");
    load(*s.FSellerAuthorizedParties, u"SELLERAUTHORIZEDPARTIES");
    load(*s.FKsefAdditionalDescriptionTemplates, u"KSEFADDITIONALDESCRIPTIONS");
}

// ---- parts of saving

void TMySettings::Engine::SaveFiscalHandlers(TMySettings& s, TCustomIniFile& ini)
{
    TFiscalDevice& registry = FiscalDevice();
    // The registry is the authority on which device is in use, so the number is refreshed from it
    // before being written. An active handler whose name is not in the table leaves the number
    // unchanged; no active handler gives 0.
    if (const TFiscalDeviceHandler* active = registry.ActiveHandler()) {
        for (std::size_t i = 0; i < std::size(kFiscalHandlerNames); ++i)
            if (active->Name() == Name(kFiscalHandlerNames[i]))
                s.FiscalHandler = std::int32_t(i + 1);
    } else {
        s.FiscalHandler = 0;
    }
    registry.WriteAllToIni(ini, AppSettingsEscaping());
}

void TMySettings::Engine::SaveBankAccounts(TMySettings& s, TCustomIniFile& ini)
{
    // Without "Account" a later load finds no old accounts, whatever numbered keys remain.
    ini.DeleteKey(u"DEFAULT_SELLER"_s, u"Account"_s);
    s.FBankAccountTemplates->WriteToIni(ini, u"BANKACCOUNTS"_s);
}

// The lists that LoadLists reads in one step are saved in three different blocks: these three with
// the seller, the remarks with the documents and the KSeF descriptions with the invoices. Saving
// one sub-group therefore writes just its own share.
void TMySettings::Engine::SaveSellerLists(TMySettings& s, TCustomIniFile& ini)
{
    s.FSellerCustomFields->WriteToIni(ini, u"SELLERCUSTOMFIELDS"_s);
    s.FSellerThirdParties->WriteToIni(ini, u"SELLERTHIRDPARTIES"_s);
    s.FSellerAuthorizedParties->WriteToIni(ini, u"SELLERAUTHORIZEDPARTIES"_s);
}

void TMySettings::Engine::SaveNumbering(TMySettings& s, TCustomIniFile& ini)
{
    const QString section = u"SERIALS"_s;
    // Walks the templates that exist, so the extra types of the warehouse variant need no case of
    // their own. All three keys are written for each type, as LoadNumbering ignores an incomplete
    // set.
    for (int i = 0; i < s.FSeqNoTemplates->getCount(); ++i) {
        const TSeqNoTemplate* t = s.FSeqNoTemplates->getPointer(i);
        const QString stem = u"Template"_s + QString::number(std::int64_t(t->DocumentType()) - 1);
        ini.WriteString(section, stem + u"Prefix"_s,
                        TAppSettingsBase::EncodeSpecialChars(t->Prefix()));
        ini.WriteString(section, stem + u"Suffix"_s,
                        TAppSettingsBase::EncodeSpecialChars(t->Suffix()));
        ini.WriteInteger(section, stem + u"LPadding"_s, std::int32_t(t->Padding()));
    }
}

void TMySettings::Engine::SaveKsefDescriptions(TMySettings& s, TCustomIniFile& ini)
{
    s.FKsefAdditionalDescriptionTemplates->WriteToIni(ini, u"KSEFADDITIONALDESCRIPTIONS"_s);
}

void TMySettings::Engine::SaveTemplates(TMySettings& s, TCustomIniFile& ini)
{
    // The invoice template goes first through its own function; the other seven follow in the
    // order of OtherTemplates.
    WriteInvoiceTemplate(*s.FInvoiceTemplate, ini);
    for (const OtherTemplate& t : OtherTemplates(s))
        t.Template.WriteToIni(ini, Name(t.Section));
}

void TMySettings::Engine::SaveDefaultRemarks(TMySettings& s, TCustomIniFile& ini)
{
    s.FDefaultRemarks->WriteToIni(ini, u"DEFAULTREMARKS"_s);
}

void TMySettings::Engine::SaveMessageTemplates(TMySettings& s, TCustomIniFile& ini)
{
    const QString section = u"EMAIL"_s;
    const TMessageTemplates& list = *s.FEmailTemplates;
    // Writes one message under its three keys. It serves the real messages as well as the empty
    // entry after them, so the end mark has all the keys that the loader tests for.
    const auto write = [&](int position, const QString& description, const QString& title,
                           const QString& content) {
        ini.WriteString(section, TemplateKey(u"TemplateDescription", position),
                        TAppSettingsBase::EncodeSpecialChars(description));
        ini.WriteString(section, TemplateKey(u"TemplateTitle", position),
                        TAppSettingsBase::EncodeSpecialChars(title));
        ini.WriteString(section, TemplateKey(u"TemplateContent", position),
                        TAppSettingsBase::EncodeSpecialChars(content));
    };
    // Stays at -1 when no message is marked, which the loader reads as "no default".
    int defaultPosition = -1;
    for (int i = 0; i < list.getCount(); ++i) {
        const TMessageTemplate* t = list.getPointer(i);
        write(i + 1, t->Description(), t->Title(), t->Content());
        // If several messages are marked, the first one counts. The position is taken from 0, one
        // less than in the key names written above.
        if (t->IsDefault() && defaultPosition < 0)
            defaultPosition = i;
    }
    // An older, longer list in the same file ends here.
    write(list.getCount() + 1, {}, {}, {});
    ini.WriteInteger(section, u"DefaultTemplate"_s, defaultPosition);
}

// ---- TMySettings

namespace {

constexpr const char16_t* kWebsite = LG_UTF16(LG_PUBLISHER_WEBSITE);
constexpr const char16_t* kSalesEmail = LG_UTF16(LG_PUBLISHER_SALES_EMAIL);

// The text of the second built-in message, a sample of the markup a message may contain. Site and
// mail address come from the build configuration.
QString ShowcaseContent()
{
    const QString site = QString::fromUtf16(kWebsite);
    const QString host = site.section(u'/', 0, 0);
    const QString email = QString::fromUtf16(kSalesEmail);
    const QStringList lines{
        u"[LEFT]Treść wiadomości można dowolnie formatować.[/LEFT]"_s,
        {},
        u"[LEFT]Czcionkę tekstu można [B]pogrubić[/B], [I]pochylić[/I], [U]podkreślić[/U], "
        "[SIZE=\"20\"]zmienić jej rozmiar[/SIZE], [FONT=\"Courier New\"]krój[/FONT] oraz "
        "[COLOR=\"#FF0000\"]kolor[/COLOR].[/LEFT]"_s,
        {},
        u"[LEFT]Tekst akapitu może zostać wyrównany do lewej...[/LEFT]"_s,
        u"[CENTER]...wyśrodkowany...[/CENTER]"_s,
        u"[RIGHT]...lub wyrównany do prawej.[/RIGHT]"_s,
        {},
        u"[LEFT]Można stosować listy:[/LEFT]"_s,
        {},
        u"[OLIST]"_s,
        u"[LI]numerowane,[/LI]"_s,
        u"[LI]...[/LI]"_s,
        u"[/OLIST]"_s,
        {},
        u"[ULIST]"_s,
        u"[LI]wypunktowane,[/LI]"_s,
        u"[LI]...[/LI]"_s,
        u"[/ULIST]"_s,
        {},
        u"[LEFT]Do wiadomości można dołączyć obrazek..."_s,
        u"[IMAGE]https://"_s + site + u"/images/logo.png[/IMAGE][/LEFT]"_s,
        {},
        u"[LEFT]...a także dodać łącze email [EMAIL=\""_s + email + u"\"]"_s + email +
            u"[/EMAIL] lub do strony internetowej [URL=\"https://"_s + site + u"\"]"_s + host +
            u"[/URL].[/LEFT]"_s,
    };
    // The empty entries of the list become blank lines between the paragraphs.
    return lines.join(u"\r\n"_s);
}

const QString kCrLf = u"\r\n"_s;

} // namespace

// The footer rule is built in the initializer list, before any template exists, because every
// template below is given a reference to it. Product name and site come from the variant, so the
// default footer differs between the two products.
TMySettings::TMySettings(const SettingsVariant& variant)
    : FvSettingsValues(),
      FVariant(variant), FFooterRule{u"Wydruk z programu "_s + Name(variant.ProductName) +
                                         u" - więcej informacji na "_s +
                                         Name(variant.ProductWebsite),
                                     MakerDomains()}
{
    FLazyWrite = false;
    FIncludeHeader = false;
    // The plain values have to be in place before anything is loaded, as the reading code uses
    // them as defaults.
    Engine::SetDefaults(*this);

    // The template keeps a reference to FFooterRule, not a copy. The templates are owned by this
    // object and have to end with it.
    FInvoiceTemplate = std::make_unique<TInvoiceTemplate>(FFooterRule);
    // The attribute setters work on an existing template, so each call follows the creation of its
    // template.
    SetDefaultInvoiceTemplateAttributes();
    FReminderTemplate = std::make_unique<TReminderTemplate>(FFooterRule);
    SetDefaultReminderTemplateAttributes(*FReminderTemplate);
    // Reminder and demand use the same class; the texts set in the next line tell them apart,
    // together with the section they are stored in.
    FDemandTemplate = std::make_unique<TReminderTemplate>(FFooterRule);
    SetDefaultDemandTemplateAttributes(*FDemandTemplate);
    FInterestNoteTemplate = std::make_unique<TInterestNoteTemplate>(FFooterRule);
    SetDefaultInterestNoteTemplateAttributes(*FInterestNoteTemplate);
    FAccountingNoteTemplate = std::make_unique<TAccountingNoteTemplate>(FFooterRule);
    SetDefaultAccountingNoteTemplateAttributes(*FAccountingNoteTemplate);
    FOrderTemplate = std::make_unique<TOrderTemplate>(FFooterRule);
    SetDefaultOrderTemplateAttributes(*FOrderTemplate);
    FGoodsDispatchedNoteTemplate = std::make_unique<TGoodsDispatchedNoteTemplate>(FFooterRule);
    SetDefaultGoodsDispatchedNoteTemplateAttributes(*FGoodsDispatchedNoteTemplate);
    FGoodsReceivedNoteTemplate = std::make_unique<TGoodsReceivedNoteTemplate>(FFooterRule);
    SetDefaultGoodsReceivedNoteTemplateAttributes(*FGoodsReceivedNoteTemplate);

    FSeqNoTemplates = std::make_unique<TSeqNoTemplates>();
    // These are the numberings that LoadNumbering can later overwrite. For type 1 the template
    // starts as prefix FV/, suffix /#MM#/#RRRR# and padding 0.
    for (const DefaultNumbering& n : kNumbering)
        FSeqNoTemplates->AddItem(n.DocumentType, Name(n.Prefix), Name(kNumberingSuffix), 0);
    if (FVariant.WarehouseNumbering)
        for (const DefaultNumbering& n : kWarehouseNumbering)
            FSeqNoTemplates->AddItem(n.DocumentType, Name(n.Prefix), Name(kNumberingSuffix), 0);

    // Two messages exist from the start. They last until a file with an EMAIL section is loaded,
    // which replaces the whole list.
    FEmailTemplates = std::make_unique<TMessageTemplates>();
    FEmailTemplates->Add(u"Podstawowy"_s, u"Faktura VAT"_s,
                         u"Szanowni Państwo,"_s + kCrLf + kCrLf +
                             u"W załączniku znajduje się wystawiona dla Państwa faktura, zapisana "
                             "w formacie PDF."_s +
                             kCrLf + kCrLf + u"Pozdrawiam"_s);
    FEmailTemplates->Add(u"Prezentacja możliwości"_s, {}, ShowcaseContent());

    // The lists from here on start without entries of their own; loading or the program's user
    // fills them.
    FSellerCustomFields = std::make_unique<TCustomFieldTemplates>();
    FDefaultRemarks = std::make_unique<TDefaultRemarks>();
    FSellerThirdParties = std::make_unique<TThirdPartyTemplates>();
    FSellerAuthorizedParties = std::make_unique<TAuthorizedPartyTemplates>();
    FKsefAdditionalDescriptionTemplates = std::make_unique<TKsefAdditionalDescriptionTemplates>();
    FBankAccountTemplates = std::make_unique<TBankAccountTemplates>();
}

TMySettings::~TMySettings() = default;

void TMySettings::DoLoad(TCustomIniFile& iniFile)
{
    for (const Engine::Step& step : Engine::LoadOrder()) {
        // The guard is tested for one variant alone; for the other the step runs and finds its
        // keys missing.
        if (step.Guard && FVariant.ReadsPresentSectionsOnly &&
            !iniFile.SectionExists(Name(step.Guard)))
            continue;
        if (step.Do)
            step.Do(*this, iniFile);
        else
            Engine::ReadRun(*this, iniFile, step.Run);
    }
}

void TMySettings::DoSave(TCustomIniFile& iniFile)
{
    for (const Engine::Block& block : Engine::SaveBlocks()) {
        // A mask of 0 stands for a full save. Otherwise a block is written if the bit at its
        // group's number is set: with just the bit for ssgHints, the HINTS keys are written
        // together with the blocks marked Always.
        if (!block.Always && FSubGroups != 0 &&
            !(FSubGroups & (TSettingsSubGroups(1) << block.Group)))
            continue;
        for (const Engine::Step& item : block.Items) {
            // This test comes after the choice of blocks, so in a variant that does not write
            // program keys the blocks marked Always write nothing.
            if (item.ProgramKeys && !FVariant.WritesProgramKeys)
                continue;
            if (item.Do)
                item.Do(*this, iniFile);
            else
                Engine::WriteRun(*this, iniFile, item.Run);
        }
    }
}

// Takes a copy of the settings and returns a function that puts it back. A member added to the
// class needs a place in Kept and a line in exchange, or a restore would leave it as the failed
// load made it. FvSettingsValues is copied as a whole, so new plain fields are covered without
// further work.
std::function<void()> TMySettings::KeepValues()
{
    struct Kept
    {
        // Values(s) copies just the base part of the settings object. The kept templates borrow
        // the footer rule of the same object, so the copy must not outlive it.
        explicit Kept(const TMySettings& s)
            : Values(s), SellerAccounts(s.FSellerAccounts), DocumentRemarks(s.FDocumentRemarks),
              Invoice(s.FFooterRule), Reminder(s.FFooterRule), Demand(s.FFooterRule),
              InterestNote(s.FFooterRule), AccountingNote(s.FFooterRule), Order(s.FFooterRule),
              GoodsDispatched(s.FFooterRule), GoodsReceived(s.FFooterRule)
        {}
        FvSettingsValues Values;
        QStringList SellerAccounts, DocumentRemarks;
        TInvoiceTemplate Invoice;
        TReminderTemplate Reminder, Demand;
        TInterestNoteTemplate InterestNote;
        TAccountingNoteTemplate AccountingNote;
        TOrderTemplate Order;
        TGoodsDispatchedNoteTemplate GoodsDispatched;
        TGoodsReceivedNoteTemplate GoodsReceived;
        TSeqNoTemplates SeqNo;
        TMessageTemplates Email;
        TCustomFieldTemplates CustomFields;
        TDefaultRemarks Remarks;
        TThirdPartyTemplates ThirdParties;
        TAuthorizedPartyTemplates AuthorizedParties;
        TKsefAdditionalDescriptionTemplates KsefDescriptions;
        TBankAccountTemplates BankAccounts;
    };
    // Shared ownership is needed because std::function requires a callable that can be copied, and
    // Kept cannot be: it contains document templates, whose copy constructor is deleted. Copies of
    // the returned function share one saved state.
    auto kept = std::make_shared<Kept>(*this);
    // Both directions copy the same pairs: kept from this now, this from kept on a failed load.
    const auto exchange = [](TMySettings& s, Kept& k, bool restore) {
        // The contents are copied into the existing objects instead of exchanging the pointers.
        // References to a template or list obtained before a load therefore stay valid after a
        // restore.
        const auto copy = [restore](auto& own, auto& saved) {
            restore ? own.Copy(saved) : saved.Copy(own);
        };
        copy(*s.FInvoiceTemplate, k.Invoice);
        copy(*s.FReminderTemplate, k.Reminder);
        copy(*s.FDemandTemplate, k.Demand);
        copy(*s.FInterestNoteTemplate, k.InterestNote);
        copy(*s.FAccountingNoteTemplate, k.AccountingNote);
        copy(*s.FOrderTemplate, k.Order);
        copy(*s.FGoodsDispatchedNoteTemplate, k.GoodsDispatched);
        copy(*s.FGoodsReceivedNoteTemplate, k.GoodsReceived);
        copy(*s.FSeqNoTemplates, k.SeqNo);
        copy(*s.FEmailTemplates, k.Email);
        copy(*s.FSellerCustomFields, k.CustomFields);
        copy(*s.FDefaultRemarks, k.Remarks);
        copy(*s.FSellerThirdParties, k.ThirdParties);
        copy(*s.FSellerAuthorizedParties, k.AuthorizedParties);
        copy(*s.FKsefAdditionalDescriptionTemplates, k.KsefDescriptions);
        copy(*s.FBankAccountTemplates, k.BankAccounts);
    };
    // The state is saved here, before the function is returned; the function itself only restores.
    // The new Kept object has default templates until this call.
    exchange(*this, *kept, false);
    return [this, kept, exchange] {
        // The cast limits the assignment to the base with the plain values. The lists and
        // templates follow one by one.
        static_cast<FvSettingsValues&>(*this) = kept->Values;
        FSellerAccounts = kept->SellerAccounts;
        FDocumentRemarks = kept->DocumentRemarks;
        exchange(*this, *kept, true);
    };
}

// Reports for every table row how many load steps and save blocks contain its run, which shows a
// run that was forgotten or entered twice. With the lists above both counts grow by one for each
// row. Sections are those of the table, without the variant's replacement for LangGui and
// SellerLocal.
std::vector<TMySettings::KeyPlacement> TMySettings::KeyPlacements()
{
    std::vector<KeyPlacement> placements;
    for (const Key& key : kKeys) {
        KeyPlacement p;
        p.Section = Name(key.Section);
        p.Key = Name(key.Name);
        // Hooks are left out, because their Run does not cause any key to be read. Rows marked
        // ByHook are still counted, as the count goes by run.
        for (const Engine::Step& step : Engine::LoadOrder())
            p.LoadSteps += !step.Do && step.Run == key.Run ? 1 : 0;
        for (const Engine::Block& block : Engine::SaveBlocks())
            for (const Engine::Step& item : block.Items)
                if (!item.Do && item.Run == key.Run) {
                    ++p.SaveBlocks;
                    // The group of an Always block is a placeholder, so SubGroup is left at its
                    // initial value for those keys.
                    if (!block.Always)
                        p.SubGroup = block.Group;
                }
        placements.push_back(p);
    }
    return placements;
}

void TMySettings::SaveToFile(const QString& path)
{
    // 0 selects all sub-groups.
    SaveToFile(path, 0);
}

void TMySettings::SaveToFile(const QString& path, TSettingsSubGroups subGroups)
{
    // The base class has no parameter for the mask, so it is passed on through this member, which
    // DoSave reads. It must be set before the base call. The value remains afterwards, which is
    // why each overload without a mask passes 0 instead of relying on an earlier value.
    FSubGroups = subGroups;
    TAppSettingsBase::SaveToFile(path);
    // The file holds the mail password and the KSeF credentials: for the user's eyes only.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
}

void TMySettings::SaveToStream(TMemoryStream& stream)
{
    SaveToStream(stream, 0);
}

void TMySettings::SaveToStream(TMemoryStream& stream, TSettingsSubGroups subGroups)
{
    // The stream gets the same selection of blocks as a file would; there are no file permissions
    // to set.
    FSubGroups = subGroups;
    TAppSettingsBase::SaveToStream(stream);
}

void TMySettings::AsStrings(TStringList& list)
{
    AsStrings(list, 0);
}

void TMySettings::AsStrings(TStringList& list, TSettingsSubGroups subGroups)
{
    FSubGroups = subGroups;
    TAppSettingsBase::AsStrings(list);
}

QString TMySettings::AsString()
{
    return AsString(0);
}

QString TMySettings::AsString(TSettingsSubGroups subGroups)
{
    // Set before the base call, as in the other output methods, so that a mask from an earlier
    // partial save does not narrow this text.
    FSubGroups = subGroups;
    return TAppSettingsBase::AsString();
}

void TMySettings::SetHintsAsShown()
{
    // Walking pointers to members clears the flags in one loop. FiscalReceiptsNote and
    // SettingsHint are not in the list and keep their values. A new hint has to be added here if
    // it is to be cleared along with these. The change reaches a file with the next save that
    // includes ssgHints.
    for (bool FvSettingsValues::*hint : {&V::ShowWelcomeScreen,
                                         &V::TRHint,
                                         &V::LGHint,
                                         &V::FocusTransmissionHint,
                                         &V::NipChangesHint,
                                         &V::ContextMenusHint,
                                         &V::GridNavigationHint,
                                         &V::SerialNoTemplatesHint,
                                         &V::AutonumberingHint,
                                         &V::SpecimenHint,
                                         &V::LayoutHint,
                                         &V::InternationalHint,
                                         &V::BackupHint,
                                         &V::OnlineBackupHint,
                                         &V::AutosaveHint,
                                         &V::DocTranslHint,
                                         &V::GUIHint,
                                         &V::PdfHint,
                                         &V::PaymentsHint,
                                         &V::CyclicInvoicesHint})
        this->*hint = false;
}

// ---- default texts and attributes of the templates

QString TMySettings::GetDefaultReminderForeText() const
{
    return u"Szanowni Państwo,"_s + kCrLf + kCrLf +
           u"Przypominamy, że upłynął termin zapłaty należności z niżej wymienionych tytułów:"_s;
}

QString TMySettings::GetDefaultReminderAfterText() const
{
    return u"Prosimy o niezwłoczne uregulowanie zaległości."_s;
}

QString TMySettings::GetDefaultDemandForeText() const
{
    // Demand and reminder open with the same words; a change to the reminder's opening changes the
    // demand too.
    return GetDefaultReminderForeText();
}

QString TMySettings::GetDefaultDemandAfterText() const
{
    // Three paragraphs, joined with two line breaks so that a blank line separates them.
    return QStringList{
        u"Wzywamy do uregulowania zaległych kwot wraz z odsetkami w wyżej wymienionym "
        "nieprzekraczalnym terminie."_s,
        u"W przypadku dalszego braku uregulowania należności zmuszeni będziemy podjąć konieczne "
        "kroki windykacyjne, w szczególności na drodze sądowej. Może to prowadzić do powiększenia "
        "zaległej kwoty o znaczące dodatkowe koszty windykacji, takie jak koszty sądowe, "
        "komornicze i zastępstwa procesowego."_s,
        u"Państwa firma będzie też mogła zostać zgłoszona jako dłużnik do biura informacji "
        "gospodarczej, co może skutkować poważnymi komplikacjami w Państwa kontaktach z "
        "kontrahentami oraz instytucjami finansowymi."_s}
        .join(kCrLf + kCrLf);
}

QString TMySettings::GetDefaultInterestNoteForeText() const
{
    return u"Szanowni Państwo,"_s + kCrLf + kCrLf +
           u"W związku z nieterminową zapłatą zobowiązań wynikających z niżej wymienionych "
           "tytułów, obciążamy Państwa odsetkami za zwłokę w następującej wysokości:"_s;
}

namespace {

// What a setter gives a template's items; a null text or an unset switch leaves the item alone.
struct TemplateAttributes
{
    // The setters fill this in by position, for example {false, true, &fore, &after}, so the order
    // of the members is part of how it is used. The text pointers refer to locals of the setter
    // and are valid for the call to ApplyAttributes alone.
    bool RecipientSignaturePrinted = false;
    bool StampNotPrinted = false;
    const QString* ForeText = nullptr;
    const QString* AfterText = nullptr;
};

// Gives a template the texts and switches of a fresh one. Kinds of document differ in the items
// they contain, so each item is looked up and skipped if FindItem returns null. The grid and the
// alignments are not touched.
void ApplyAttributes(TDocumentTemplate& t, const QString& footerText, const TemplateAttributes& a)
{
    // The footer is printed as text with the default wording; any wording it had before is
    // overwritten.
    if (TDocumentTemplateItem* footer = t.FindItem(diPageFooter)) {
        footer->Text = footerText;
        footer->Print = true;
        footer->PrintAsImage = false;
    }
    if (TDocumentTemplateItem* logo = t.FindItem(diLogo))
        logo->Print = false;
    if (TDocumentTemplateItem* issuer = t.FindItem(diIssuerSignature)) {
        issuer->Print = true;
        issuer->PrintAsImage = false;
    }
    // The flag can switch the signature on but not off: with the flag unset, Print keeps the value
    // it had. The stamp below works the same way in the opposite direction.
    if (TDocumentTemplateItem* recipient = t.FindItem(diRecipientSignature);
        recipient && a.RecipientSignaturePrinted)
        recipient->Print = true;
    if (TDocumentTemplateItem* stamp = t.FindItem(diStamp); stamp && a.StampNotPrinted)
        stamp->Print = false;
    // A null pointer means that this kind of document has no text of its own to offer, and the
    // item's present text stays.
    if (TDocumentTemplateItem* fore = t.FindItem(diForeText); fore && a.ForeText)
        fore->Text = *a.ForeText;
    if (TDocumentTemplateItem* after = t.FindItem(diAfterText); after && a.AfterText)
        after->Text = *a.AfterText;
}

} // namespace

void TMySettings::SetDefaultInvoiceTemplateAttributes()
{
    // Works on the object's own invoice template, so that template must exist. The setters below
    // take the template as a parameter instead, and can be applied to any template of the right
    // class.
    ApplyAttributes(*FInvoiceTemplate, GetDefaultAdFooter(), {true});
}

void TMySettings::SetDefaultReminderTemplateAttributes(TReminderTemplate& t) const
{
    // The texts are held in locals because TemplateAttributes takes their addresses; pointers to
    // the temporary return values would dangle before the call.
    const QString fore = GetDefaultReminderForeText();
    const QString after = GetDefaultReminderAfterText();
    ApplyAttributes(t, GetDefaultAdFooter(), {false, true, &fore, &after});
}

void TMySettings::SetDefaultDemandTemplateAttributes(TReminderTemplate& t) const
{
    const QString fore = GetDefaultDemandForeText();
    const QString after = GetDefaultDemandAfterText();
    // Besides the texts, the stamp is switched off and the recipient's signature is left as it is,
    // just as for a reminder.
    ApplyAttributes(t, GetDefaultAdFooter(), {false, true, &fore, &after});
}

void TMySettings::SetDefaultInterestNoteTemplateAttributes(TInterestNoteTemplate& t) const
{
    const QString fore = GetDefaultInterestNoteForeText();
    // Sets the opening text and leaves the closing text and the stamp as the template has them.
    ApplyAttributes(t, GetDefaultAdFooter(), {false, false, &fore, nullptr});
}

void TMySettings::SetDefaultAccountingNoteTemplateAttributes(TAccountingNoteTemplate& t) const
{
    // With no attributes given, the setter changes the footer, logo and issuer's signature and
    // nothing else.
    ApplyAttributes(t, GetDefaultAdFooter(), {});
}

void TMySettings::SetDefaultOrderTemplateAttributes(TOrderTemplate& t) const
{
    ApplyAttributes(t, GetDefaultAdFooter(), {true});
}

void TMySettings::SetDefaultGoodsDispatchedNoteTemplateAttributes(
    TGoodsDispatchedNoteTemplate& t) const
{
    ApplyAttributes(t, GetDefaultAdFooter(), {true});
}

void TMySettings::SetDefaultGoodsReceivedNoteTemplateAttributes(TGoodsReceivedNoteTemplate& t) const
{
    ApplyAttributes(t, GetDefaultAdFooter(), {true});
}

// ---- secrets

SecretBytes TMySettings::EmailPasswordText() const
{
    // The field holds cipher text whose characters are single bytes, hence Latin-1. The plain
    // password is made on request and handed over in a SecretBytes, and the field does not change.
    return SecretBytes(TAppSettingsBase::DecodeString(EmailPassword.toLatin1()));
}

void TMySettings::SetEmailPasswordText(QByteArrayView password)
{
    // The view is copied because the working bytes are wiped at the end and the caller's buffer is
    // not this method's to change; clearing that one is up to the caller.
    QByteArray plain = password.toByteArray();
    EmailPassword = QString::fromLatin1(TAppSettingsBase::EncodeString(plain));
    // Has to come after the encoding, which still needs the plain bytes.
    WipeBytes(plain);
}

QString TMySettings::KsefSecret(QString FvSettingsValues::*field) const
{
    // The field is chosen by a pointer to member, so one method serves the tokens of both KSeF
    // environments as well as the stored session tokens.
    return KsefSecretOf<FvSettingsValues>(*this, field);
}

void TMySettings::SetKsefSecret(QString FvSettingsValues::*field, const QString& token)
{
    SetKsefSecretOf<FvSettingsValues>(*this, field, token);
}

// ---- the process's object

namespace {

std::unique_ptr<TMySettings>& Holder()
{
    // A local static is created on first use, so the pointer exists no matter which of the two
    // functions below is called first. It is empty until one of them fills it.
    static std::unique_ptr<TMySettings> settings;
    return settings;
}

} // namespace

TMySettings& Settings()
{
    auto& holder = Holder();
    // The object is made on the first call, with the variant the constructor takes by default. It
    // holds defaults until a load is requested; nothing is read here.
    if (!holder)
        holder = std::make_unique<TMySettings>();
    return *holder;
}

TMySettings& RecreateSettings()
{
    auto& holder = Holder();
    // The old object is destroyed before the new one is made, so references obtained earlier from
    // Settings() are invalid from here on, as is a restore function from KeepValues. If the
    // constructor throws, the holder stays empty and the next Settings() call tries again.
    holder.reset();
    holder = std::make_unique<TMySettings>();
    return *holder;
}

} // namespace Invoicing
