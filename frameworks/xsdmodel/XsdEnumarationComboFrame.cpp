/*
 * Fills a drop-down with the enumeration items of the assigned value and translates between
 * entries and items. An entry carries the address of its item, or zero for the empty entry, so
 * these addresses hold only while the value's enumeration stays as it was; after a change Fill has
 * to run again. A pick by the user passes through CBDictionarySelect to OnSelect, while Fill and
 * SelectValue move the selection silently.
 */
#include "XsdEnumarationComboFrame.h"

#include "MultiVar.h"

#include "XsdValue.h"
#include "XsdViewerTexts.h"

#include <QComboBox>
#include <QEvent>

using namespace Qt::StringLiterals;

TXsdEnumarationComboFrame::TXsdEnumarationComboFrame(QWidget* parent) : QFrame(parent)
{
    setObjectName(u"XsdEnumarationComboFrame"_s);
    setFocusPolicy(Qt::StrongFocus);
    resize(256, 30);
    CBDictionary = new QComboBox(this);
    CBDictionary->setObjectName(u"CBDictionary"_s);
    CBDictionary->setEditable(false);
    QFont font(u"Arial"_s);
    font.setPixelSize(11);
    CBDictionary->setFont(font);
    QPalette palette = CBDictionary->palette();
    palette.setColor(QPalette::Text, QColor(0, 0, 128));
    palette.setColor(QPalette::ButtonText, QColor(0, 0, 128));
    CBDictionary->setPalette(palette);
    // A list popup, which shows GetDropDownCount rows; the menu-like popup of some styles
    // ignores the count.
    CBDictionary->setStyleSheet(u"QComboBox { combobox-popup: 0; }"_s);
    CBDictionary->setGeometry(0, 0, 256, CBDictionary->sizeHint().height());
    // activated: the user's pick only, never a selection made in code.
    connect(CBDictionary, &QComboBox::activated, this,
            &TXsdEnumarationComboFrame::CBDictionarySelect);
}

// The range check also covers the -1 that the combo box gives as current index when nothing is
// selected.
const TXsdEnumeratedItem* TXsdEnumarationComboFrame::EntryItem(int index) const
{
    if (index < 0 || index >= CBDictionary->count())
        return nullptr;
    return reinterpret_cast<const TXsdEnumeratedItem*>(
        CBDictionary->itemData(index).value<quintptr>());
}

void TXsdEnumarationComboFrame::Fill()
{
    FFilling = true;
    // Clears the flag on every way out, an exception included; left set, it would make
    // CBDictionarySelect ignore the user's picks.
    struct Done
    {
        bool& Flag;
        ~Done() { Flag = false; }
    } done{FFilling};
    CBDictionary->clear();
    if (HasEmptyItem)
        CBDictionary->addItem(FEmptyItemText, QVariant::fromValue(quintptr(0)));
    if (Value) {
        for (std::size_t i = 0; i < Value->GetEnumeratedItemCount(); ++i) {
            // Has to be a reference: the address stored below must be that of the value's own
            // item, not of a local copy.
            const TXsdEnumeratedItem& item = Value->GetEnumeratedItem(i);
            CBDictionary->addItem(XsdEnumerationEntryText(*Value, item, ShowCode, ShowDescription),
                                  QVariant::fromValue(quintptr(&item)));
        }
    }
    if (FSorted)
        CBDictionary->model()->sort(0);
    if (CBDictionary->count() > 0)
        CBDictionary->setCurrentIndex(0);
}

// The first entry whose item equals the value wins; the entry without an item is passed over.
void TXsdEnumarationComboFrame::SelectValue(const TMultiVar& value)
{
    for (int i = 0; i < CBDictionary->count(); ++i) {
        const TXsdEnumeratedItem* item = EntryItem(i);
        if (item && item->Value == value) {
            CBDictionary->setCurrentIndex(i);
            UpdateControls();
            return;
        }
    }
    // No entry matches: the first one is selected if an empty item is offered, otherwise the
    // selection is cleared.
    CBDictionary->setCurrentIndex(HasEmptyItem && CBDictionary->count() > 0 ? 0 : -1);
}

// No selection and the empty entry give the same result, an empty text, so a caller that must tell
// them apart needs EntryItem.
TMultiVar TXsdEnumarationComboFrame::GetSelectedValue() const
{
    if (const TXsdEnumeratedItem* item = EntryItem(CBDictionary->currentIndex()))
        return item->Value;
    return TMultiVar(QString());
}

int TXsdEnumarationComboFrame::GetItemCount() const
{
    return CBDictionary->count();
}

void TXsdEnumarationComboFrame::UpdateControls()
{
    CBDictionary->setEnabled(isEnabled());
}

void TXsdEnumarationComboFrame::SetEnabled(bool value)
{
    setEnabled(value);
    UpdateControls();
}

void TXsdEnumarationComboFrame::changeEvent(QEvent* event)
{
    QFrame::changeEvent(event);
    // Also reached when a parent widget is disabled or enabled. UpdateControls disables the combo
    // box explicitly, and Qt does not lift that along with the frame, so this call is needed to
    // turn it on again.
    if (event->type() == QEvent::EnabledChange)
        UpdateControls();
}

// Switching sorting off leaves the present order as it is; the next Fill restores the order of the
// enumeration.
void TXsdEnumarationComboFrame::SetSorted(bool value)
{
    // A sorted list keeps every entry with its item: sorting moves the data with the text.
    FSorted = value;
    if (value)
        CBDictionary->model()->sort(0);
}

bool TXsdEnumarationComboFrame::GetSorted() const
{
    return FSorted;
}

int TXsdEnumarationComboFrame::GetDropDownCount() const
{
    return CBDictionary->maxVisibleItems();
}

void TXsdEnumarationComboFrame::SetDropDownCount(int value)
{
    CBDictionary->setMaxVisibleItems(value);
}

// Renames the first entry without an item in place; if there is none, the text is merely kept for
// the next Fill.
void TXsdEnumarationComboFrame::SetEmptyItemText(const QString& text)
{
    FEmptyItemText = text;
    for (int i = 0; i < CBDictionary->count(); ++i) {
        if (!EntryItem(i)) {
            CBDictionary->setItemText(i, text);
            return;
        }
    }
}

void TXsdEnumarationComboFrame::CBDictionarySelect()
{
    if (FFilling)
        return;
    UpdateControls();
    if (OnSelect)
        OnSelect(this);
}

// The frame itself accepts focus by tab or click and passes it on to the list; a disabled list
// leaves it with the frame.
void TXsdEnumarationComboFrame::FrameEnter()
{
    if (hasFocus() && CBDictionary->isEnabled())
        CBDictionary->setFocus();
}

void TXsdEnumarationComboFrame::focusInEvent(QFocusEvent* event)
{
    QFrame::focusInEvent(event);
    FrameEnter();
}

void TXsdEnumarationComboFrame::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    // Anchored left, top and right: the list follows the frame's width.
    CBDictionary->setGeometry(0, 0, width(), CBDictionary->height());
}
