/*
 * Answers the document register and export queries from constant tables, with no walking code of
 * its own. Each family joins a list of queries to the columns they can return; a column row gives
 * an id, a type code, a label, the DocCell to work out and, where needed, a condition and a mask
 * of queries. DocumentList hands the frame and the families to WalkDocuments and returns its
 * result. The tables are constexpr, so this code keeps no state between calls. A change of output
 * is a change of rows here, but masks and the order of the queries have to move together.
 */
#include "DocumentWalker.h"
#include "FvQueries.h"

namespace Dbstorage::FvQueries {

namespace {

using W = DocColumnWhen;

// The sales document lists: VAT, VAT MP, pro forma and internal invoices, VAT RR invoices and
// receipts.
constexpr DocumentQuery kListQueries[] = {{25, 28, 1}, {26, 28, 2}, {27, 28, 6},
                                          {28, 28, 8}, {29, 45, 0}, {31, 32, 0}};
// The bit follows the position of the query in kListQueries, not its id: 25 stands first and has
// bit 1, 29 stands fifth and has 16, and 31 stands sixth and has 32 because 30 belongs to another
// family. Inserting or moving a query in that array shifts the bits of those after it, so these
// constants must be renumbered with it.
constexpr std::uint8_t kL25 = 1, kL26 = 2, kL27 = 4, kL28 = 8, kL29 = 16, kL31 = 32;
// The union is 1 + 2 + 4 + 8 = 15. It leaves out 29 and 31, which have rows of their own wherever
// the label or the cell differs from that of the invoices.
constexpr std::uint8_t kInvoiceLists = kL25 | kL26 | kL27 | kL28;

// A row without a mask serves all six queries. An id may stand in several rows as long as their
// masks share no bit: 422 stands three times, for masks 15, 16 and 32, so each query meets it once
// under its own label. Overlapping masks would give a query two rows for one id. Query 29, for
// example, has 11 unmasked rows and 9 of its own, 20 in all, 6 of them under W::Payments and none
// under W::TaxReporting. It carries the recipient name twice, as 422 and as 745, and takes 432
// where the others take 2550.
constexpr DocColumn kListColumns[] = {
    {12, 3, "", DocCell::ObjectType},
    {2701, 3, "", DocCell::ObjectId},
    {1793, 6, "BASICDOCUMENTDATA_SERIAL_NO", DocCell::SerialNo},
    {1799, 6, "BASICDOCUMENTDATA_DUPLICATE", DocCell::Duplicate},
    {1795, 8, "BASICDOCUMENTDATA_DATE_OF_ISSUE", DocCell::IssueDate},
    {422, 6, "REGULARINVOICE_PURCHASER", DocCell::RecipientName, W::Always, kInvoiceLists},
    {422, 6, "RRINVOICE_RECIPIENT", DocCell::RecipientName, W::Always, kL29},
    {422, 6, "RECEIPT_PURCHASER", DocCell::RecipientName, W::Always, kL31},
    {745, 6, "RRINVOICE_RECIPIENT", DocCell::RecipientName, W::Always, kL29},
    {2550, 6, "REGULARINVOICE_PURCHASER_VAT_NUMBER", DocCell::RecipientCompactNip, W::Always,
     kInvoiceLists},
    {2550, 6, "RECEIPT_PURCHASER_VAT_NUMBER", DocCell::RecipientCompactNip, W::Always, kL31},
    {432, 6, "CUSTOMER_PESEL", DocCell::RecipientPeselDigits, W::Always, kL29},
    {1868, 12, "BASICINVOICEDATA_SCOPE", DocCell::Scope, W::Always, kL25 | kL26 | kL27},
    {1855, 12, "BASICINVOICEDATA_TERRITORIALITY", DocCell::Territoriality, W::TaxReporting,
     kInvoiceLists},
    {1858, 8, "BASICINVOICEDATA_VAT_DATE", DocCell::VatDate, W::TaxReporting, kInvoiceLists},
    {1881, 12, "BASICINVOICEDATA_PROCEDURES", DocCell::Procedures, W::TaxReporting, kInvoiceLists},
    {1879, 12, "BASICINVOICEDATA_PRODUCT_GROUPS", DocCell::ProductGroups, W::TaxReporting,
     kInvoiceLists},
    {2795, 12, "PAYMENTTERMS_MODE", DocCell::TermsMode, W::Payments},
    {2794, 8, "PAYMENTTERMS_DATE", DocCell::TermsDueOrNone, W::Payments},
    {273, 5, "REGULARINVOICE_NET_VALUE", DocCell::LinesNet, W::Always, kInvoiceLists},
    {274, 5, "REGULARINVOICE_TAX_AMOUNT", DocCell::LinesTax, W::Always, kInvoiceLists},
    {275, 5, "REGULARINVOICE_GROSS_VALUE", DocCell::LinesGross, W::Always, kInvoiceLists},
    {2714, 5, "BASICINVOICE_GROSS_BALANCE", DocCell::Balance, W::Always, kInvoiceLists},
    {735, 5, "RRINVOICE_NET_VALUE", DocCell::LinesNet, W::Always, kL29},
    {736, 5, "RRINVOICE_TAX_AMOUNT", DocCell::LinesTax, W::Always, kL29},
    {737, 5, "RRINVOICE_GROSS_VALUE", DocCell::LinesGross, W::Always, kL29},
    {743, 5, "RRINVOICE_FUND_AMOUNT", DocCell::FundAmount, W::Always, kL29},
    {744, 5, "RRINVOICE_PAYABLE_AMOUNT", DocCell::Balance, W::Always, kL29},
    {503, 5, "RECEIPT_VALUE", DocCell::LinesGross, W::Always, kL31},
    {1194, 8, "PAYMENT_DATE", DocCell::LastPaymentDate, W::Payments},
    {2709, 5, "BASICINVOICE_PAID_AMOUNT", DocCell::PaidAmount, W::Payments},
    {2710, 5, "BASICINVOICE_REMAINING_AMOUNT", DocCell::RemainingAmount, W::Payments},
    {1859, 1, "BASICINVOICEDATA_STORE_PAYMENT_INFORMATION", DocCell::StoresPayments, W::Payments},
    {326, 12, "REGULARINVOICE_CURRENCY", DocCell::Currency, W::Always, kInvoiceLists},
    {326, 12, "RECEIPT_CURRENCY", DocCell::Currency, W::Always, kL31},
    {2707, 10, "REGULARINVOICE_PRODUCTS", DocCell::Products, W::Always, kInvoiceLists},
    {2707, 10, "RRINVOICE_PRODUCTS", DocCell::Products, W::Always, kL29},
    {2707, 10, "RECEIPT_PRODUCTS", DocCell::Products, W::Always, kL31},
    {2711, 1, "BASICINVOICE_FISCAL_RECEIPT", DocCell::FiscalReceipt, W::Always, kL25 | kL26 | kL27},
    {1893, 12, "BASICINVOICEDATA_KSEF_STATUS", DocCell::KsefStatus, W::Always, kL25 | kL26},
};

// The item exports of the same documents.
constexpr DocumentQuery kExportQueries[] = {{46, 28, 1}, {47, 28, 2}, {48, 28, 6},
                                            {49, 28, 8}, {50, 45, 0}, {52, 32, 0}};
// Bits by position again, now in kExportQueries. They share their values with the kL constants
// (kE46 and kL25 are both 1), so a mask of the wrong set would compile and still select queries;
// keep the kL names out of this table and the kE names out of the one above.
constexpr std::uint8_t kE46 = 1, kE47 = 2, kE48 = 4, kE49 = 8, kE50 = 16, kE52 = 32;
// Combined below in two ways: with kE50 it makes 15 + 16 = 31, which is everything but the
// receipts of 52, and with kE52 it makes 15 + 32 = 47, which is everything but the RR invoices of
// 50.
constexpr std::uint8_t kInvoiceExports = kE46 | kE47 | kE48 | kE49;

// No row here has a condition other than W::Always; what a query gets depends on the mask alone.
// Where a mask is written, W::Always has to be written too, because the condition comes before the
// mask in the row. Query 52 has no net, tax or rate columns: it takes its line figures from 2565
// and 2566 and its total from 2705, the one total without a mask. The VAT date 1858 skips 48,
// though the matching register 27 can show it. Terms use TermsDue here, while the registers use
// TermsDueOrNone for the same id 2794.
constexpr DocColumn kExportColumns[] = {
    {1793, 6, "BASICDOCUMENTDATA_SERIAL_NO", DocCell::SerialNo},
    {1795, 8, "BASICDOCUMENTDATA_DATE_OF_ISSUE", DocCell::IssueDate},
    {1800, 8, "BASICDOCUMENTDATA_DUPLICATE_DATE", DocCell::DuplicateDate},
    {1858, 8, "BASICINVOICEDATA_VAT_DATE", DocCell::VatDate, W::Always, kE46 | kE47 | kE49},
    {1922, 8, "SALEDOCUMENTDATA_DATE_OF_SALE", DocCell::DateOfSale, W::Always,
     kInvoiceExports | kE50},
    {2706, 12, "BASICINVOICE_CURRENCY", DocCell::Currency, W::Always, kInvoiceExports | kE52},
    {1805, 4, "BASICDOCUMENTDATA_EXCHANGE_RATE", DocCell::ExchangeRate, W::Always,
     kInvoiceExports | kE52},
    {1797, 6, "BASICDOCUMENTDATA_AGREEMENT", DocCell::Agreement},
    {1864, 1, "BASICINVOICEDATA_REVERSE_CHARGE", DocCell::ReverseCharge, W::Always,
     kE46 | kE47 | kE48},
    {1865, 1, "BASICINVOICEDATA_SIMPLIFIED", DocCell::Simplified, W::Always, kE46 | kE47 | kE48},
    {2763, 6, "BASICDOCUMENT_ISSUER_NAME", DocCell::IssuerName},
    {2764, 10, "BASICDOCUMENT_ISSUER_ADDRESS", DocCell::IssuerAddress},
    {2765, 6, "BASICDOCUMENT_ISSUER_NIP", DocCell::IssuerNip},
    {2766, 6, "BASICDOCUMENT_RECIPIENT_NAME", DocCell::RecipientName},
    {2767, 10, "BASICDOCUMENT_RECIPIENT_ADDRESS", DocCell::RecipientAddress},
    {2768, 6, "BASICDOCUMENT_RECIPIENT_NIP", DocCell::RecipientNip},
    {2769, 6, "BASICDOCUMENT_RECIPIENT_PESEL", DocCell::RecipientPesel, W::Always, kE50},
    {2770, 6, "BASICDOCUMENT_RECIPIENT_ACCOUNT", DocCell::RecipientAccount, W::Always, kE50},
    {2771, 6, "BASICDOCUMENT_RECIPIENT_ID", DocCell::RecipientIdNumber, W::Always, kE50},
    {2772, 6, "BASICDOCUMENT_RECIPIENT_ID_ISSUER", DocCell::RecipientIdIssuer, W::Always, kE50},
    {2773, 8, "BASICDOCUMENT_RECIPIENT_ID_DATE", DocCell::RecipientIdDate, W::Always, kE50},
    {213, 6, "REGINVOICERECORD_PRODUCT", DocCell::LineProduct},
    {214, 4, "REGINVOICERECORD_QUANTITY", DocCell::LineQuantity},
    {464, 6, "PRODUCT_UNIT_TYPE", DocCell::LineUnit},
    {463, 6, "PRODUCT_SYMBOL", DocCell::LineSymbol, W::Always, kInvoiceExports | kE50},
    {465, 4, "PRODUCT_DISCOUNT", DocCell::LineDiscount},
    {466, 5, "PRODUCT_NET_PRICE", DocCell::LineNetPrice, W::Always, kInvoiceExports | kE50},
    {467, 5, "PRODUCT_GROSS_PRICE", DocCell::LineGrossPrice, W::Always, kInvoiceExports | kE50},
    {468, 4, "PRODUCT_TAX_RATE", DocCell::LineTaxRate, W::Always, kInvoiceExports | kE50},
    {216, 5, "REGINVOICERECORD_NET_AMOUNT", DocCell::LineNet, W::Always, kInvoiceExports | kE50},
    {217, 5, "REGINVOICERECORD_TAX_AMOUNT", DocCell::LineTax, W::Always, kInvoiceExports | kE50},
    {218, 5, "REGINVOICERECORD_GROSS_AMOUNT", DocCell::LineGross, W::Always,
     kInvoiceExports | kE50},
    {2565, 5, "RECEIPTRECORD_PRICE", DocCell::ReceiptLinePrice, W::Always, kE52},
    {2566, 5, "RECEIPTRECORD_AMOUNT", DocCell::ReceiptLineAmount, W::Always, kE52},
    {2703, 5, "BASICINVOICE_NET_VALUE", DocCell::LinesNet, W::Always, kInvoiceExports | kE50},
    {2704, 5, "BASICINVOICE_TAX_AMOUNT", DocCell::LinesTax, W::Always, kInvoiceExports | kE50},
    {2705, 5, "BASICINVOICE_GROSS_VALUE", DocCell::LinesGross},
    {1801, 10, "BASICDOCUMENTDATA_REMARKS", DocCell::Remarks},
    {2795, 12, "PAYMENTTERMS_MODE", DocCell::TermsMode},
    {2794, 8, "PAYMENTTERMS_DATE", DocCell::TermsDue},
    {713, 12, "RRINVOICEDATA_FUND", DocCell::FundName, W::Always, kE50},
    {743, 5, "RRINVOICE_FUND_AMOUNT", DocCell::FundAmount, W::Always, kE50},
    {744, 5, "RRINVOICE_PAYABLE_AMOUNT", DocCell::PayableAmount, W::Always, kE50},
    {2711, 1, "BASICINVOICE_FISCAL_RECEIPT", DocCell::FiscalReceipt, W::Always, kE46 | kE47 | kE48},
};

// Margin invoices: the register and the export.
constexpr DocumentQuery kMarginListQueries[] = {{30, 35, 0}};
// With a single query in the family no row needs a mask. Of the 23 rows, 4 depend on
// W::TaxReporting and 6 on W::Payments, which leaves 13 without a condition. The value is one
// figure, MarginTotal, in place of the net, tax and gross columns of the other invoices, and 1855
// reads TerritorialityLocal where the table of invoice lists reads Territoriality. A column copied
// from that table therefore needs its cell checked, not just its label.
constexpr DocColumn kMarginListColumns[] = {
    {12, 3, "", DocCell::ObjectType},
    {2701, 3, "", DocCell::ObjectId},
    {1793, 6, "BASICDOCUMENTDATA_SERIAL_NO", DocCell::SerialNo},
    {1799, 6, "BASICDOCUMENTDATA_DUPLICATE", DocCell::Duplicate},
    {1795, 8, "BASICDOCUMENTDATA_DATE_OF_ISSUE", DocCell::IssueDate},
    {422, 6, "MARGININVOICE_PURCHASER", DocCell::RecipientName},
    {2550, 6, "MARGININVOICE_PURCHASER_VAT_NUMBER", DocCell::RecipientCompactNip},
    {1868, 12, "BASICINVOICEDATA_SCOPE", DocCell::Scope},
    {1855, 12, "BASICINVOICEDATA_TERRITORIALITY", DocCell::TerritorialityLocal, W::TaxReporting},
    {1858, 8, "BASICINVOICEDATA_VAT_DATE", DocCell::VatDate, W::TaxReporting},
    {1881, 12, "BASICINVOICEDATA_PROCEDURES", DocCell::Procedures, W::TaxReporting},
    {1879, 12, "BASICINVOICEDATA_PRODUCT_GROUPS", DocCell::ProductGroups, W::TaxReporting},
    {2795, 12, "PAYMENTTERMS_MODE", DocCell::TermsMode, W::Payments},
    {2794, 8, "PAYMENTTERMS_DATE", DocCell::TermsDueOrNone, W::Payments},
    {543, 5, "MARGININVOICE_VALUE", DocCell::MarginTotal},
    {2714, 5, "BASICINVOICE_GROSS_BALANCE", DocCell::Balance},
    {1194, 8, "PAYMENT_DATE", DocCell::LastPaymentDate, W::Payments},
    {2709, 5, "BASICINVOICE_PAID_AMOUNT", DocCell::PaidAmount, W::Payments},
    {2710, 5, "BASICINVOICE_REMAINING_AMOUNT", DocCell::RemainingAmount, W::Payments},
    {1859, 1, "BASICINVOICEDATA_STORE_PAYMENT_INFORMATION", DocCell::StoresPayments, W::Payments},
    {326, 12, "MARGININVOICE_CURRENCY", DocCell::Currency},
    {2707, 10, "MARGININVOICE_PRODUCTS", DocCell::Products},
    {1893, 12, "BASICINVOICEDATA_KSEF_STATUS", DocCell::KsefStatus},
};

// Stands apart from kExportQueries because its lines have price and amount cells of their own and
// its tax rate has another type.
constexpr DocumentQuery kMarginExportQueries[] = {{51, 35, 0}};
// Lines are priced by MarginLinePrice and MarginLineAmount under ids 576 and 577, so 466, 467 and
// 216 to 218 do not appear. The total keeps the id 2705 and the label of the other exports but is
// worked out by MarginTotal, not LinesGross: the same id does not mean the same cell across
// families. There is also no VAT date column, and no net or tax total beside the gross one.
constexpr DocColumn kMarginExportColumns[] = {
    {1793, 6, "BASICDOCUMENTDATA_SERIAL_NO", DocCell::SerialNo},
    {1795, 8, "BASICDOCUMENTDATA_DATE_OF_ISSUE", DocCell::IssueDate},
    {1800, 8, "BASICDOCUMENTDATA_DUPLICATE_DATE", DocCell::DuplicateDate},
    {1922, 8, "SALEDOCUMENTDATA_DATE_OF_SALE", DocCell::DateOfSale},
    {2706, 12, "BASICINVOICE_CURRENCY", DocCell::Currency},
    {1805, 4, "BASICDOCUMENTDATA_EXCHANGE_RATE", DocCell::ExchangeRate},
    {1797, 6, "BASICDOCUMENTDATA_AGREEMENT", DocCell::Agreement},
    {2763, 6, "BASICDOCUMENT_ISSUER_NAME", DocCell::IssuerName},
    {2764, 10, "BASICDOCUMENT_ISSUER_ADDRESS", DocCell::IssuerAddress},
    {2765, 6, "BASICDOCUMENT_ISSUER_NIP", DocCell::IssuerNip},
    {2766, 6, "BASICDOCUMENT_RECIPIENT_NAME", DocCell::RecipientName},
    {2767, 10, "BASICDOCUMENT_RECIPIENT_ADDRESS", DocCell::RecipientAddress},
    {2768, 6, "BASICDOCUMENT_RECIPIENT_NIP", DocCell::RecipientNip},
    {213, 6, "REGINVOICERECORD_PRODUCT", DocCell::LineProduct},
    {214, 4, "REGINVOICERECORD_QUANTITY", DocCell::LineQuantity},
    {464, 6, "PRODUCT_UNIT_TYPE", DocCell::LineUnit},
    {463, 6, "PRODUCT_SYMBOL", DocCell::LineSymbol},
    {465, 4, "PRODUCT_DISCOUNT", DocCell::LineDiscount},
    {576, 5, "MARGININVOICERECORD_PRICE", DocCell::MarginLinePrice},
    {577, 5, "MARGININVOICERECORD_AMOUNT", DocCell::MarginLineAmount},
    // Typed as text here, unlike the other exports.
    {468, 6, "PRODUCT_TAX_RATE", DocCell::LineTaxRate},
    {2705, 5, "BASICINVOICE_GROSS_VALUE", DocCell::MarginTotal},
    {1801, 10, "BASICDOCUMENTDATA_REMARKS", DocCell::Remarks},
    {2795, 12, "PAYMENTTERMS_MODE", DocCell::TermsMode},
    {2794, 8, "PAYMENTTERMS_DATE", DocCell::TermsDue},
};

// Daily sales reports: the register (no payment columns) and the export.
constexpr DocumentQuery kDailyListQueries[] = {{34, 38, 0}};
// A report has no recipient columns, neither name nor tax number, and no balance. Of the 14 rows,
// 4 depend on W::TaxReporting and the other 10 have no condition. No row uses W::Payments, which
// agrees with the second flag of this family being false in kFamilies; a payment column added here
// would need that flag looked at as well.
constexpr DocColumn kDailyListColumns[] = {
    {12, 3, "", DocCell::ObjectType},
    {2701, 3, "", DocCell::ObjectId},
    {1793, 6, "BASICDOCUMENTDATA_SERIAL_NO", DocCell::SerialNo},
    {1799, 6, "BASICDOCUMENTDATA_DUPLICATE", DocCell::Duplicate},
    {1795, 8, "BASICDOCUMENTDATA_DATE_OF_ISSUE", DocCell::IssueDate},
    {1855, 12, "BASICINVOICEDATA_TERRITORIALITY", DocCell::TerritorialityLocal, W::TaxReporting},
    {1858, 8, "BASICINVOICEDATA_VAT_DATE", DocCell::VatDate, W::TaxReporting},
    {1881, 12, "BASICINVOICEDATA_PROCEDURES", DocCell::Procedures, W::TaxReporting},
    {1879, 12, "BASICINVOICEDATA_PRODUCT_GROUPS", DocCell::ProductGroups, W::TaxReporting},
    {603, 5, "DAILYREPORT_NET_VALUE", DocCell::LinesNet},
    {604, 5, "DAILYREPORT_TAX_AMOUNT", DocCell::LinesTax},
    {605, 5, "DAILYREPORT_GROSS_VALUE", DocCell::LinesGross},
    {326, 12, "DAILYREPORT_CURRENCY", DocCell::Currency},
    {2707, 10, "DAILYREPORT_PRODUCTS", DocCell::Products},
};

// Separate from the register because the two differ in their columns and in the first flag of the
// family, which is set for a whole family and not for a single query.
constexpr DocumentQuery kDailyExportQueries[] = {{55, 38, 0}};
// Net, tax and gross appear twice: 216 to 218 for the line, and 2703 to 2705 for the document,
// summed up by the Lines cells. Keep the two groups apart when changing one, as their DocCell
// names differ by a single letter (LineNet and LinesNet). Recipient, agreement and payment terms
// are absent, unlike in the export of the invoices.
constexpr DocColumn kDailyExportColumns[] = {
    {1793, 6, "BASICDOCUMENTDATA_SERIAL_NO", DocCell::SerialNo},
    {1795, 8, "BASICDOCUMENTDATA_DATE_OF_ISSUE", DocCell::IssueDate},
    {1800, 8, "BASICDOCUMENTDATA_DUPLICATE_DATE", DocCell::DuplicateDate},
    {1858, 8, "BASICINVOICEDATA_VAT_DATE", DocCell::VatDate},
    // A report has no sales data: its own date stands for the date of sale.
    {1922, 8, "SALEDOCUMENTDATA_DATE_OF_SALE", DocCell::ReportDate},
    {2763, 6, "BASICDOCUMENT_ISSUER_NAME", DocCell::IssuerName},
    {2764, 10, "BASICDOCUMENT_ISSUER_ADDRESS", DocCell::IssuerAddress},
    {2765, 6, "BASICDOCUMENT_ISSUER_NIP", DocCell::IssuerNip},
    {2706, 12, "BASICINVOICE_CURRENCY", DocCell::Currency},
    {1805, 4, "BASICDOCUMENTDATA_EXCHANGE_RATE", DocCell::ExchangeRate},
    {213, 6, "REGINVOICERECORD_PRODUCT", DocCell::LineProduct},
    {214, 4, "REGINVOICERECORD_QUANTITY", DocCell::LineQuantity},
    {464, 6, "PRODUCT_UNIT_TYPE", DocCell::LineUnit},
    {463, 6, "PRODUCT_SYMBOL", DocCell::LineSymbol},
    {465, 4, "PRODUCT_DISCOUNT", DocCell::LineDiscount},
    {466, 5, "PRODUCT_NET_PRICE", DocCell::LineNetPrice},
    {467, 5, "PRODUCT_GROSS_PRICE", DocCell::LineGrossPrice},
    {468, 4, "PRODUCT_TAX_RATE", DocCell::LineTaxRate},
    {216, 5, "REGINVOICERECORD_NET_AMOUNT", DocCell::LineNet},
    {217, 5, "REGINVOICERECORD_TAX_AMOUNT", DocCell::LineTax},
    {218, 5, "REGINVOICERECORD_GROSS_AMOUNT", DocCell::LineGross},
    {2703, 5, "BASICINVOICE_NET_VALUE", DocCell::LinesNet},
    {2704, 5, "BASICINVOICE_TAX_AMOUNT", DocCell::LinesTax},
    {2705, 5, "BASICINVOICE_GROSS_VALUE", DocCell::LinesGross},
    {1801, 10, "BASICDOCUMENTDATA_REMARKS", DocCell::Remarks},
};

// Correcting notes: the register (33) and the export (54), both a row per note.
constexpr DocumentQuery kNoteQueries[] = {{33, 44, 0}, {54, 44, 0}};
// Position bits once more, 33 first and 54 second. Both queries can share one family, though one
// is a register and one an export, because they agree on the row per note.
constexpr std::uint8_t kN33 = 1, kN54 = 2;
// Three rows have no mask and serve both queries: 1793, 1795 and 642. Query 33 adds 5 rows and
// gets 8 columns; query 54 adds 9 and gets 12. The recipient's name comes from one cell but under
// different ids, 422 for 33 and 2766 for 54, and the tax number changes its cell too, from
// RecipientCompactNip to RecipientNip. The type and id of the object go to the register alone.
constexpr DocColumn kNoteColumns[] = {
    {12, 3, "", DocCell::ObjectType, W::Always, kN33},
    {2701, 3, "", DocCell::ObjectId, W::Always, kN33},
    {1793, 6, "BASICDOCUMENTDATA_SERIAL_NO", DocCell::SerialNo},
    {1799, 6, "BASICDOCUMENTDATA_DUPLICATE", DocCell::Duplicate, W::Always, kN33},
    {1795, 8, "BASICDOCUMENTDATA_DATE_OF_ISSUE", DocCell::IssueDate},
    {1800, 8, "BASICDOCUMENTDATA_DUPLICATE_DATE", DocCell::DuplicateDate, W::Always, kN54},
    {642, 6, "CRTDOCUMENTDATA_CI_SERIAL_NO", DocCell::CorrectedNumber},
    {422, 6, "CRTNOTE_RECIPIENT", DocCell::RecipientName, W::Always, kN33},
    {2550, 6, "CRTNOTE_RECIPIENT_VAT_NUMBER", DocCell::RecipientCompactNip, W::Always, kN33},
    {2763, 6, "BASICDOCUMENT_ISSUER_NAME", DocCell::IssuerName, W::Always, kN54},
    {2764, 10, "BASICDOCUMENT_ISSUER_ADDRESS", DocCell::IssuerAddress, W::Always, kN54},
    {2765, 6, "BASICDOCUMENT_ISSUER_NIP", DocCell::IssuerNip, W::Always, kN54},
    {2766, 6, "BASICDOCUMENT_RECIPIENT_NAME", DocCell::RecipientName, W::Always, kN54},
    {2767, 10, "BASICDOCUMENT_RECIPIENT_ADDRESS", DocCell::RecipientAddress, W::Always, kN54},
    {2768, 6, "BASICDOCUMENT_RECIPIENT_NIP", DocCell::RecipientNip, W::Always, kN54},
    {672, 10, "CRTNOTEDATA_INCORRECT_DATA", DocCell::IncorrectText, W::Always, kN54},
    {673, 10, "CRTNOTEDATA_CORRECTED_DATA", DocCell::CorrectedText, W::Always, kN54},
};

// Correcting invoices: the register and the export of their corrected lines.
constexpr DocumentQuery kCorrectionListQueries[] = {{32, 58, 0}};
// Totals come from the Document cells, not from the Lines cells used for ordinary invoices, and
// the corrected document's number is added as 642. Of the 24 rows, 4 depend on W::TaxReporting and
// 4 on W::Payments: the two terms columns, 2795 and 2794, are not offered here. Ids 2709 and 2710
// keep their usual cells, PaidAmount and RemainingAmount, although the label of 2709 speaks of a
// settled amount.
constexpr DocColumn kCorrectionListColumns[] = {
    {12, 3, "", DocCell::ObjectType},
    {2701, 3, "", DocCell::ObjectId},
    {1793, 6, "BASICDOCUMENTDATA_SERIAL_NO", DocCell::SerialNo},
    {1799, 6, "BASICDOCUMENTDATA_DUPLICATE", DocCell::Duplicate},
    {1795, 8, "BASICDOCUMENTDATA_DATE_OF_ISSUE", DocCell::IssueDate},
    {642, 6, "CRTDOCUMENTDATA_CI_SERIAL_NO", DocCell::CorrectedNumber},
    {422, 6, "BASICDOCUMENTDATA_RECIPIENT", DocCell::RecipientName},
    {2550, 6, "CRTINVOICE_CI_PURCHASER_VAT_NUMBER", DocCell::RecipientCompactNip},
    {1868, 12, "BASICINVOICEDATA_SCOPE", DocCell::Scope},
    {1855, 12, "BASICINVOICEDATA_TERRITORIALITY", DocCell::Territoriality, W::TaxReporting},
    {1858, 8, "BASICINVOICEDATA_VAT_DATE", DocCell::VatDate, W::TaxReporting},
    {1881, 12, "BASICINVOICEDATA_PROCEDURES", DocCell::Procedures, W::TaxReporting},
    {1879, 12, "BASICINVOICEDATA_PRODUCT_GROUPS", DocCell::ProductGroups, W::TaxReporting},
    {1163, 5, "CRTINVOICE_NET_VALUE", DocCell::DocumentNet},
    {1164, 5, "CRTINVOICE_TAX_AMOUNT", DocCell::DocumentTax},
    {1165, 5, "CRTINVOICE_GROSS_VALUE", DocCell::DocumentGross},
    {2714, 5, "BASICINVOICE_GROSS_BALANCE", DocCell::Balance},
    {1194, 8, "PAYMENT_DATE", DocCell::LastPaymentDate, W::Payments},
    {2709, 5, "CRTINVOICE_SETTLED_AMOUNT", DocCell::PaidAmount, W::Payments},
    {2710, 5, "CRTINVOICE_REMAINING_AMOUNT", DocCell::RemainingAmount, W::Payments},
    {1859, 1, "BASICINVOICEDATA_STORE_PAYMENT_INFORMATION", DocCell::StoresPayments, W::Payments},
    {326, 12, "CRTINVOICE_CURRENCY", DocCell::Currency},
    {2707, 10, "CRTINVOICE_PRODUCTS", DocCell::Products},
    {1893, 12, "BASICINVOICEDATA_KSEF_STATUS", DocCell::KsefStatus},
};

// Kept apart from the register since it goes by corrected lines, which the first flag in kFamilies
// sets for the family as a whole.
constexpr DocumentQuery kCorrectionExportQueries[] = {{53, 58, 0}};
// Line columns keep the ids of the other exports, but their cells are the CrtLine ones: 214 and
// 216 to 218 give the change made by the correction, not the full quantity or amount of a line.
// Whoever compares 216 between exports is thus comparing an amount with a difference. The date of
// sale is that of the corrected document and has its own id, 644, in place of 1922. Symbol,
// discount, prices and tax rate have no column here.
constexpr DocColumn kCorrectionExportColumns[] = {
    {1793, 6, "BASICDOCUMENTDATA_SERIAL_NO", DocCell::SerialNo},
    {1795, 8, "BASICDOCUMENTDATA_DATE_OF_ISSUE", DocCell::IssueDate},
    {1800, 8, "BASICDOCUMENTDATA_DUPLICATE_DATE", DocCell::DuplicateDate},
    {1858, 8, "BASICINVOICEDATA_VAT_DATE", DocCell::VatDate},
    {644, 8, "CRTDOCUMENTDATA_CI_DATE_OF_SALE", DocCell::CorrectedDateOfSale},
    {642, 6, "CRTDOCUMENTDATA_CI_SERIAL_NO", DocCell::CorrectedNumber},
    {2706, 12, "BASICINVOICE_CURRENCY", DocCell::Currency},
    {1805, 4, "BASICDOCUMENTDATA_EXCHANGE_RATE", DocCell::ExchangeRate},
    {1864, 1, "BASICINVOICEDATA_REVERSE_CHARGE", DocCell::ReverseCharge},
    {1865, 1, "BASICINVOICEDATA_SIMPLIFIED", DocCell::Simplified},
    {2763, 6, "BASICDOCUMENT_ISSUER_NAME", DocCell::IssuerName},
    {2764, 10, "BASICDOCUMENT_ISSUER_ADDRESS", DocCell::IssuerAddress},
    {2765, 6, "BASICDOCUMENT_ISSUER_NIP", DocCell::IssuerNip},
    {2766, 6, "BASICDOCUMENT_RECIPIENT_NAME", DocCell::RecipientName},
    {2767, 10, "BASICDOCUMENT_RECIPIENT_ADDRESS", DocCell::RecipientAddress},
    {2768, 6, "BASICDOCUMENT_RECIPIENT_NIP", DocCell::RecipientNip},
    {213, 6, "REGINVOICERECORD_PRODUCT", DocCell::CrtLineName},
    {214, 4, "REGINVOICERECORD_QUANTITY", DocCell::CrtLineQuantityChange},
    {464, 6, "PRODUCT_UNIT_TYPE", DocCell::CrtLineUnit},
    {1123, 6, "CRTINVOICERECORD_TITLE", DocCell::CrtLineTitle},
    {216, 5, "REGINVOICERECORD_NET_AMOUNT", DocCell::CrtLineNetChange},
    {217, 5, "REGINVOICERECORD_TAX_AMOUNT", DocCell::CrtLineTaxChange},
    {218, 5, "REGINVOICERECORD_GROSS_AMOUNT", DocCell::CrtLineGrossChange},
    {2703, 5, "BASICINVOICE_NET_VALUE", DocCell::DocumentNet},
    {2704, 5, "BASICINVOICE_TAX_AMOUNT", DocCell::DocumentTax},
    {2705, 5, "BASICINVOICE_GROSS_VALUE", DocCell::DocumentGross},
    {1801, 10, "BASICDOCUMENTDATA_REMARKS", DocCell::Remarks},
};

// The first flag is true for the exports that give a row per line and false for a row per
// document, which is why the notes, export included, have false. The second is true just for the
// families with W::Payments rows, the third just for those with W::TaxReporting rows; the daily
// register, with tax rows but no payment rows, has false and true. Flags left off at the end take
// their defaults. Together the families cover the ids 25 to 34 and 46 to 55, each once, so the
// order of the families does not decide which one answers.
constexpr DocumentFamily kFamilies[] = {
    {kListQueries, kListColumns, false, true, true},
    {kExportQueries, kExportColumns, true},
    {kMarginListQueries, kMarginListColumns, false, true, true},
    {kMarginExportQueries, kMarginExportColumns, true},
    {kDailyListQueries, kDailyListColumns, false, false, true},
    {kDailyExportQueries, kDailyExportColumns, true},
    {kNoteQueries, kNoteColumns, false},
    {kCorrectionListQueries, kCorrectionListColumns, false, true, true},
    {kCorrectionExportQueries, kCorrectionExportColumns, true},
};

} // namespace

// The one entry point into the tables above, which are hidden in the unnamed namespace. A new
// query needs no branch here: adding it to a family, or adding a family to kFamilies, is enough on
// this side.
bool DocumentList(TQueryFrame& frame)
{
    // The result is passed on unchanged, so the caller sees exactly what the walk reports for this
    // frame.
    return WalkDocuments(frame, kFamilies);
}

} // namespace Dbstorage::FvQueries
