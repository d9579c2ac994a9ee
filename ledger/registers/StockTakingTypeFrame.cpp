/*
 * Offers the three kinds of stock-taking as choices, captioned by the function that also names
 * them in the table.
 */
#include "StockTakingTypeFrame.h"

#include "CodeLists.h"

using namespace Qt::StringLiterals;

TStockTakingTypeFrame::TStockTakingTypeFrame(QWidget* parent) : TStaticDictionaryListFrame(parent)
{
    setObjectName(u"StockTakingTypeFrame"_s);
    Reload(false);
}

void TStockTakingTypeFrame::FillOptions()
{
    for (std::uint32_t type : {1u, 2u, 3u})
        AddOption(int(type), Lgdataspace::StockTakingTypeToStr(type));
}
