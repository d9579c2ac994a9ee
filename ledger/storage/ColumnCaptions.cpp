/*
 * Turns column ids, text keys and book account numbers into captions in the active language. Both
 * tables hold keys rather than texts, and every lookup ends in DbAlias, which asks for the current
 * language's texts at each call, so nothing here has to be refreshed when the language changes.
 * Column ids are found by binary search in a sorted table, accounts by a plain scan of a short
 * one. A number without a row gives an empty string, not an error.
 */
#include "ColumnCaptions.h"

#include "Codepage.h"
#include "LanguageTexts.h"

#include <algorithm>
#include <iterator>

namespace Dbstorage {

// Keep the ids ascending and unique: the binary search can miss a row that is out of order, and
// its caption would silently come back empty. Gaps are fine. The last field decides whether the
// text goes through the 8-bit code page on its way out.
const ColumnCaptionEntry kColumnCaptions[] = {
    {202, u"CUSTOMER_NAME", true},
    {203, u"CUSTOMER_ADDRESS", true},
    {204, u"CUSTOMER_VATID", true},
    {233, u"BOOKITEM_ITEM_POS", true},
    {234, u"BOOKITEM_EVENT_DATE", true},
    {235, u"BOOKITEM_EVENT_DESCRIPTION", true},
    {236, u"BOOKITEM_DOCUMENT_SEQ_NO", true},
    {237, u"BOOKITEM_AMOUNT", true},
    {238, u"BOOKITEM_ACCOUNT", true},
    {240, u"BOOKITEM_REMARKS", true},
    {241, u"BOOKITEM_FREE_COLUMN", true},
    {242, u"BOOKITEM_CUSTOMER", true},
    {243, u"BOOKITEM_UNDEFINED_CUSTOMER", true},
    {245, u"BOOKITEM_SELECTED_PARTNER_ONLY", true},
    {246, u"BOOKITEM_PARTNER", true},
    {247, u"BOOKITEM_INVESTMENT", true},
    {248, u"BOOKITEM_STOCK_TAKING", true},
    {249, u"BOOKITEM_STOCK_TAKING_TYPE", true},
    {286, u"BOOKMONTH_SALES", true},
    {287, u"BOOKMONTH_OTHER_REVENUES", true},
    {288, u"BOOKMONTH_TOTAL_REVENUES", true},
    {289, u"BOOKMONTH_TOTAL_COSTS", true},
    {290, u"BOOKMONTH_INCOME", true},
    {291, u"BOOKMONTH_RETIREMENT", true},
    {292, u"BOOKMONTH_TAXATION_BASIS", true},
    {293, u"BOOKMONTH_TAX", true},
    {294, u"BOOKMONTH_HEALTH", true},
    {295, u"BOOKMONTH_TAX_DUE", true},
    {296, u"BOOKMONTH_INSTALLMENT", true},
    {302, u"BOOK_YEAR", true},
    {303, u"BOOK_FIRST_MONTH", true},
    {304, u"BOOK_VAT_TAXABLE", true},
    {305, u"BOOK_COMPANY", true},
    {317, u"BOOK_SALES", true},
    {318, u"BOOK_OTHER_REVENUES", true},
    {319, u"BOOK_TOTAL_REVENUES", true},
    {320, u"BOOK_TOTAL_COSTS", true},
    {321, u"BOOK_INCOME", true},
    {322, u"BOOK_MONTH", true},
    {482, u"VATREGISTERRECORD_SERIAL_NO", false},
    {483, u"VATREGISTERRECORD_DATE_OF_ISSUE", false},
    {485, u"VATREGISTERRECORD_CUSTOMER_NAME", false},
    {486, u"VATREGISTERRECORD_CUSTOMER_ADDRESS", false},
    {487, u"VATREGISTERRECORD_CUSTOMER_NIP", false},
    {488, u"VATREGISTERRECORD_TAX_RATE", false},
    {489, u"VATREGISTERRECORD_NET_VALUE", false},
    {490, u"VATREGISTERRECORD_TAX_AMOUNT", false},
    {491, u"VATREGISTERRECORD_GROSS_VALUE", false},
    {492, u"VATREGISTERRECORD_TOTAL_NET", false},
    {493, u"VATREGISTERRECORD_TOTAL_TAX", false},
    {494, u"VATREGISTERRECORD_TOTAL_GROSS", false},
    {495, u"VATREGISTERRECORD_SALES_TYPE", false},
    {496, u"VATREGISTERRECORD_BOOK_ITEM_POS", false},
    {498, u"VATREGISTERRECORD_DATE_OF_SALE", false},
    {499, u"VATREGISTERRECORD_VAT_DATE", false},
    {500, u"VATREGISTERRECORD_RECEPTION_DATE", false},
    {501, u"VATREGISTERRECORD_SALES_TYPE_VALUE", false},
    {662, u"BASICDOCUMENTDATA_DOCUMENT_TYPE", false},
    {663, u"BASICDOCUMENTDATA_SEQ_NO", false},
    {664, u"BASICDOCUMENTDATA_ISSUE_DATE", false},
    {666, u"BASICDOCUMENTDATA_REMARKS", false},
    {668, u"BASICDOCUMENTDATA_BOOK_ITEM", false},
    {702, u"INTERNALRECEIPTDATA_AMOUNT", false},
    {703, u"INTERNALRECEIPTDATA_TITLE", false},
    {704, u"INTERNALRECEIPTDATA_TRANSACTION_DATE", false},
    {742, u"BOOKITEMTEMPLATE_NAME", false},
    {743, u"BOOKITEMTEMPLATE_TEMPLATE", false},
    {1072, u"COSTUPDATERECEIPTDATA_UPDATE_MONTH", false},
    {1074, u"COSTUPDATERECEIPTDATA_AMOUNT", false},
    {1075, u"COSTUPDATERECEIPTDATA_INVOICE", false},
    {1076, u"COSTUPDATERECEIPTDATA_PAYMENT_RECEIPT", false},
    {1173, u"VATRECORD_VAT_DATE", true},
    {1175, u"VATRECORD_VAT_QUALIFICATION", true},
    {1177, u"VATRECORD_VAT_SALES_TYPE", true},
};
// Counted here because the header declares the array without a size, so other sources cannot work
// it out. A new row is counted by itself.
const int kColumnCaptionCount = int(std::size(kColumnCaptions));

// The text comes back in full Unicode, without the 8-bit step ColumnCaption may add, so a caption
// fetched by key can differ from the same one fetched by id.
QString DbAlias(const char16_t* key)
{
    return CurrentLanguageTexts().Text(u"DBALIASES", key);
}

QString ColumnCaption(std::uint32_t columnId)
{
    const auto* end = kColumnCaptions + kColumnCaptionCount;
    // Finds the first row whose id is not below the one asked for, which need not be a match: 239
    // stops at the row for 240.
    const auto* row = std::lower_bound(
        kColumnCaptions, end, columnId,
        [](const ColumnCaptionEntry& c, std::uint32_t id) { return c.ColumnId < id; });
    // The end test has to come first, since an id above the last row leaves no row to read. For
    // 239 the ids differ, so the result is empty.
    if (row == end || row->ColumnId != columnId)
        return {};
    const QString text = DbAlias(row->Key);
    // The 8-bit look-up keeps only what the system code page holds.
    return row->EightBit ? Cp1250ToUnicode(UnicodeToCp1250(text)) : text;
}

} // namespace Dbstorage

namespace Dbstorage {

QString BookAccountCaption(std::int32_t account)
{
    struct Row
    {
        std::int32_t Account;
        const char16_t* Key;
    };
    // Holds keys, as a language may change between calls. The scan compares each row until one
    // matches, so the order is free and the missing numbers need no placeholder rows.
    constexpr Row kAccounts[] = {
        {1, u"BOOKACCOUNT_SALES"},
        {2, u"BOOKACCOUNT_OTHER_REVENUES"},
        {3, u"BOOKACCOUNT_GOODS_ACQUISITION"},
        {4, u"BOOKACCOUNT_ACQUISITION_SIDE_COSTS"},
        {5, u"BOOKACCOUNT_WAGES"},
        {6, u"BOOKACCOUNT_OTHER_EXPENSES"},
        {9, u"BOOKACCOUNT_RESEARCH_AND_DEVELOPMENT"},
    };
    for (const Row& row : kAccounts)
        if (row.Account == account)
            return DbAlias(row.Key);
    // Reached by negative numbers too, as the account is signed and simply matches no row.
    return {};
}

} // namespace Dbstorage
