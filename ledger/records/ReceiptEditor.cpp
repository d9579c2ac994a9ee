/*
 * Moves a receipt between its record and the plain fields of an edit window, for internal and cost
 * update receipts alike. Load turns the record into fields. Accept goes the other way: Store
 * writes the fields into the receipt and has Check test them, FindNumberHolders looks for other
 * receipts with the same number, and then the receipt is stored and the ones it replaces are
 * deleted in one session. FKind.Family picks the branch throughout and must match the receipt's
 * real class. FFocus holds the field a refusal points to.
 */
#include "ReceiptEditor.h"

#include "CostUpdateReceipt.h"
#include "EditSession.h"
#include "MessageBoxes.h"
#include "NumberUtils.h"
#include "SelectQuery.h"
#include "StoredValues.h"
#include "TextTrim.h"
#include "UiServices.h"

#include <QDateTime>

#include <algorithm>
#include <memory>

using namespace Qt::StringLiterals;
using namespace Lgdataspace;

namespace {

// The cast is not checked at run time: calling this for a receipt of the other family is undefined
// behaviour, so callers look at FKind.Family first. The same holds for the three overloads below.
TInternalReceiptData& InternalData(TBasicDocument& receipt)
{
    return *static_cast<TInternalReceipt&>(receipt).ReceiptData;
}

const TInternalReceiptData& InternalData(const TBasicDocument& receipt)
{
    return *static_cast<const TInternalReceipt&>(receipt).ReceiptData;
}

TCostUpdateReceiptData& CostData(TBasicDocument& receipt)
{
    return *static_cast<TCostUpdateReceipt&>(receipt).Data;
}

const TCostUpdateReceiptData& CostData(const TBasicDocument& receipt)
{
    return *static_cast<const TCostUpdateReceipt&>(receipt).Data;
}

// Gives back the stored number while the window still shows the value that stood in for it,
// otherwise the number shown. With a stored month 0 shown as 5, a 5 coming back stores 0 again and
// a 6 stores 6. When nothing was kept, the shown number is stored.
std::uint32_t StoredOrShown(const KeptStoredValue& kept, int shown)
{
    return kept.Kept && shown == kept.Shown ? kept.Stored : std::uint32_t(shown);
}

std::unique_ptr<TBasicDocument> NewReceipt(ReceiptFamily family)
{
    if (family == ReceiptFamily::Internal)
        return std::make_unique<TInternalReceipt>();
    return std::make_unique<TCostUpdateReceipt>();
}

} // namespace

ReceiptEditor::ReceiptEditor(const ReceiptKind& kind, UiServices& ui) : FKind(kind), FUi(ui)
{}

ReceiptFields ReceiptEditor::Load(const TBasicDocument& receipt) const
{
    const TBasicDocumentData& header = *receipt.DocumentData;
    ReceiptFields fields;
    fields.Type = header.DocumentType.GetValue();
    fields.SeqNo = header.SeqNo.GetValue();
    fields.IssueDate = header.IssueDate.GetValue();
    fields.Remarks = header.Remarks.GetValue();
    if (FKind.Family == ReceiptFamily::Internal) {
        const TInternalReceiptData& data = InternalData(receipt);
        fields.TransactionDate = data.TransactionDate.GetValue();
        fields.Amount = CurrencyToText(data.Amount.GetValue(), 2, true, false);
        fields.Title = data.Title.GetValue();
        fields.Booked = header.BookItemId.GetValue() != 0;
    } else {
        const TCostUpdateReceiptData& data = CostData(receipt);
        fields.Amount = CurrencyToText(data.Amount.GetValue(), 2, true, false);
        fields.Invoice = data.Invoice.GetValue();
        fields.PaymentReceipt = data.PaymentReceipt.GetValue();
        // The up-down takes kMinYear..kMaxYear and shows the nearer end of a year outside.
        const std::uint32_t year = data.UpdateYear.GetValue();
        // Clamped while still unsigned: a year too large for an int ends at kMaxYear, where
        // converting it first could make it negative.
        fields.UpdateYear = int(std::clamp(year, std::uint32_t(kMinYear), std::uint32_t(kMaxYear)));
        if (std::uint32_t(fields.UpdateYear) != year)
            fields.KeptYear = {true, year, fields.UpdateYear};
        // A month outside 1..12, 0 as well, is no month the list can show: told and kept.
        const std::uint32_t month = data.UpdateMonth.GetValue();
        if (month >= 1 && month <= 12) {
            // List items count from 0 and months from 1: March, 3, is item 2. Store adds the 1
            // back.
            fields.MonthItem = int(month) - 1;
        } else {
            // The current month stands in for the one that cannot be shown. KeptMonth notes it as
            // a month number, item plus 1, because Store compares it in that form.
            fields.MonthItem = FUi.Now().date().month() - 1;
            fields.KeptMonth = {true, month, fields.MonthItem + 1};
        }
        if (fields.KeptMonth.Kept || fields.KeptYear.Kept)
            WarnMsg(FUi, u"Dokument ma zapisany okres aktualizacji kosztów spoza zakresu okna "
                         u"(miesiąc %1, rok %2): miesiąc musi być od 1 do 12, a rok od %3 do %4. "
                         u"Zapisany okres pozostaje bez zmian, dopóki nie wybierzesz innego."_s
                             .arg(month)
                             .arg(year)
                             .arg(kMinYear)
                             .arg(kMaxYear));
        fields.Booked = header.BookItemId.GetValue() != 0 && header.BookItemId2.GetValue() != 0;
    }
    return fields;
}

// Writes first and checks afterwards, on the values the receipt then holds. A refused receipt
// therefore already carries the new fields, but only in memory: Accept stores it in the database
// only after this gives true. Without validate the result is true.
bool ReceiptEditor::Store(const ReceiptFields& fields, TBasicDocument& receipt, bool validate)
{
    // Forgets the field of an earlier refusal, so that FFocus speaks of this attempt only.
    FFocus = Focus::None;
    TBasicDocumentData& header = *receipt.DocumentData;
    header.DocumentType.SetValue(fields.Type);
    header.SeqNo.SetAsString(TrimmedText(fields.SeqNo));
    header.IssueDate.SetValue(fields.IssueDate);
    const Currency amount = TextToCurrency(fields.Amount);
    if (FKind.Family == ReceiptFamily::Internal) {
        TInternalReceiptData& data = InternalData(receipt);
        data.TransactionDate.SetValue(fields.TransactionDate);
        data.Amount.SetValue(amount);
        data.Title.SetAsString(TrimmedText(fields.Title));
    } else {
        TCostUpdateReceiptData& data = CostData(receipt);
        data.Amount.SetValue(amount);
        data.Invoice.SetAsString(TrimmedText(fields.Invoice));
        data.UpdateMonth.SetValue(StoredOrShown(fields.KeptMonth, fields.MonthItem + 1));
        data.UpdateYear.SetValue(StoredOrShown(fields.KeptYear, fields.UpdateYear));
        // Only type 4 keeps a proof of payment. For another type the text in the field is dropped,
        // so a receipt changed from type 4 to 3 loses it when stored.
        data.PaymentReceipt.SetAsString(fields.Type == 4 ? TrimmedText(fields.PaymentReceipt)
                                                         : QString());
    }
    header.Remarks.SetAsString(TrimmedText(fields.Remarks));
    // The booked class stays: only the record that booked the receipt knows it.
    header.BookItemId.SetValue(fields.Booked ? kBookedByHand : 0);
    return !validate || Check(receipt);
}

// The tests run in order and the first one that applies decides. A missing text shows an error,
// notes the field in FFocus and gives false; a doubtful amount or year asks the user, and the
// answer is the result.
bool ReceiptEditor::Check(const TBasicDocument& receipt)
{
    const TBasicDocumentData& header = *receipt.DocumentData;
    const bool internal = FKind.Family == ReceiptFamily::Internal;
    const auto refuse = [this](const QString& text, Focus focus) {
        ErrorMsg(FUi, text);
        FFocus = focus;
        return false;
    };
    if (header.SeqNo.GetValue().isEmpty())
        return refuse(u"Nie można zapisać dokumentu bez numeru kolejnego."_s,
                      internal ? Focus::None : Focus::SeqNo);
    if (internal) {
        if (InternalData(receipt).Title.GetValue().isEmpty())
            return refuse(u"Należy podać tytuł operacji."_s, Focus::None);
        return true;
    }
    const TCostUpdateReceiptData& data = CostData(receipt);
    const std::uint32_t type = header.DocumentType.GetValue();
    // Both types must name an invoice, and type 4 a proof of payment besides. Other types skip
    // these two tests and the one on the year.
    const bool art24d = type == 3 || type == 4;
    if (art24d && data.Invoice.GetValue().isEmpty())
        return refuse(u"Należy podać oznaczenie faktury, rachunku lub umowy z którą związany "
                      u"jest koszt."_s,
                      Focus::Invoice);
    if (type == 4 && data.PaymentReceipt.GetValue().isEmpty())
        return refuse(u"Należy wskazać dowód uregulowania zobowiązania."_s, Focus::PaymentReceipt);
    if (data.Amount.GetValue() < Currency())
        return ConfirmDoubtfulMsg(
            FUi, u"Kwota aktualizacji kosztów (i przychodów) na tym dokumencie nie "
                 u"powinna być liczbą ujemną. Na pewno kontynuować?"_s);
    const std::uint32_t year = data.UpdateYear.GetValue();
    // The ends of the range pass: 2013 and 2015 ask nothing, 2012 and 2016 do.
    if (art24d && (year < 2013 || year > 2015))
        return ConfirmDoubtfulMsg(
            FUi, u"Zmniejszenie lub zwiększenie kosztów uzyskania przychodów na "
                 u"podstawie art. 22d updof obowiązywało w latach 2013-2015. Czy na "
                 u"pewno chcesz wystawić dokument dla roku spoza tego zakresu?"_s);
    return true;
}

// Runs the family's list query, picks the rows with this number and reads each one's booking id
// from its own record. The row with ownId is left out, so a stored receipt does not collide with
// itself; a new receipt passes 0.
std::vector<NumberHolder> ReceiptEditor::FindNumberHolders(const QString& number,
                                                           std::uint32_t ownId) const
{
    // The family's list over every date: it compares numbers within the family only, and
    // answers for a receipt that is not stored yet.
    TSelectQuery query;
    query.SetQueryId(FKind.ListQueryId);
    const QStringList bounds{QString::fromLatin1(DateToDBText(0)),
                             QString::fromLatin1(DateToDBText(EncodeDate(9999, 12, 31)))};
    // The query is given the address of bounds, so the list has to stay alive until Execute has
    // run.
    query.SetParams(&bounds);
    query.Execute();
    const TSelectResult& result = query.Result();
    const int keyColumn = result.FindColumn(FKind.KeyColumn);
    const int numberColumn = result.FindColumn(663);
    std::vector<NumberHolder> holders;
    if (keyColumn < 0 || numberColumn < 0)
        return holders;
    for (int i = 0; i < result.GetRecordCount(); ++i) {
        const TSelectRecord& row = *result.GetRecord(i);
        const std::uint32_t id = row.GetField(keyColumn).GetAsUnsigned();
        if (id == ownId || row.Value(numberColumn) != number)
            continue;
        // The list shows only the mark set by hand; the booking record is in the header.
        const std::unique_ptr<TBasicDocument> holder = NewReceipt(FKind.Family);
        // Reached only by rows that match, so a whole record is read per receipt with the same
        // number and not per row of the list.
        holder->SetId(id);
        holder->Retrieve(0);
        holders.push_back({id, holder->DocumentData->BookItemId.GetValue()});
    }
    return holders;
}

// A refusal or a declined question gives false before anything is written to the database.
// objectId is 0 for a receipt not stored yet; on success it holds the id the receipt is stored
// under.
bool ReceiptEditor::Accept(const ReceiptFields& fields, TBasicDocument& receipt,
                           std::uint32_t& objectId)
{
    const WaitCursor wait(FUi);
    if (!Store(fields, receipt, true))
        return false;
    // Taken from the receipt and not from fields, so that the number compared is the trimmed one
    // about to be stored.
    const QString number = receipt.DocumentData->SeqNo.GetValue();
    const std::vector<NumberHolder> holders = FindNumberHolders(number, objectId);
    if (!holders.empty()) {
        // Deleting a booked receipt would leave its booking record pointing at nothing.
        const bool booked = std::any_of(holders.begin(), holders.end(),
                                        [](const NumberHolder& h) { return h.BookItem != 0; });
        // One booked receipt among the holders is enough to refuse, and that comes before the
        // question, so the user is not asked about an overwrite that cannot happen.
        if (booked) {
            ErrorMsg(FUi, u"Dokument o numerze kolejnym "_s + number +
                              u" istnieje już w bazie danych i jest zaksięgowany, więc nie "
                              u"można go nadpisać. Nadaj temu dokumentowi inny numer."_s);
            FFocus = Focus::SeqNo;
            return false;
        }
        if (!ConfirmDeleteMsg(FUi, u"Dokument o numerze kolejnym "_s + number +
                                       u" istnieje już w bazie danych. Czy nadpisać go aktualnie "
                                       u"edytowanym?"_s))
            return false;
    }
    // The receipt and the numbers it takes over go together or not at all.
    Dbstorage::TEditSession session;
    // A working copy: objectId changes only after Commit, so when storing throws the caller still
    // has the id it came with, 0 for a new receipt.
    std::uint32_t id = objectId;
    if (id != 0) {
        receipt.SetId(id);
        TSmartColsRange columns = receipt.GetUpdateColumns();
        columns.Include(0);
        receipt.SetUpdateColumns(columns);
        receipt.Update(true);
    } else {
        id = receipt.Insert();
    }
    // The receipt just stored cannot be among these: an existing one was left out by its id, and a
    // new one was not in the database when the holders were looked up.
    if (!holders.empty()) {
        QList<std::uint32_t> ids;
        for (const NumberHolder& h : holders)
            ids.append(h.Id);
        TBasicDataObject::DeleteObjects(FKind.ClassId, ids);
    }
    session.Commit();
    objectId = id;
    return true;
}
