/*
 * Shows the items of an equipment record as numbered rows and prepares the dialog for one of them.
 * SetList hands the list on to the base together with FItems, FillItem turns an item into the cell
 * texts of its row, and WindowFor loads the item into the dialog it got from outside. An object
 * that is not an equipment item leaves its row unfilled and gets no window and an empty caption.
 */
#include "EquipmentRecordItemsFrm.h"

#include "DateUtils.h"
#include "EquipmentRecord.h"
#include "EquipmentRecordItemForm.h"
#include "NumberUtils.h"
#include "RecordLists.h"
#include "SmartListModel.h"

using namespace Lgdataspace;
using namespace Qt::StringLiterals;

TEquipmentRecordItemsFrame::TEquipmentRecordItemsFrame(UiServices& ui,
                                                       TEquipmentRecordItemWnd& itemWnd,
                                                       QWidget* parent)
    : RecordListFrame(ui, Rows::Numbered, parent), FItemWnd(itemWnd)
{
    setObjectName(u"ItemsFrame"_s);
    SetupColumns();
}

void TEquipmentRecordItemsFrame::SetupColumns()
{
    // Nine widths stand against eight captions, since FillItem puts its texts in from column 1 on;
    // together the widths make 1.00. The captions must keep the order of the texts in FillItem.
    SetUpRecordColumns(*this,
                       {{u"Lp."_s, Qt::AlignCenter},
                        {u"Data nabycia"_s, Qt::AlignCenter},
                        {u"Nr dowodu"_s, Qt::AlignCenter},
                        {u"Nazwa"_s, Qt::AlignLeft},
                        {u"Cena"_s, Qt::AlignRight},
                        {u"Poz. w PKPiR"_s, Qt::AlignCenter},
                        {u"Data likwidacji"_s, Qt::AlignCenter},
                        {u"Przyczyna"_s, Qt::AlignLeft}},
                       {0.05, 0.05, 0.11, 0.14, 0.22, 0.10, 0.06, 0.11, 0.16});
}

void TEquipmentRecordItemsFrame::FillItem(TSmartListItem& listItem)
{
    const auto* item = dynamic_cast<const TEquipmentRecordItem*>(ObjectOf(listItem));
    if (!item)
        return;
    // An item not liquidated gets "n/d" in both liquidation columns, whatever its date and reason
    // fields hold.
    const bool liquidated = item->Liquidated.GetValue();
    const QString texts[] = {QString::number(listItem.GetIndex() + 1),
                             DateToText(item->AcquisitionDate.GetValue(), false),
                             item->DocumentSeqNo.GetValue(),
                             item->Name.GetValue(),
                             CurrencyToText(item->Price.GetValue(), 2, true, false),
                             QString::number(item->BookItemPos.GetValue()),
                             liquidated ? DateToText(item->LiquidationDate.GetValue(), false)
                                        : u"n/d"_s,
                             liquidated ? item->LiquidationReason.GetValue() : u"n/d"_s};
    for (int c = 0; c < int(std::size(texts)); ++c)
        listItem.SetValues(c + 1, texts[c]);
}

void TEquipmentRecordItemsFrame::SetList(TBasicObjectList* list)
{
    TakeList(list, FItems);
}

TBaseForm* TEquipmentRecordItemsFrame::WindowFor(TDataObject& object)
{
    auto* item = dynamic_cast<TEquipmentRecordItem*>(&object);
    if (!item)
        return nullptr;
    FItemWnd.FItem = item;
    FItemWnd.LoadControls();
    return &FItemWnd;
}

QString TEquipmentRecordItemsFrame::ObjectCaption(const TDataObject& object) const
{
    const auto* item = dynamic_cast<const TEquipmentRecordItem*>(&object);
    return item ? item->Name.GetValue() : QString();
}
