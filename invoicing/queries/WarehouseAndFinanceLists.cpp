/*
 * Describes ten families of document lists as constant tables and hands them to WalkDocuments
 * together with the frame. A family joins an array of queries, which give the query id and the
 * document classes and types covered, with an array of columns, which give number, type code, name
 * and cell kind. A column may also carry a condition and a mask whose bits follow the order of the
 * family's queries, so queries and masks must change together. No query id occurs in two families,
 * so a query can fit only one of them.
 */
#include "DocumentWalker.h"
#include "FvQueries.h"

// The document lists beside the sales documents: warehouse notes, payment documents, reminders
// and demands, interest notes, fiscal receipts and accounting notes.
namespace Dbstorage::FvQueries {

namespace {

using C = DocCell;
using W = DocColumnWhen;
// The mask comes after the condition in a column's initializer, so a column limited to certain
// queries must state a condition first. This short name fills that place.
constexpr W A = W::Always;

// Goods dispatched (81) and received (84) notes of a period, a row per note.
constexpr DocumentQuery kWarehouseQueries[] = {
    {82, 81, 0, 84}, {83, 81, 18}, {84, 84, 20}, {85, 81, 19}, {86, 84, 21}};
// One bit for each entry of kWarehouseQueries, in order: 82 is entry 0 and gets 1, 86 is entry 4
// and gets 16. Moving or inserting a query without changing these values would give its columns to
// a neighbour.
constexpr std::uint8_t kW82 = 1, kW83 = 2, kW84 = 4, kW85 = 8, kW86 = 16;
// Dispatched is 2 | 8 = 10 and received is 4 | 16 = 20. With kW82 they make 31, all five queries
// without overlap, so each query gets exactly one of the three columns numbered 422 and one of the
// three numbered 2550.
constexpr std::uint8_t kDispatched = kW83 | kW85, kReceived = kW84 | kW86;
// Query 82 mixes both classes, so its party columns have neutral names and it has no value or
// currency columns. It gets 9 columns, as do 84 and 86, while 83 and 85 get 13.
constexpr DocColumn kWarehouseColumns[] = {
    {12, 3, "", C::ObjectType},
    {1591, 3, "", C::ObjectId},
    {1792, 3, "", C::DocumentType},
    {1793, 6, "BASICDOCUMENTDATA_SERIAL_NO", C::SerialNo},
    {1795, 8, "BASICDOCUMENTDATA_DATE_OF_ISSUE", C::IssueDate},
    {422, 6, "INVENTORYDOCUMENT_CUSTOMER", C::RecipientName, A, kW82},
    {422, 6, "GDN_RECIPIENT", C::RecipientName, A, kDispatched},
    {422, 6, "GRN_SUPPLIER", C::RecipientName, A, kReceived},
    {2550, 6, "CUSTOMER_VAT_NUMBER", C::RecipientCompactNip, A, kW82},
    {2550, 6, "GDN_RECIPIENT_VAT_NUMBER", C::RecipientCompactNip, A, kDispatched},
    {2550, 6, "GRN_SUPPLIER_VAT_NUMBER", C::RecipientCompactNip, A, kReceived},
    {1665, 5, "GDN_NET_VALUE", C::LinesNet, A, kDispatched},
    {1666, 5, "GDN_TAX_AMOUNT", C::LinesTax, A, kDispatched},
    {1667, 5, "GDN_GROSS_VALUE", C::LinesGross, A, kDispatched},
    {326, 12, "GDN_CURRENCY", C::Currency, A, kDispatched},
    {1595, 10, "INVENTORYDOCUMENT_PRODUCTS", C::UniqueProducts},
    // 1 or -1 here, unlike the line exports.
    {1583, 2, "INVENTORYDOCUMENTDATA_ACCEPTED", C::AcceptedSigned},
};

// The same notes with their lines: a row per note carrying its first line, or (line 2) a row
// per line.
constexpr DocumentQuery kWarehouseLineQueries[] = {
    {88, 81, 18}, {89, 84, 20}, {90, 81, 19}, {91, 84, 21}};
// These bits follow kWarehouseLineQueries: 88 and 90 are entries 0 and 2, giving 5, and 89 and 91
// are entries 1 and 3, giving 10. The masks of the other warehouse table must not be used here:
// kDispatched is also 10, which in this table would select the received notes.
constexpr std::uint8_t kDispatchedLines = 1 | 4, kReceivedLines = 2 | 8;
// Dispatched notes get 24 columns and received notes 12, because the values, prices, tax, discount
// and symbol are masked to the dispatched side. One cell kind can appear under two numbers, such
// as LineProduct under 1613 and 1732; the masks keep a query from showing both.
constexpr DocColumn kWarehouseLineColumns[] = {
    {1793, 6, "BASICDOCUMENTDATA_SERIAL_NO", C::SerialNo},
    {1795, 8, "BASICDOCUMENTDATA_DATE_OF_ISSUE", C::IssueDate},
    {2763, 6, "BASICDOCUMENT_ISSUER_NAME", C::IssuerName},
    {2764, 10, "BASICDOCUMENT_ISSUER_ADDRESS", C::IssuerAddress},
    {2765, 6, "BASICDOCUMENT_ISSUER_NIP", C::IssuerNip},
    {1669, 6, "GDN_RECIPIENT_NAME", C::RecipientName, A, kDispatchedLines},
    {1670, 6, "GDN_RECIPIENT_ADDRESS", C::RecipientAddress, A, kDispatchedLines},
    {1671, 6, "GDN_RECIPIENT_NIP", C::RecipientNip, A, kDispatchedLines},
    {1665, 5, "GDN_NET_VALUE", C::LinesNet, A, kDispatchedLines},
    {1666, 5, "GDN_TAX_AMOUNT", C::LinesTax, A, kDispatchedLines},
    {1667, 5, "GDN_GROSS_VALUE", C::LinesGross, A, kDispatchedLines},
    {1668, 12, "GDN_CURRENCY", C::Currency, A, kDispatchedLines},
    {1714, 6, "GRN_SUPPLIER_NAME", C::RecipientName, A, kReceivedLines},
    {1715, 10, "GRN_SUPPLIER_ADDRESS", C::RecipientAddress, A, kReceivedLines},
    {1716, 6, "GRN_SUPPLIER_NIP", C::RecipientNip, A, kReceivedLines},
    {1583, 1, "INVENTORYDOCUMENTDATA_ACCEPTED", C::Accepted},
    {1613, 6, "GDNRECORD_PRODUCT", C::LineProduct, A, kDispatchedLines},
    {1614, 4, "GDNRECORD_QUANTITY", C::LineQuantity, A, kDispatchedLines},
    {1732, 6, "GRNSIMPLERECORD_PRODUCT", C::LineProduct, A, kReceivedLines},
    {1733, 4, "GRNSIMPLERECORD_QUANTITY", C::LineQuantity, A, kReceivedLines},
    {464, 6, "PRODUCT_UNIT_TYPE", C::LineUnit},
    {463, 6, "PRODUCT_SYMBOL", C::LineSymbol, A, kDispatchedLines},
    {465, 4, "PRODUCT_DISCOUNT", C::LineDiscount, A, kDispatchedLines},
    {466, 5, "PRODUCT_NET_PRICE", C::LineNetPrice, A, kDispatchedLines},
    {467, 5, "PRODUCT_GROSS_PRICE", C::LineGrossPrice, A, kDispatchedLines},
    {468, 4, "PRODUCT_TAX_RATE", C::LineTaxRate, A, kDispatchedLines},
    {1615, 5, "GDNRECORD_NET_AMOUNT", C::LineNet, A, kDispatchedLines},
    {1616, 5, "GDNRECORD_TAX_AMOUNT", C::LineTax, A, kDispatchedLines},
    {1617, 5, "GDNRECORD_GROSS_AMOUNT", C::LineGross, A, kDispatchedLines},
};

// Cash receipts (52: types 11 and 12) and remittance forms (51: type 13), each with the invoice
// it pays.
constexpr DocumentQuery kPaymentQueries[] = {{58, 52, 11},    {59, 52, 12},     {60, 51, 13},
                                             {61, 52, 0, 51}, {62, 52, 11, 51}, {63, 52, 12, 51},
                                             {64, 52, 13, 51}};
// Query 64 is entry 6 of kPaymentQueries, hence 1 << 6 = 64. The value follows the position, and
// its match with the query id is chance.
constexpr std::uint8_t kP64 = 64;
// Queries 58 to 63 get 14 columns and 64 gets 18. Query 60 also covers type 13, but without the
// account columns. The invoice number and link depend on the paid invoice, for which the family
// sets JoinsPaidInvoice. Columns 806 and 802 have the Empty cell kind: they keep their place in
// the layout and carry no value.
constexpr DocColumn kPaymentColumns[] = {
    {12, 3, "", C::ObjectType},
    {791, 3, "", C::ObjectId},
    {1792, 3, "", C::DocumentType},
    {1793, 6, "BASICDOCUMENTDATA_SERIAL_NO", C::SerialNo},
    {1795, 8, "BASICDOCUMENTDATA_DATE_OF_ISSUE", C::IssueDate},
    {784, 6, "PAYMENTDOCUMENTDATA_RECIPIENT", C::PayRecipient},
    {782, 6, "PAYMENTDOCUMENTDATA_REMITTER", C::PayRemitter},
    // The header's title.
    {795, 6, "PAYMENTDOCUMENT_TITLE", C::Agreement},
    {793, 6, "PAYMENTDOCUMENT_INVOICE", C::PaidInvoiceNumber},
    {2702, 3, "BASICINVOICE_DATA", C::PaidInvoiceLink},
    {786, 5, "PAYMENTDOCUMENTDATA_AMOUNT", C::PayAmount},
    {794, 5, "PAYMENTDOCUMENT_BALANCE", C::PaySignedAmount},
    {796, 12, "PAYMENTDOCUMENT_CURRENCY", C::PayCurrency},
    {797, 12, "PAYMENTDOCUMENT_CUSTOMER", C::PayCounterparty},
    {804, 6, "REMITTANCEFORMDATA_RECIPIENTS_ACCOUNT", C::RecipientsAccount, A, kP64},
    {803, 6, "REMITTANCEFORMDATA_REMITTERS_ACCOUNT", C::RemittersAccount, A, kP64},
    {806, 6, "REMITTANCEFORMDATA_PURPOSE", C::Empty, A, kP64},
    {802, 6, "REMITTANCEFORMDATA_PAYMENT_MODE", C::Empty, A, kP64},
};

// Reminders (type 14) and demands (15): the list of 67, kept type on line 0.
constexpr DocumentQuery kReminderListQueries[] = {{67, 61, 0}};
// With a single query, no column needs a mask. The query itself gives type 0, and the family sets
// TypeLine because the wanted type comes from the frame.
constexpr DocColumn kReminderListColumns[] = {
    {1271, 3, "", C::ObjectId},
    {1792, 3, "", C::DocumentType},
    {1793, 6, "BASICDOCUMENTDATA_SERIAL_NO", C::SerialNo},
    {1795, 8, "BASICDOCUMENTDATA_DATE_OF_ISSUE", C::IssueDate},
    {422, 6, "REMINDER_RECIPIENT", C::RecipientName},
    {2550, 6, "REMINDER_RECIPIENT_VAT_NUMBER", C::RecipientCompactNip},
    {1279, 5, "REMINDER_DELAYED_AMOUNT", C::OverdueTotal},
    {1275, 5, "REMINDER_INTEREST_AMOUNT", C::InterestTotal},
    {1276, 5, "REMINDER_TOTAL_AMOUNT", C::ReminderTotal},
    {326, 12, "REMINDER_CURRENCY", C::Currency},
    {1278, 8, "REMINDER_REQUESTED_PAYMENT_DATE", C::RequestedPaymentDate},
};

// Reminders (70) and demands (71) with their parties and records.
constexpr DocumentQuery kReminderQueries[] = {{70, 61, 14}, {71, 61, 15}};
// Both queries share all columns and differ only in the document type. RecordText serves 1224,
// 1225 and 1227, and the last two even have the same type code, so only number and name tell them
// apart. Changing such a number is therefore more than a change of label.
constexpr DocColumn kReminderColumns[] = {
    {1793, 6, "BASICDOCUMENTDATA_SERIAL_NO", C::SerialNo},
    {1795, 8, "BASICDOCUMENTDATA_DATE_OF_ISSUE", C::IssueDate},
    {1403, 6, "VINDICATIONDOCUMENT_CURRENCY", C::Currency},
    {2763, 6, "BASICDOCUMENT_ISSUER_NAME", C::IssuerName},
    {2764, 10, "BASICDOCUMENT_ISSUER_ADDRESS", C::IssuerAddress},
    {2765, 6, "BASICDOCUMENT_ISSUER_NIP", C::IssuerNip},
    {2766, 6, "BASICDOCUMENT_RECIPIENT_NAME", C::RecipientName},
    {2767, 10, "BASICDOCUMENT_RECIPIENT_ADDRESS", C::RecipientAddress},
    {2768, 6, "BASICDOCUMENT_RECIPIENT_NIP", C::RecipientNip},
    {1224, 6, "REMINDERRECORD_DOCUMENT_SEQ_NO", C::RecordText},
    {1225, 8, "REMINDERRECORD_DOCUMENT_DATE", C::RecordText},
    {1226, 5, "REMINDERRECORD_TOTAL_AMOUNT", C::RecordAmount},
    {1228, 5, "REMINDERRECORD_PAID_AMOUNT", C::RecordAmount},
    {1231, 5, "REMINDERRECORD_PENDING_AMOUNT", C::RecordPending},
    {1227, 8, "REMINDERRECORD_PAYMENT_MATURITY", C::RecordText},
    {1232, 2, "REMINDERRECORD_DELAY", C::RecordDelay},
    {1229, 4, "REMINDERRECORD_INTEREST_RATE", C::RecordRate},
    {1233, 5, "REMINDERRECORD_INTEREST_AMOUNT", C::RecordInterest},
    {1274, 5, "REMINDER_PENDING_AMOUNT", C::PendingTotal},
    {1275, 5, "REMINDER_INTEREST_AMOUNT", C::InterestTotal},
    {1276, 5, "REMINDER_TOTAL_AMOUNT", C::ReminderTotal},
    {1278, 8, "REMINDER_REQUESTED_PAYMENT_DATE", C::RequestedPaymentDate},
    {1801, 10, "BASICDOCUMENTDATA_REMARKS", C::Remarks},
};

// Interest notes: the list (69, payment columns on line 2) and the export with records (72).
// The list's due date checks the payment mode, the export's does not.
constexpr DocumentQuery kInterestListQueries[] = {{69, 66, 0}};
constexpr DocColumn kInterestListColumns[] = {
    {1361, 3, "", C::ObjectId},
    {1793, 6, "BASICDOCUMENTDATA_SERIAL_NO", C::SerialNo},
    {1795, 8, "BASICDOCUMENTDATA_DATE_OF_ISSUE", C::IssueDate},
    {422, 6, "INTERESTNOTE_RECIPIENT", C::RecipientName},
    {2550, 6, "INTERESTNOTE_RECIPIENT_VAT_NUMBER", C::RecipientCompactNip},
    {2795, 12, "PAYMENTTERMS_MODE", C::TermsMode, W::Payments},
    {2794, 8, "PAYMENTTERMS_DATE", C::TermsDueOrNone, W::Payments},
    {1364, 5, "INTERESTNOTE_AMOUNT", C::InterestTotal},
    {1194, 8, "PAYMENT_DATE", C::LastPaymentDate, W::Payments},
    {1365, 5, "INTERESTNOTE_PAID_AMOUNT", C::PaidAmount, W::Payments},
    {1366, 5, "INTERESTNOTE_REMAINING_AMOUNT", C::RemainingAmount, W::Payments},
    {1343, 1, "INTERESTNOTEDATA_STORE_PAYMENT_INFORMATION", C::StoresPayments, W::Payments},
    {326, 12, "REMINDER_CURRENCY", C::Currency},
};

// Class and type are the same as for query 69, so the query id alone decides between list and
// export.
constexpr DocumentQuery kInterestQueries[] = {{72, 66, 0}};
// The record columns, 1314 to 1322, stand between the parties and the total, and the family sets
// PerLine and RowWithoutLines for them. Column 2795 has type code 6 here but 12 in the list, so
// the two tables can't share its entry.
constexpr DocColumn kInterestColumns[] = {
    {1793, 6, "BASICDOCUMENTDATA_SERIAL_NO", C::SerialNo},
    {1795, 8, "BASICDOCUMENTDATA_DATE_OF_ISSUE", C::IssueDate},
    {1403, 6, "VINDICATIONDOCUMENT_CURRENCY", C::Currency},
    {2763, 6, "BASICDOCUMENT_ISSUER_NAME", C::IssuerName},
    {2764, 10, "BASICDOCUMENT_ISSUER_ADDRESS", C::IssuerAddress},
    {2765, 6, "BASICDOCUMENT_ISSUER_NIP", C::IssuerNip},
    {2766, 6, "BASICDOCUMENT_RECIPIENT_NAME", C::RecipientName},
    {2767, 10, "BASICDOCUMENT_RECIPIENT_ADDRESS", C::RecipientAddress},
    {2768, 6, "BASICDOCUMENT_RECIPIENT_NIP", C::RecipientNip},
    {2795, 6, "PAYMENTTERMS_MODE", C::TermsMode},
    {2794, 8, "PAYMENTTERMS_DATE", C::TermsDue},
    {1314, 6, "INTERESTNOTERECORD_DOCUMENT_SEQ_NO", C::RecordText},
    {1315, 8, "INTERESTNOTERECORD_DOCUMENT_DATE", C::RecordText},
    {1316, 5, "INTERESTNOTERECORD_AMOUNT", C::RecordAmount},
    {1317, 8, "INTERESTNOTERECORD_PAYMENT_MATURITY", C::RecordText},
    {1318, 8, "INTERESTNOTERECORD_PAYMENT_DATE", C::RecordText},
    {1321, 2, "INTERESTNOTERECORD_DELAY", C::RecordDelay},
    {1319, 4, "INTERESTNOTERECORD_INTEREST_RATE", C::RecordRate},
    {1322, 5, "INTERESTNOTERECORD_INTEREST_AMOUNT", C::RecordInterest},
    {1364, 5, "INTERESTNOTE_AMOUNT", C::InterestTotal},
    {1801, 10, "BASICDOCUMENTDATA_REMARKS", C::Remarks},
};

// Fiscal receipts: 93 with their totals and product names, 94 with their lines; line 2 gives a
// row per line in both.
constexpr DocumentQuery kFiscalQueries[] = {{93, 86, 0}, {94, 86, 0}};
// Both queries name class 86 with type 0, so these bits are what separates their columns.
constexpr std::uint8_t kF93 = 1, kF94 = 2;
constexpr DocColumn kFiscalColumns[] = {
    {1761, 3, "", C::ObjectId, A, kF93},
    {1795, 8, "BASICDOCUMENTDATA_DATE_OF_ISSUE", C::IssueDate, A, kF93},
    {1757, 2, "FISCALRECEIPTDATA_ORDINAL_NUMBER", C::OrdinalNumber},
    {1766, 7, "FISCALRECEIPT_DATETIME", C::ReceiptDateTime},
    {1763, 5, "FISCALRECEIPT_GROSS_VALUE", C::DocumentGross},
    {1764, 5, "FISCALRECEIPT_TAX_AMOUNT", C::DocumentTax},
    {1755, 12, "FISCALRECEIPTDATA_PAYMENT_MODE", C::FiscalPaymentMode},
    {1752, 1, "FISCALRECEIPTDATA_PRINTED", C::Printed},
    {1767, 12, "FISCALRECEIPT_INVOICE", C::ReceiptInvoice},
    {1765, 10, "FISCALRECEIPT_PRODUCTS", C::UniqueProducts, A, kF93},
    {472, 6, "PRODUCT_FISCAL_NAME", C::LineFiscalName, A, kF94},
    {1784, 4, "FISCALRECEIPTRECORD_QUANTITY", C::LineQuantity, A, kF94},
    {464, 12, "PRODUCT_UNIT_TYPE", C::LineUnit, A, kF94},
    {463, 12, "PRODUCT_SYMBOL", C::LineSymbol, A, kF94},
    {465, 4, "PRODUCT_DISCOUNT", C::LineDiscount, A, kF94},
    {467, 5, "PRODUCT_GROSS_PRICE", C::ReceiptLinePrice, A, kF94},
    {468, 4, "PRODUCT_TAX_RATE", C::LineTaxRate, A, kF94},
    {1786, 5, "FISCALRECEIPTRECORD_GROSS_AMOUNT", C::LineGross, A, kF94},
};

// Accounting notes: the register (76, payment columns on line 2) and the export (77).
constexpr DocumentQuery kAccountingListQueries[] = {{76, 72, 0}};
constexpr DocColumn kAccountingListColumns[] = {
    {1471, 3, "", C::ObjectId},
    {1793, 6, "BASICDOCUMENTDATA_SERIAL_NO", C::SerialNo},
    {1795, 8, "BASICDOCUMENTDATA_DATE_OF_ISSUE", C::IssueDate},
    {422, 6, "ACCOUNTINGNOTE_RECIPIENT", C::RecipientName},
    {2550, 6, "ACCOUNTINGNOTE_RECIPIENT_VAT_NUMBER", C::RecipientCompactNip},
    {2795, 12, "PAYMENTTERMS_MODE", C::TermsMode, W::Payments},
    {2794, 8, "PAYMENTTERMS_DATE", C::TermsDueOrNone, W::Payments},
    {1473, 5, "ACCOUNTINGNOTE_DEBITED", C::DebitTotal},
    {1474, 5, "ACCOUNTINGNOTE_CREDITED", C::CreditTotal},
    {1194, 8, "PAYMENT_DATE", C::LastPaymentDate, W::Payments},
    {1476, 5, "ACCOUNTINGNOTE_PAID_AMOUNT", C::PaidAmount, W::Payments},
    {1475, 5, "ACCOUNTINGNOTE_REMAINING_AMOUNT", C::RemainingAmount, W::Payments},
    {1453, 1, "ACCOUNTINGNOTEDATA_STORE_PAYMENT_INFORMATION", C::StoresPayments, W::Payments},
    {326, 12, "ACCOUNTINGNOTE_CURRENCY", C::Currency},
    {1502, 10, "ACCOUNTINGNOTERECORD_TITLE", C::Titles},
};

// Shares class 72 with query 76; the columns and family settings make the difference.
constexpr DocumentQuery kAccountingQueries[] = {{77, 72, 0}};
// A record's debit and credit have the same cell kind and type code, so swapping 1503 and 1504
// would swap the amounts under the headings. The totals are 1479 and 1480 here but 1473 and 1474
// in the register, with the same cell kinds behind them.
constexpr DocColumn kAccountingColumns[] = {
    {1793, 6, "BASICDOCUMENTDATA_SERIAL_NO", C::SerialNo},
    {1795, 8, "BASICDOCUMENTDATA_DATE_OF_ISSUE", C::IssueDate},
    {1478, 6, "ACCOUNTINGNOTE_CURRENCY", C::Currency},
    {2763, 6, "BASICDOCUMENT_ISSUER_NAME", C::IssuerName},
    {2764, 10, "BASICDOCUMENT_ISSUER_ADDRESS", C::IssuerAddress},
    {2765, 6, "BASICDOCUMENT_ISSUER_NIP", C::IssuerNip},
    {2766, 6, "BASICDOCUMENT_RECIPIENT_NAME", C::RecipientName},
    {2767, 10, "BASICDOCUMENT_RECIPIENT_ADDRESS", C::RecipientAddress},
    {2768, 6, "BASICDOCUMENT_RECIPIENT_NIP", C::RecipientNip},
    {2795, 6, "PAYMENTTERMS_MODE", C::TermsMode},
    {2794, 8, "PAYMENTTERMS_DATE", C::TermsDue},
    {1502, 6, "ACCOUNTINGNOTERECORD_TITLE", C::RecordText},
    {1503, 5, "ACCOUNTINGNOTERECORD_DEBIT", C::RecordAmount},
    {1504, 5, "ACCOUNTINGNOTERECORD_CREDIT", C::RecordAmount},
    {1479, 5, "ACCOUNTINGNOTE_CSV_DEBITED", C::DebitTotal},
    {1480, 5, "ACCOUNTINGNOTE_CSV_CREDITED", C::CreditTotal},
    {1801, 10, "BASICDOCUMENTDATA_REMARKS", C::Remarks},
};

// None of these skips a document with a blank number.
constexpr DocumentFamily kFamilies[] = {
    {.Queries = kWarehouseQueries,
     .Columns = kWarehouseColumns,
     .PerLine = false,
     .NumberedOnly = false,
     .NeedsTables = true},
    {.Queries = kWarehouseLineQueries,
     .Columns = kWarehouseLineColumns,
     .PerLine = true,
     .RowWithoutLines = true,
     .NumberedOnly = false,
     .NeedsTables = true},
    {.Queries = kPaymentQueries,
     .Columns = kPaymentColumns,
     .PerLine = false,
     .NumberedOnly = false,
     .JoinsPaidInvoice = true},
    {.Queries = kReminderListQueries,
     .Columns = kReminderListColumns,
     .PerLine = false,
     .NumberedOnly = false,
     .TypeLine = true},
    {.Queries = kReminderQueries,
     .Columns = kReminderColumns,
     .PerLine = true,
     .RowWithoutLines = true,
     .NumberedOnly = false},
    {.Queries = kInterestListQueries,
     .Columns = kInterestListColumns,
     .PerLine = false,
     .ReadsPayments = true,
     .NumberedOnly = false},
    {.Queries = kInterestQueries,
     .Columns = kInterestColumns,
     .PerLine = true,
     .RowWithoutLines = true,
     .NumberedOnly = false},
    {.Queries = kFiscalQueries,
     .Columns = kFiscalColumns,
     .PerLine = true,
     .RowWithoutLines = true,
     .NumberedOnly = false},
    {.Queries = kAccountingListQueries,
     .Columns = kAccountingListColumns,
     .PerLine = false,
     .ReadsPayments = true,
     .NumberedOnly = false},
    {.Queries = kAccountingQueries,
     .Columns = kAccountingColumns,
     .PerLine = true,
     .RowWithoutLines = true,
     .NumberedOnly = false},
};

} // namespace

// A new list needs table entries, not code, and a new family must be added to kFamilies to be
// found. The initializers there name their members, and C++ requires those names in the order of
// declaration.
bool WarehouseAndFinanceList(TQueryFrame& frame)
{
    return WalkDocuments(frame, kFamilies);
}

} // namespace Dbstorage::FvQueries
