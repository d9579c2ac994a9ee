/*
 * Fills the picker from the lent VAT records, or with no rows when none were lent, and later
 * removes the unchecked records.
 */
#include "JpkV7SelectVatRecordsWnd.h"

#include "BookItem.h"
#include "JpkV7PickerRows.h"
#include "VatRecord.h"

using namespace Qt::StringLiterals;

TJpkV7SelectVatRecordsWnd::TJpkV7SelectVatRecordsWnd(UiServices& ui, PrintingServices& printing,
                                                     QWidget* parent)
    : JpkV7PickerWnd(ui, printing, kJpkV7VatRecordKey, parent)
{
    setObjectName(u"JpkV7SelectVatRecordsWnd"_s);
}

void TJpkV7SelectVatRecordsWnd::FillResult()
{
    LoadRows(Entries ? JpkV7VatRecordRows(*Entries) : JpkV7VatRecordRows({}));
}

// Changes the lent list itself. One match per id is deleted, and the search restarts for the next
// id.
void TJpkV7SelectVatRecordsWnd::ApplySelection()
{
    if (!Entries)
        return;
    for (const std::uint32_t id : UncheckedIds())
        for (int i = 0; i < Entries->Count(); ++i)
            if (Entries->Item(i)->Id() == id) {
                Entries->Delete(i);
                break;
            }
}
