/*
 * Fills a drop-down list in the current language: option values count from 1, the texts from 0, so
 * month 12 reads item 11.
 */
#include "MonthsListFrame.h"

#include "LanguageTexts.h"

#include <QComboBox>

using namespace Qt::StringLiterals;

TMonthsListFrame::TMonthsListFrame(QWidget* parent) : TStaticDictionaryListFrame(parent)
{
    setObjectName(u"MonthsListFrame"_s);
    SetDropDownCount(13);
    Reload(true);
}

void TMonthsListFrame::FillOptions()
{
    for (int month = 1; month <= 12; ++month)
        AddOption(month, CurrentLanguageTexts().ListItem(u"NUMBERS", u"Months", month - 1));
}
