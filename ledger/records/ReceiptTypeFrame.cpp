/*
 * Wraps a combo box whose positions run parallel to a span of receipt types, so callers deal in
 * type numbers and not in positions. A user's choice goes from the combo's activated signal
 * through ComboSelect to the OnTypeChange callback, and the new type is then read with
 * GetReceiptType. The derived frames supply the span and the object names, and the filter frames
 * also select the first item.
 */
#include "ReceiptTypeFrame.h"

#include <QComboBox>
#include <QHBoxLayout>

using namespace Qt::StringLiterals;

TReceiptTypeFrame::TReceiptTypeFrame(std::span<const ReceiptTypeItem> items,
                                     const QString& frameName, const QString& comboName,
                                     QWidget* parent)
    : QFrame(parent), Combo(new QComboBox(this)), FItems(items)
{
    setObjectName(frameName);
    Combo->setObjectName(comboName);
    Combo->setMaxVisibleItems(12);
    QPalette palette = Combo->palette();
    palette.setColor(QPalette::Text, QColor(0, 0, 128));
    palette.setColor(QPalette::ButtonText, QColor(0, 0, 128));
    Combo->setPalette(palette);
    // Items go in span order, which is what lets GetReceiptType use the combo's index directly on
    // FItems.
    for (const ReceiptTypeItem& item : items)
        Combo->addItem(QString::fromUtf16(item.Text));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Combo);
    setFocusPolicy(Qt::StrongFocus);
    // activated reports choices by the user, not setCurrentIndex, so SetReceiptType does not call
    // OnTypeChange.
    connect(Combo, &QComboBox::activated, this, &TReceiptTypeFrame::ComboSelect);
}

std::uint32_t TReceiptTypeFrame::GetReceiptType() const
{
    return TypeOfItem(FItems, Combo->currentIndex());
}

void TReceiptTypeFrame::SetReceiptType(std::uint32_t type)
{
    // In a filter frame 0 is a listed type and selects item 0; in a window frame it is not, so the
    // combo is cleared.
    const int item = ItemOfType(FItems, type);
    if (item >= 0)
        Combo->setCurrentIndex(item);
    else if (type == 0)
        Combo->setCurrentIndex(-1);
}

void TReceiptTypeFrame::SetEnabled(bool value)
{
    // FrameEnter asks the combo itself whether it is enabled, so both states are set together.
    Combo->setEnabled(value);
    setEnabled(value);
}

void TReceiptTypeFrame::ComboSelect()
{
    if (OnTypeChange)
        OnTypeChange(this);
}

void TReceiptTypeFrame::FrameEnter()
{
    if (Combo->isEnabled())
        Combo->setFocus();
}

void TReceiptTypeFrame::focusInEvent(QFocusEvent* event)
{
    QFrame::focusInEvent(event);
    FrameEnter();
}

TInternalReceiptTypeFrame::TInternalReceiptTypeFrame(QWidget* parent)
    : TReceiptTypeFrame(InternalReceiptKind().Types, u"TypeFrame"_s, u"CBInternalReceiptType"_s,
                        parent)
{}

TCostUpdateReceiptTypeFrame::TCostUpdateReceiptTypeFrame(QWidget* parent)
    : TReceiptTypeFrame(CostUpdateReceiptKind().Types, u"TypeFrame"_s, u"CBCostUpdateReceiptType"_s,
                        parent)
{}

TInternalReceiptTypeFilterFrame::TInternalReceiptTypeFilterFrame(QWidget* parent)
    : TReceiptTypeFrame(InternalReceiptKind().FilterTypes, u"InternalReceiptTypeFilterFrame"_s,
                        u"CBInternalReceiptType"_s, parent)
{
    Combo->setCurrentIndex(0);
}

TCostUpdateReceiptTypeFilterFrame::TCostUpdateReceiptTypeFilterFrame(QWidget* parent)
    : TReceiptTypeFrame(CostUpdateReceiptKind().FilterTypes, u"CostUpdateReceiptTypeFilterFrame"_s,
                        u"CBCostUpdateReceiptType"_s, parent)
{
    Combo->setCurrentIndex(0);
}
