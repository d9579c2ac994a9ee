/*
 * Turns each ledger call into one text request to the process's database client and reads the
 * reply back as a text, number, date or yes/no. Prepare fills the client's single request object
 * and the caller then executes it, so a request has to be sent before the next Prepare overwrites
 * it. The value names and the list separator must match what TLgDBServer reads.
 */
#include "LedgerRequests.h"

#include "AppTexts.h"
#include "BasicDocument.h"
#include "DatabaseClient.h"
#include "DatabaseClientConst.h"
#include "IntegerText.h"
#include "LedgerRequestNames.h"
#include "StoredValues.h"

#include <initializer_list>
#include <utility>

using namespace Lgnetwork;

namespace {

using TPair = std::pair<const char*, QString>;

// The client's request emptied and filled with action 51, the sub-action and the pairs.
TDatabaseClient& Prepare(int subAction, std::initializer_list<TPair> pairs = {})
{
    TDatabaseClient& client = GetDatabaseClient();
    TRequest& request = client.Request();
    // The request object is reused from call to call; without this, values of an earlier request
    // would be sent along.
    request.Clear();
    request.Add(Databaseclientconst::kAction,
                QString::number(Databaseclientconst::daExtendedAction));
    request.Add(Databaseclientconst::kExAction, QString::number(subAction));
    for (const auto& [name, value] : pairs)
        request.Add(name, value);
    return client;
}

QString AskText(int subAction, std::initializer_list<TPair> pairs = {})
{
    return QString::fromUtf8(Prepare(subAction, pairs).ExecuteText());
}

QString Num(std::uint32_t value)
{
    return QString::number(value);
}

} // namespace

// Sends the five values that the handler requires together for this sub-action. Numbers go as
// decimal text and the date in its database form.
QString RequestNextSeqNo(std::uint32_t documentType, TDateTime documentDate, const QString& prefix,
                         const QString& suffix, std::uint32_t padding)
{
    return AskText(laNextDocumentNumber,
                   {{kDocumentType, Num(documentType)},
                    {kDocumentDate, QString::fromLatin1(DateToDBText(documentDate))},
                    {kSeqNoPrefix, prefix},
                    {kSeqNoSuffix, suffix},
                    {kSeqNoPadding, Num(padding)}});
}

void GetDocumentsDateRange(int subAction, TDateTime& first, TDateTime& last)
{
    // Set before the request is sent, so the early return below leaves both dates 0 and not at the
    // caller's old values.
    first = last = TDateTime();
    QByteArrayList lines;
    Prepare(subAction).ExecuteLines(lines);
    if (lines.size() != 2)
        return;
    const auto dateOf = [](const QByteArray& line) {
        // Only the first ten characters are read, after trimming, so anything that follows the
        // date on the line is ignored.
        return DBTextToDate(QString::fromLatin1(line.trimmed().left(10)));
    };
    first = dateOf(lines[0]);
    last = dateOf(lines[1]);
}

void GetInternalReceiptsDateRange(TDateTime& first, TDateTime& last)
{
    GetDocumentsDateRange(laInternalReceiptsDateRange, first, last);
}

void GetCostUpdateReceiptsDateRange(TDateTime& first, TDateTime& last)
{
    GetDocumentsDateRange(laCostUpdateReceiptsDateRange, first, last);
}

bool CheckReferentialSeqNo(const Lgdataspace::TBasicDocument& document)
{
    // A document without its data object is sent with an empty number.
    const QString number =
        document.DocumentData ? document.DocumentData->SeqNo.GetValue() : QString();
    const QByteArray reply =
        Prepare(laNumberInUse, {{kReferentialSeqNo, number},
                                {kReferentialDocumentId, Num(document.Id())},
                                {kReferentialObjectType, Num(document.ObjectType())}})
            .ExecuteText();
    // Only YES, with blanks around it trimmed, gives true; any other reply gives false.
    return TrimBlankBytes(reply) == "YES";
}

// Sends the same three values as CheckReferentialSeqNo, and the handler uses the same search for
// both, so the duplicates acted on are those that the check reports. The reply is not looked at.
void DeleteReferentialSeqNoDuplicates(const Lgdataspace::TBasicDocument& document)
{
    const QString number =
        document.DocumentData ? document.DocumentData->SeqNo.GetValue() : QString();
    Prepare(laDeleteNumberDuplicates, {{kReferentialSeqNo, number},
                                       {kReferentialDocumentId, Num(document.Id())},
                                       {kReferentialObjectType, Num(document.ObjectType())}})
        .ExecuteText();
}

int CountInternalReceipts()
{
    return TextToInt(AskText(laInternalReceiptsCount));
}

int CountCostUpdateReceipts()
{
    return TextToInt(AskText(laCostUpdateReceiptsCount));
}

QString GetLastSeqNo(std::uint32_t documentType)
{
    const QString reply = AskText(laLastDocumentNumber, {{kDocumentType, Num(documentType)}});
    // The reply text NULL stands for no number and must not reach the caller as if it were one.
    return reply == u"NULL" ? QString() : reply;
}

bool BookItemHasCashRegisterPayment(std::uint32_t bookItemId)
{
    return AskText(laHasCashRegisterPayment, {{Databaseclientconst::kId, Num(bookItemId)}}) ==
           u"YES";
}

void UnlinkBookItemPayments(std::uint32_t bookItemId)
{
    UnlinkBookItemsPayments({bookItemId});
}

void UnlinkBookItemsPayments(const UIntList& bookItemIds)
{
    // The ids go as one text, such as 4;9;12. The separator has to be the one the handler splits
    // the list by.
    AskText(laDetachCashRegisterPayments,
            {{Databaseclientconst::kId, JoinUInts(bookItemIds, u';')}});
}

// The order of the two ids does not matter, since the handler exchanges the payments in both
// directions.
void SwapBookItemsPayments(std::uint32_t firstId, std::uint32_t secondId)
{
    AskText(laSwapCashRegisterPayments, {{kId1, Num(firstId)}, {kId2, Num(secondId)}});
}

void SyncEquipmentRecordItems()
{
    AskText(laSyncEquipmentRecordItems);
}
