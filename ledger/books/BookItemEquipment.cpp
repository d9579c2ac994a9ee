#include "BookItemEquipment.h"

#include "BookWndLogic.h"
#include "EntriesKindLogic.h"

#include "Book.h"
#include "BookItem.h"
#include "BookMonth.h"
#include "CodeLists.h"
#include "EditSession.h"
#include "EditSessions.h"
#include "EquipmentRecord.h"
#include "MessageBoxes.h"

using namespace Lgdataspace;
using namespace Qt::StringLiterals;

EquipmentFromEntry
AddBookItemToEquipment(TBookItem& entry, UiServices& ui,
                       const std::function<bool(TEquipmentRecordItem&)>& editItem)
{
    EquipmentFromEntry result;
    if (IsRevenueBookAccount(std::int32_t(entry.Account.GetValue())) &&
        !ConfirmDoubtfulMsg(
            ui, u"Wygląda na to, że ten wpis do księgi odnosi się do sprzedaży, a nie do "
                u"zakupu. Na pewno chcesz utworzyć na jego podstawie pozycję ewidencji "
                u"wyposażenia?"_s))
        return result;
    if (entry.Id() == 0) {
        TBook* book = entry.GetBook();
        if (!book || !ConfirmDoubtfulMsg(
                         ui, u"Aby utworzyć na podstawie tego wpisu do księgi pozycję w ewidencji "
                             u"wyposażenia, należy go najpierw zapisać. Zrobić to teraz?"_s))
            return result;
        // Before the entry changes: a store that fails leaves it, with the book's numbering, as the
        // editor holds it.
        const std::unique_ptr<EditSession> session = BeginEditSession();
        KeepPositions(*book);
        KeepForRollBack(entry);
        entry.SetInserted(true);
        book->Months->RenumberAll();
        StoreWholeBook(*book);
        session->Commit();
        result.EntryStored = true;
    }

    TEquipmentRecord record;
    record.Retrieve(1);
    auto& item = static_cast<TEquipmentRecordItem&>(*record.Items->CreateItem());
    item.AssignFromBookItem(entry);
    item.SetInserted(true);
    if (!editItem(item)) {
        record.Items->DeleteItem(&item);
        return result;
    }
    {
        Dbstorage::TEditSession session;
        Dbstorage::StoreMarkedObjects(record);
        session.Commit();
    }
    result.ItemStored = true;
    // The book windows keep the program's copy of the record in step with the entries; it now
    // has one item more.
    EquipmentRecord().Retrieve(1);
    return result;
}
