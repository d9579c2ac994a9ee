/*
 * Wraps a dictionary combo frame as a column filter with one value. The combo frame holds the
 * choice and the list settings, so most methods pass straight through to it, and ByText decides
 * whether a value travels as the entry's text or as its id. A change in the combo goes out through
 * DictionaryChanged while the filter is checked. BindDictionary has to run after the query and
 * column fields are set, since it is the step that copies them to the combo frame.
 */
#include "ListDictionaryFilterWnd.h"

#include "DictionaryComboFrm.h"
#include "Exception.h"
#include "IntegerText.h"

#include <QGridLayout>
#include <QLabel>
#include <QToolButton>

using namespace Qt::StringLiterals;

TListDictionaryFilterWnd::TListDictionaryFilterWnd(UiServices& ui, TValueWnd& valueWnd,
                                                   QWidget* parent)
    : ListFilterWidget(parent)
{
    setObjectName(u"ListDictionaryFilterWnd"_s);
    DictionaryComboFrame = new TDictionaryComboFrm(ui, valueWnd, this);
    DictionaryComboFrame->setObjectName(u"DictionaryComboFrame"_s);
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(LDescription, 0, 0, 1, 2);
    layout->addWidget(DictionaryComboFrame, 1, 0);
    layout->addWidget(SBCheck, 1, 1);
    DictionaryComboFrame->OnChange = [this](TDictionaryComboFrm*) { DictionaryChanged(); };
}

QString TListDictionaryFilterWnd::GetValue(unsigned) const
{
    return ByText ? DictionaryComboFrame->GetSelectedText()
                  : QString::number(DictionaryComboFrame->GetSelectedId());
}

void TListDictionaryFilterWnd::SetLocked(bool locked)
{
    LockControls(locked, {LDescription, DictionaryComboFrame, SBCheck});
}

void TListDictionaryFilterWnd::SetDescription(const QString& text)
{
    // Without a caption the combo box moves up into the label's place.
    LDescription->setVisible(!text.isEmpty());
    ListFilterWidget::SetDescription(text);
}

void TListDictionaryFilterWnd::SetValue(const QString& text)
{
    if (ByText) {
        DictionaryComboFrame->SelectByText(text);
        return;
    }
    // The 0 stands when TextToInt throws, so "12" passes 12 on and "abc" passes 0 instead of
    // raising.
    int id = 0;
    try {
        id = TextToInt(text);
    } catch (const Exception&) {
    }
    DictionaryComboFrame->SetSelectedId(id);
}

void TListDictionaryFilterWnd::DictionaryChanged()
{
    // An unchecked filter is off, so a new choice is kept in the combo but not reported.
    if (GetChecked())
        FireChange();
}

bool TListDictionaryFilterWnd::GetSorted() const
{
    return DictionaryComboFrame->GetSorted();
}

void TListDictionaryFilterWnd::SetSorted(bool sorted)
{
    DictionaryComboFrame->SetSorted(sorted);
}

int TListDictionaryFilterWnd::GetDropDownCount() const
{
    return DictionaryComboFrame->GetDropDownCount();
}

void TListDictionaryFilterWnd::SetDropDownCount(int count)
{
    DictionaryComboFrame->SetDropDownCount(count);
}

void TListDictionaryFilterWnd::BindDictionary()
{
    DictionaryComboFrame->QueryId = std::uint32_t(DictionaryQueryId);
    DictionaryComboFrame->IdColumn = std::uint32_t(DictionaryIdColumn);
    DictionaryComboFrame->CaptionColumn = std::uint32_t(DictionaryTextColumn);
    // Read before Load and set again after it, so the choice does not depend on what the reload
    // does to the selection.
    const int chosen = DictionaryComboFrame->GetSelectedId();
    DictionaryComboFrame->Load(0);
    DictionaryComboFrame->SetSelectedId(chosen);
}
