/*
 * Offers the item types 1 and 2 as choices, each with its text taken from CashRegisterRules, for
 * forms that need one.
 */
#include "CashRegisterItemTypeFrame.h"

#include "CashRegisterRules.h"

using namespace Qt::StringLiterals;

TCashRegisterItemTypeFrame::TCashRegisterItemTypeFrame(QWidget* parent)
    : TStaticDictionaryListFrame(parent)
{
    setObjectName(u"CashRegisterItemTypeFrame"_s);
    Reload(false);
}

void TCashRegisterItemTypeFrame::FillOptions()
{
    for (std::uint32_t type : {1u, 2u})
        AddOption(int(type), CashRegisterRules::ItemTypeText(type));
}
