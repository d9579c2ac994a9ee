/*
 * Shows the items of an equipment record as table rows and edits them in one dialog shared by new
 * and existing items. Both paths hand the dialog its item, load its controls and run it modally;
 * only an accepted dialog changes the table. The casts to TEquipmentRecordItem rely on the list
 * holding no other type, which CreateObject keeps to for new rows.
 */
#include "EquipmentRecordItemsFrm.h"

#include "DateUtils.h"
#include "EquipmentRecord.h"
#include "EquipmentRecordItemForm.h"
#include "NumberUtils.h"
#include "UiServices.h"

using namespace Lgdataspace;
using namespace Qt::StringLiterals;

TEquipmentRecordItemsFrame::TEquipmentRecordItemsFrame(UiServices& ui,
                                                       TEquipmentRecordItemWnd& itemWnd,
                                                       QWidget* parent)
    : TCheckListFrame(ui,
                      {{u"Lp."_s, Qt::AlignCenter, 0.05},
                       {u"Data nabycia"_s, Qt::AlignCenter, 0.11},
                       {u"Nr dowodu"_s, Qt::AlignCenter, 0.14},
                       {u"Nazwa"_s, Qt::AlignLeft, 0.22},
                       {u"Cena"_s, Qt::AlignRight, 0.10},
                       {u"Poz. w KPiR"_s, Qt::AlignCenter, 0.06},
                       {u"Data likwidacji"_s, Qt::AlignCenter, 0.11},
                       {u"Przyczyna"_s, Qt::AlignLeft, 0.16}},
                      parent),
      FItemWnd(itemWnd)
{
    setObjectName(u"ItemsFrame"_s);
}

QStringList TEquipmentRecordItemsFrame::RowTexts(int row, const TBasicDataObject& object) const
{
    const auto& item = static_cast<const TEquipmentRecordItem&>(object);
    const bool liquidated = item.Liquidated.GetValue();
    // Rows count from 0 and the first column from 1, so row 0 shows "1". An item not liquidated
    // shows "n/d" in both liquidation columns, whatever date or reason it holds.
    return {QString::number(row + 1),
            DateToText(item.AcquisitionDate.GetValue(), false),
            item.DocumentSeqNo.GetValue(),
            item.Name.GetValue(),
            CurrencyToText(Currency::FromRaw(item.Price.GetValue()), 2, true, false),
            QString::number(item.BookItemPos.GetValue()),
            liquidated ? DateToText(item.LiquidationDate.GetValue(), false) : u"n/d"_s,
            liquidated ? item.LiquidationReason.GetValue() : u"n/d"_s};
}

std::unique_ptr<TBasicDataObject> TEquipmentRecordItemsFrame::CreateObject() const
{
    return std::make_unique<TEquipmentRecordItem>();
}

bool TEquipmentRecordItemsFrame::EditNew(TBasicDataObject& object)
{
    // The item is set before LoadControls, which would otherwise fill the dialog from the item
    // edited before.
    FItemWnd.FItem = &static_cast<TEquipmentRecordItem&>(object);
    FItemWnd.LoadControls();
    const TDynamicPopupScope popup(FItemWnd, window());
    const bool saved = Ui().RunModal(FItemWnd) == QDialog::Accepted;
    if (saved)
        UncheckAll();
    // The result tells the caller whether the new object was accepted; this method does not add it
    // to a list itself.
    return saved;
}

void TEquipmentRecordItemsFrame::EditItem(int row)
{
    auto* item = static_cast<TEquipmentRecordItem*>(ObjectAt(row));
    if (!item)
        return;
    FItemWnd.FItem = item;
    FItemWnd.LoadControls();
    const TDynamicPopupScope popup(FItemWnd, window());
    // After a cancelled dialog the row keeps its texts; after an accepted one only this row is
    // written again.
    if (Ui().RunModal(FItemWnd) == QDialog::Accepted)
        FillRow(row);
}
