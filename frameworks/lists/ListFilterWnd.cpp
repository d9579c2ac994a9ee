/*
 * Shows a column's values in a combo box and reports the current text as the filter's value; in
 * editable mode the same box takes a search phrase. Values come in through LoadValues or SetItems,
 * and a pick or typing goes out through FireChange while the filter is checked. Updating marks
 * changes made by code, so the edit signal does not report them as typing.
 */
#include "ListFilterWnd.h"

#include "FieldKinds.h"
#include "StoppableSlot.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

using namespace Qt::StringLiterals;

TListFilterWnd::TListFilterWnd(QWidget* parent) : ListFilterWidget(parent)
{
    setObjectName(u"ListFilterWnd"_s);
    CBDictionary = new QComboBox(this);
    CBDictionary->setObjectName(u"CBDictionary"_s);
    CBDictionary->setMaxVisibleItems(16);
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(LDescription, 0, 0, 1, 2);
    layout->addWidget(CBDictionary, 1, 0);
    layout->addWidget(SBCheck, 1, 1);
    // The activated signal comes from the user's own pick, so unlike the edit signal below it
    // needs no test of Updating.
    connect(CBDictionary, &QComboBox::activated, this, Stoppable(CBDictionary, [this] {
                if (GetChecked())
                    FireChange();
            }));
    connect(CBDictionary, &QComboBox::editTextChanged, this, Stoppable(CBDictionary, [this] {
                if (GetChecked() && IsEditable() && !Updating)
                    FireChange();
            }));
}

QString TListFilterWnd::GetValue(unsigned index) const
{
    if (index != 0)
        return {};
    // A drop-down list without a chosen item reports the empty value.
    const bool chosen = IsEditable() || CBDictionary->currentIndex() >= 0;
    QString value = chosen ? CBDictionary->currentText() : QString();
    TransformValue(value);
    return value;
}

void TListFilterWnd::SetLocked(bool locked)
{
    LockControls(locked, {LDescription, CBDictionary, SBCheck});
}

void TListFilterWnd::LoadValues(const TSelectResult& result, int columnId)
{
    QStringList values;
    GetColumnValues(result, columnId, values);
    SetItems(values);
}

void TListFilterWnd::SetValue(const QString& text)
{
    Updating = true;
    CBDictionary->setCurrentIndex(-1);
    int index = CBDictionary->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    // A value the list lacks is added at the end so that it can be selected: after 3 items it gets
    // index 3.
    if (index < 0) {
        CBDictionary->addItem(text);
        index = CBDictionary->count() - 1;
    }
    CBDictionary->setCurrentIndex(index);
    // Called directly, so it reports the value even while the filter is unchecked; Updating holds
    // back only the edit signal.
    FireChange();
    Updating = false;
}

void TListFilterWnd::ClearValue()
{
    Updating = true;
    CBDictionary->setCurrentIndex(-1);
    Updating = false;
}

void TListFilterWnd::SetItems(const QStringList& list)
{
    Updating = true;
    // The choice and its text are read first, because clear() drops both.
    const bool hadChoice = CBDictionary->currentIndex() >= 0;
    const QString text = CBDictionary->currentText();
    CBDictionary->clear();
    CBDictionary->addItems(list);
    if (IsEditable()) {
        // A typed phrase is the user's: the values offered never replace it, and an empty one
        // stays empty (the box would show the first value it is given).
        CBDictionary->setCurrentIndex(-1);
        CBDictionary->setEditText(text);
    } else if (hadChoice && GetChecked()) {
        // The choice survives a reload without telling the grid.
        auto onChange = std::exchange(OnChange, nullptr);
        // SetValue adds the text again if the new list lacks it, then fires, which reaches nobody
        // while OnChange is empty.
        SetValue(text);
        OnChange = std::move(onChange);
    } else if (!list.isEmpty()) {
        CBDictionary->setCurrentIndex(0);
    }
    Updating = false;
}

void TListFilterWnd::SetEditable(bool editable)
{
    CBDictionary->setEditable(editable);
    // What is typed in search mode is a phrase looked for.
    MarkFreeText(*CBDictionary);
    // An editable combo box completes text inline by default, so typing "wa" could turn into
    // "walnut" and be searched for as that.
    if (editable)
        CBDictionary->setCompleter(nullptr);
    SearchMode = editable;
    // A phrase is not one of the listed values, so excluded values cannot stand in for it.
    AllowExcluded = !editable;
}

bool TListFilterWnd::IsEditable() const
{
    return CBDictionary->isEditable();
}
