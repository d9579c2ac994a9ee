/*
 * Filters a column by the set of values ticked in Values, which the borrowed picker edits in
 * place. Each change of the ticks is followed by SplitByState, which must run before the checked
 * and unchecked items are read again, and by RefreshText. SetValue and a confirmed picker also
 * report the change through FireChange, while loading and clearing stay silent.
 */
#include "ListMultifilterWnd.h"

#include "ListMultifilterPickerWnd.h"
#include "NamedControls.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

using namespace Qt::StringLiterals;

TListMultifilterWnd::TListMultifilterWnd(TListMultifilterPickerWnd& picker, UiServices& ui,
                                         QWidget* parent)
    : ListFilterWidget(parent), FPicker(picker), FUi(ui)
{
    setObjectName(u"ListMultifilterWnd"_s);
    UseExcluded = true;
    SBSelect = new QToolButton(this);
    SBSelect->setObjectName(u"SBSelect"_s);
    SBSelect->setText(u"…"_s);
    EValues = NamedEdit(this, u"EValues"_s);
    EValues->setReadOnly(true);
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setHorizontalSpacing(1);
    layout->addWidget(LDescription, 0, 0, 1, 3);
    layout->addWidget(EValues, 1, 0);
    layout->addWidget(SBSelect, 1, 1);
    layout->addWidget(SBCheck, 1, 2);
    connect(SBSelect, &QToolButton::clicked, this, &TListMultifilterWnd::SBSelectClick);
}

// Answers the item's Name, whereas the edit box shows its Caption. An index past the last ticked
// item gives an empty string.
QString TListMultifilterWnd::GetValue(unsigned index) const
{
    return int(index) < Values.GetCheckedCount() ? Values.GetCheckedItem(index)->Name : QString();
}

QString TListMultifilterWnd::GetExcludedValue(unsigned index) const
{
    return int(index) < Values.GetUncheckedCount() ? Values.GetUncheckedItem(index)->Name
                                                   : QString();
}

void TListMultifilterWnd::SetLocked(bool locked)
{
    LockControls(locked, {LDescription, EValues, SBSelect, SBCheck});
}

void TListMultifilterWnd::LoadValues(const TSelectResult& result, int columnId)
{
    QStringList values;
    GetColumnValues(result, columnId, values);
    SetItems(values);
}

void TListMultifilterWnd::SetItems(const QStringList& list)
{
    Values.LoadItems(list, false);
    Values.SplitByState();
    RefreshText();
}

void TListMultifilterWnd::SetValue(const QString& text)
{
    Values.CheckName(text);
    Values.SplitByState();
    RefreshText();
    FireChange();
}

void TListMultifilterWnd::ClearValue()
{
    Values.UncheckAll();
    Values.SplitByState();
    RefreshText();
}

// The dots follow the first ticked caption even when it is the only one: "A" alone and "A" with
// "B" both show "A ...". With nothing ticked the box is empty.
void TListMultifilterWnd::RefreshText()
{
    const TMultifilterDictItem* first = Values.FirstChecked();
    EValues->setText(first ? first->Caption + u" ..."_s : QString());
}

void TListMultifilterWnd::SBSelectClick()
{
    // On cancel the ticks are unchanged, so there is nothing to split or report. OK reports a
    // change even if the user altered no tick.
    if (!FPicker.RunFor(*SBSelect, Values, FUi))
        return;
    Values.SplitByState();
    RefreshText();
    FireChange();
}
