#include "EquipmentRecordItemsFrm.h"

#include "BaseForm.h"
#include "DateUtils.h"
#include "EquipmentRecord.h"
#include "EquipmentRecordItemForm.h"
#include "NumberUtils.h"
#include "RecordLists.h"
#include "SmartListModel.h"
#include "SmartListView.h"
#include "UiServices.h"

using namespace Lgdataspace;
using namespace Qt::StringLiterals;

TEquipmentRecordItemsFrame::TEquipmentRecordItemsFrame(UiServices& ui,
                                                       TEquipmentRecordItemWnd& itemWnd,
                                                       QWidget* parent)
    : TObjectsCheckFrame(ui, parent), FItemWnd(itemWnd)
{
    setObjectName(u"ItemsFrame"_s);
    SetUpRecordList(*this, [this](TSmartListItem& item) { EditItem(item); });
    SetupColumns();
}

void TEquipmentRecordItemsFrame::SetupColumns()
{
    SetUpRecordColumns(*this,
                       {{u"Lp."_s, Qt::AlignCenter},
                        {u"Data nabycia"_s, Qt::AlignCenter},
                        {u"Nr dowodu"_s, Qt::AlignCenter},
                        {u"Nazwa"_s, Qt::AlignLeft},
                        {u"Cena"_s, Qt::AlignRight},
                        {u"Poz. w KPiR"_s, Qt::AlignCenter},
                        {u"Data likwidacji"_s, Qt::AlignCenter},
                        {u"Przyczyna"_s, Qt::AlignLeft}},
                       {0.05, 0.05, 0.11, 0.14, 0.22, 0.10, 0.06, 0.11, 0.16});
}

void TEquipmentRecordItemsFrame::FillItem(TSmartListItem& listItem)
{
    const auto* item = dynamic_cast<const TEquipmentRecordItem*>(ObjectOf(listItem));
    if (!item)
        return;
    const bool liquidated = item->Liquidated.GetValue();
    const QString texts[] = {
        QString::number(listItem.GetIndex() + 1),
        DateToText(item->AcquisitionDate.GetValue(), false),
        item->DocumentSeqNo.GetValue(),
        item->Name.GetValue(),
        CurrencyToText(Currency::FromRaw(item->Price.GetValue()), 2, true, false),
        QString::number(item->BookItemPos.GetValue()),
        liquidated ? DateToText(item->LiquidationDate.GetValue(), false) : u"n/d"_s,
        liquidated ? item->LiquidationReason.GetValue() : u"n/d"_s};
    for (int c = 0; c < int(std::size(texts)); ++c)
        listItem.SetValues(c + 1, texts[c]);
}

bool TEquipmentRecordItemsFrame::StoreItem(TSmartListItem&, bool)
{
    return true; // the items are edited in their dialog
}

void TEquipmentRecordItemsFrame::SetList(TBasicObjectList* list)
{
    auto* items = dynamic_cast<TEquipmentRecordItemsList*>(list);
    if (list && !items)
        return;
    FItems = items;
    SetObjects(items);
}

bool TEquipmentRecordItemsFrame::ShowItem(TDataObject& object)
{
    auto* item = dynamic_cast<TEquipmentRecordItem*>(&object);
    if (!item)
        return false;
    FItemWnd.FItem = item;
    FItemWnd.LoadControls();
    const TDynamicPopupScope popup(FItemWnd, window());
    return Ui().RunModal(FItemWnd) == QDialog::Accepted;
}

bool TEquipmentRecordItemsFrame::DoEditNew(TDataObject& object)
{
    if (!ShowItem(object))
        return false;
    UncheckAll();
    return true;
}

void TEquipmentRecordItemsFrame::DoListChanged()
{
    // Deleted rows renumber the rest.
    RefillItems();
    TObjectsCheckFrame::DoListChanged();
}

void TEquipmentRecordItemsFrame::EditItem(TSmartListItem& item)
{
    if (TDataObject* object = ObjectOf(item); object && ShowItem(*object))
        FillItem(item);
}
