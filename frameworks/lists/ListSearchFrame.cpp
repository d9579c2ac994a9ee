/*
 * Drives a TListSearch from a strip of controls and serves as that engine's source of phrase and
 * column. Find and FindNextRow call the engine, which reads GetPhrase and GetColumn back from
 * here; the outcome is kept in LastFound, which decides whether BNext is enabled. FillColumns
 * rebuilds the column choice from a query result.
 */
#include "ListSearchFrame.h"

#include "ListTexts.h"
#include "NamedControls.h"
#include "SelectQuery.h"
#include "StoppableSlot.h"
#include "UiServices.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

using namespace Qt::StringLiterals;

TListSearchFrame::TListSearchFrame(UiServices& ui, QWidget* parent) : QFrame(parent), FUi(ui)
{
    setObjectName(u"ListSearchFrame"_s);
    LColumn = new QLabel(u"Pole:"_s, this);
    LColumn->setObjectName(u"LColumn"_s);
    CBColumn = new QComboBox(this);
    CBColumn->setObjectName(u"CBColumn"_s);
    LPhrase = new QLabel(u"Szukana fraza:"_s, this);
    LPhrase->setObjectName(u"LPhrase"_s);
    EPhrase = NamedEdit(this, u"EPhrase"_s);
    BFind = new QToolButton(this);
    BFind->setObjectName(u"BFind"_s);
    BFind->setText(u"Szukaj"_s);
    BNext = new QToolButton(this);
    BNext->setObjectName(u"BNext"_s);
    BNext->setText(u"Dalej"_s);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(LColumn);
    layout->addWidget(CBColumn);
    layout->addWidget(LPhrase);
    layout->addWidget(EPhrase, 1);
    layout->addWidget(BFind);
    layout->addWidget(BNext);
    connect(BFind, &QToolButton::clicked, this, &TListSearchFrame::Find);
    connect(BNext, &QToolButton::clicked, this, &TListSearchFrame::FindNextRow);
    connect(EPhrase, &QLineEdit::returnPressed, this,
            Stoppable(EPhrase, this, &TListSearchFrame::Find));
    UpdateButtons();
}

QString TListSearchFrame::GetPhrase() const
{
    QString phrase = EPhrase->text();
    // The handler receives the typed text by reference and may replace it; what it leaves is what
    // gets searched. The const_cast is needed because the callback takes a non-const frame.
    if (OnGetPhrase)
        OnGetPhrase(const_cast<TListSearchFrame*>(this), phrase);
    return phrase;
}

int TListSearchFrame::GetColumn() const
{
    const int index = CBColumn->currentIndex();
    // Combo positions index Columns directly, so both must be filled and cleared together. No
    // choice gives 0.
    return index >= 0 && index < int(Columns.size()) ? Columns[std::size_t(index)].Column : 0;
}

void TListSearchFrame::UpdateButtons()
{
    BNext->setEnabled(LastFound);
}

void TListSearchFrame::Warn(const QString& text)
{
    FUi.MessageBox(text, MessageFlags::kOk | MessageFlags::kIconWarning);
}

void TListSearchFrame::Find()
{
    const WaitCursor wait(FUi);
    if (!Search)
        return;
    // Without an engine the method has already returned, leaving LastFound unchanged.
    LastFound = Search->FindFirst();
    if (!LastFound)
        Warn(ListText(u"LISTSEARCHFRAME", u"ErrorNoRecordsFound",
                      u"Nie znaleziono pasującego rekordu."_s));
    UpdateButtons();
}

void TListSearchFrame::FindNextRow()
{
    const WaitCursor wait(FUi);
    if (!Search)
        return;
    // A failed search also disables BNext, so the user has to start again with Find.
    LastFound = Search->FindNext();
    if (!LastFound)
        Warn(ListText(u"LISTSEARCHFRAME", u"ErrorNoMoreRecords",
                      u"Nie znaleziono więcej pasujących rekordów."_s));
    UpdateButtons();
}

void TListSearchFrame::AddColumn(int column, const QString& caption)
{
    // Columns grows before the combo, so GetColumn already finds the entry if the combo signals a
    // new current index while adding it.
    Columns.push_back({column, caption});
    CBColumn->addItem(caption);
    if (CBColumn->currentIndex() < 0)
        CBColumn->setCurrentIndex(0);
}

bool TListSearchFrame::HasColumn(int column) const
{
    for (const TColumn& c : Columns)
        if (c.Column == column)
            return true;
    return false;
}

void TListSearchFrame::Reset()
{
    LastFound = false;
    UpdateButtons();
}

void TListSearchFrame::FillColumns(const TSelectResult& result, const TLargeSet& excluded)
{
    // The column id is remembered, not its position, which can shift when the columns are rebuilt;
    // it must be read before both lists are cleared.
    const int remembered = GetColumn();
    Columns.clear();
    CBColumn->clear();
    for (int i = 0; i < result.GetColumnCount(); ++i) {
        const std::uint32_t id = result.GetColumnId(i);
        const std::uint32_t type = result.GetColumnType(i);
        // Skips ids already added, so a column that occurs twice in the result is offered once
        // under its first alias, and lets through only types 6 and 10.
        if (HasColumn(int(id)) || (type != 6 && type != 10) || excluded.Contains(id))
            continue;
        AddColumn(int(id), result.GetColumnAlias(i));
    }
    // If the remembered column is no longer offered, the first one stays chosen, as AddColumn left
    // it.
    if (remembered != 0)
        for (std::size_t i = 0; i < Columns.size(); ++i)
            if (Columns[i].Column == remembered)
                CBColumn->setCurrentIndex(int(i));
}
