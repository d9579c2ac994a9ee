#pragma once

#include "CalendarWnd.h"
#include "LedgerTestSupport.h"
#include "LibraryUnits.h"
#include "ScriptedUi.h"
#include "SmartListModel.h"
#include "SmartListView.h"
#include "WindowsTestSupport.h"

#include <QLocale>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

// The text a cell of an editable list shows.
inline QString Cell(TSmartListView& view, int row, int column)
{
    return view.Items().BuildValueStr(view.Items().Items(row), column);
}

// The check lists tint their rows through pixkit.so.
inline void UsePixkit()
{
    if (!Pixkit().IsBound())
        InitPixkit(QStringLiteral(LG_BINARY_DIR "/pixkit.so"));
}

// Puts a value into a cell as if typed or ticked; the frame reads it back when it stores its rows.
inline void SetCell(TSmartListView& view, int row, int column, const QVariant& value)
{
    view.Items().Items(row).DoValueChanged(value, column);
}

struct ListPolishTexts
{
    ListPolishTexts() { LoadPolishTexts(); }
};

// The record lists' windows over Polish texts and locale, with scripted answers, printing and
// signature prompts, and a calendar.
class RecordListTest : public testing::Test, private ListPolishTexts
{
protected:
    void SetUp() override
    {
        QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
        UseLedgerFactory();
        UsePixkit();
    }
    void TearDown() override { QLocale::setDefault(QLocale::c()); }
    QStringList Row(TSmartListView& view, int row) const
    {
        QStringList texts;
        for (int c = 1; c < view.Columns().ColumnCount(); ++c)
            texts << Cell(view, row, c);
        return texts;
    }

    ScriptedUi FUi;
    FakePrinting FPrinting;
    FakeSignaturePrompts FSignature;
    TCalendarWnd FCalendar;
    int FSaved = 0;
};
