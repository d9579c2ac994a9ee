/*
 * Fills receipts in memory and stores contractor copies. Cloning first takes over the source with
 * AssignAsNew and then overwrites the fields that must not carry over, so that order matters. Only
 * SaveContractorCopy inserts anything; a cloned receipt is left for the caller to save.
 */
#include "ReceiptCreation.h"

#include "BasicDocument.h"
#include "CostUpdateReceipt.h"
#include "Customer.h"
#include "DateTime.h"
#include "ObjectFactory.h"

#include <QDateTime>

using namespace Lgdataspace;

namespace {

// Date and time come from a single clock reading, so a call around midnight cannot join one day's
// date with the next day's time.
TDateTime Now()
{
    const QDateTime now = QDateTime::currentDateTime();
    const QDate d = now.date();
    const QTime t = now.time();
    return ComposeDateTime(EncodeDate(d.year(), d.month(), d.day()),
                           EncodeTime(t.hour(), t.minute(), t.second(), t.msec()));
}

void ClearNumberAndBooking(TBasicDocumentData& data, TDateTime issueDate)
{
    data.SeqNo.SetAsString(QString());
    data.IssueDate.SetValue(issueDate);
    data.BookItemId.SetValue(0);
    data.BookItemId2.SetValue(0);
}

} // namespace

bool SetCostUpdateReceiptPeriod(TCostUpdateReceipt& receipt, int month, int year)
{
    // Either value being 0 is enough to leave the receipt alone.
    if (month == 0 || year == 0)
        return true;
    TDateTime first;
    // Day 1 exists in every month, so this tests just the month and year; month 13 fails. It runs
    // before anything is written, so a false result leaves the receipt unchanged.
    if (!TryEncodeDate(year, month, 1, first))
        return false;
    // Month 2 of 2024 gives the issue date 29 February 2024, update month 2 and update year 2024.
    receipt.DocumentData->IssueDate.SetValue(EncodeDate(year, month, DaysInAMonth(year, month)));
    receipt.Data->UpdateMonth.SetValue(std::uint32_t(month));
    receipt.Data->UpdateYear.SetValue(std::uint32_t(year));
    return true;
}

bool CloneInternalReceipt(TInternalReceipt& receipt, const TInternalReceipt& source)
{
    receipt.AssignAsNew(source);
    // Read once, so that issue date and transaction date are the same moment.
    const TDateTime now = Now();
    ClearNumberAndBooking(*receipt.DocumentData, now);
    receipt.ReceiptData->TransactionDate.SetValue(now);
    return true;
}

bool CloneCostUpdateReceipt(TCostUpdateReceipt& receipt, const TCostUpdateReceipt& source)
{
    receipt.AssignAsNew(source);
    ClearNumberAndBooking(*receipt.DocumentData, Now());
    const QDate today = QDate::currentDate();
    receipt.Data->UpdateMonth.SetValue(std::uint32_t(today.month()));
    receipt.Data->UpdateYear.SetValue(std::uint32_t(today.year()));
    return true;
}

void SaveContractorCopy(const TCustomer& contractor)
{
    // Made by the contractor's own object type, so the copy is of the same kind. The insert works
    // on this copy, and the contractor passed in stays untouched.
    std::unique_ptr<TBasicDataObject> copy = CreateDataObject(contractor.ObjectType());
    copy->AssignAsNew(contractor);
    copy->SetUpdateColumns(contractor.GetUpdateColumns());
    const DuplicateCheckOptions duplicates{3, 1};
    const DictSaveOptions dictSave{0};
    copy->Insert(&duplicates, &dictSave);
}
