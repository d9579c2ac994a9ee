/*
 * Gives each ledger class a fixed number, by which the factory finds the function that makes its
 * objects. The factory turns a number into a table position by subtracting the first one, so the
 * numbers and the table's rows have to stay in step. Some numbers between the first and the last
 * have no constant here, yet they still take up a row in that table.
 */
#pragma once

#include <cstdint>

// The ledger's class ids (16-70); the factory's table maps each to its class.
namespace Lgdataspace {

// The lowest id: the factory's table starts here, so 16 is at index 0 and 49 at index 33.
inline constexpr std::uint16_t kCustomerClass = 16;
inline constexpr std::uint16_t kCustomersDirItemClass = 17;
inline constexpr std::uint16_t kBookItemClass = 18;
inline constexpr std::uint16_t kVatItemClass = 19;
inline constexpr std::uint16_t kBookMonthClass = 20;
inline constexpr std::uint16_t kBookClass = 21;
inline constexpr std::uint16_t kCompanyClass = 22;
inline constexpr std::uint16_t kPartnerClass = 23;
inline constexpr std::uint16_t kEquipmentRecordItemClass = 24;
inline constexpr std::uint16_t kEquipmentRecordClass = 25;
inline constexpr std::uint16_t kVatRegisterClass = 26;
inline constexpr std::uint16_t kVatRegisterRecordClass = 27;
inline constexpr std::uint16_t kDeclarationDataClass = 28;
inline constexpr std::uint16_t kDeclarationClass = 29;
// Ids 30 and 31 have no maker in the factory's table; CreateObject returns null for them until
// RegisterLedgerClass has supplied one.
inline constexpr std::uint16_t kVat7DataClass = 30;
inline constexpr std::uint16_t kVat7Class = 31;
inline constexpr std::uint16_t kBasicDocumentDataClass = 32;
inline constexpr std::uint16_t kBasicDocumentClass = 33;
inline constexpr std::uint16_t kInternalReceiptDataClass = 34;
inline constexpr std::uint16_t kInternalReceiptClass = 35;
inline constexpr std::uint16_t kBookItemTemplateClass = 36;
inline constexpr std::uint16_t kContributionMonthClass = 37;
inline constexpr std::uint16_t kContributionsClass = 38;
inline constexpr std::uint16_t kFixedAssetsRecordClass = 39;
inline constexpr std::uint16_t kFixedAssetClass = 40;
inline constexpr std::uint16_t kDepreciationYearClass = 41;
inline constexpr std::uint16_t kDepreciationMonthClass = 42;
inline constexpr std::uint16_t kVatRecordClass = 43;
inline constexpr std::uint16_t kEmployeeClass = 44;
inline constexpr std::uint16_t kSalaryClass = 45;
inline constexpr std::uint16_t kEmployeeContributionMonthClass = 46;
inline constexpr std::uint16_t kEmployeeContributionYearClass = 47;
inline constexpr std::uint16_t kPayrollClass = 48;
inline constexpr std::uint16_t kIncidentalSalaryItemClass = 49;
inline constexpr std::uint16_t kCostUpdateReceiptDataClass = 50;
inline constexpr std::uint16_t kCostUpdateReceiptClass = 51;
// The ids 52 to 57, skipped here, are rows without a maker in the factory's table, noted there as
// further TVat7 classes, so they are not free for a new class.
inline constexpr std::uint16_t kStockTakingInfoItemClass = 58;
inline constexpr std::uint16_t kStockTakingTableClass = 59;
inline constexpr std::uint16_t kBookSummaryClass = 60;
// 61 and 62 are skipped as well; their rows in the table are empty, and keep 63 at index 47.
inline constexpr std::uint16_t kCashRegisterClass = 63;
inline constexpr std::uint16_t kCashRegisterItemClass = 64;
inline constexpr std::uint16_t kCashRegisterPaymentClass = 65;
inline constexpr std::uint16_t kEwBookItemClass = 66;
inline constexpr std::uint16_t kEwBookAmountClass = 67;
inline constexpr std::uint16_t kEwBookMonthClass = 68;
inline constexpr std::uint16_t kEwBookClass = 69;
inline constexpr std::uint16_t kEwBookItemTemplateClass = 70;

} // namespace Lgdataspace
