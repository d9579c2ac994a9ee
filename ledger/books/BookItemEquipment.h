#pragma once

#include <functional>

class UiServices;

namespace Lgdataspace {
class TBookItem;
class TEquipmentRecordItem;
} // namespace Lgdataspace

// "Dodaj do wyposażenia..." of the entry editor, once the editor has written its controls into
// the entry: an item of the company's equipment record made from the entry and stored when the
// item dialog confirms it. An entry not stored yet is stored first, with its book, after the
// user's consent, so that the item can refer to it.
struct EquipmentFromEntry
{
    bool EntryStored = false; // the editor reloads the entry, now with its id
    bool ItemStored = false;
};

// editItem: the item dialog over the new item, true when confirmed.
EquipmentFromEntry
AddBookItemToEquipment(Lgdataspace::TBookItem& entry, UiServices& ui,
                       const std::function<bool(Lgdataspace::TEquipmentRecordItem&)>& editItem);
