/*
 * Shows the lent book entries as rows and afterwards deletes the unchecked ones from that same
 * list.
 */
#include "JpkV7SelectItemsWnd.h"

#include "BookItem.h"
#include "JpkV7PickerRows.h"
#include "VatRecord.h"

using namespace Qt::StringLiterals;

TJpkV7SelectItemsWnd::TJpkV7SelectItemsWnd(UiServices& ui, PrintingServices& printing,
                                           QWidget* parent)
    : JpkV7PickerWnd(ui, printing, kJpkV7BookItemKey, parent)
{
    setObjectName(u"JpkV7SelectItemsWnd"_s);
}

void TJpkV7SelectItemsWnd::FillResult()
{
    LoadRows(Entries ? JpkV7BookItemRows(*Entries) : JpkV7BookItemRows({}));
}

// Ids are looked up afresh each time because Delete shifts later indexes; break ends the scan
// before the shifted list is read.
void TJpkV7SelectItemsWnd::ApplySelection()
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
