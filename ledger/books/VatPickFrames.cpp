/*
 * Offers fixed VAT code lists for picking. In the combo frames a line's position in the span is
 * also its combo index, and PickerValueOfLine and PickerLineForValue translate between that index
 * and the stored code. Document kinds go through the option list of the base class instead.
 */
#include "VatPickFrames.h"

#include "StoppableSlot.h"
#include "VatRecordRules.h"

#include <QComboBox>
#include <QHBoxLayout>

using namespace Qt::StringLiterals;

// FLines only refers to the lines, so they must outlive the frame.
VatChoiceFrame::VatChoiceFrame(std::span<const VatChoice> lines, const QString& comboName,
                               QWidget* parent)
    : QFrame(parent), FLines(lines)
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    Combo = new QComboBox(this);
    Combo->setObjectName(comboName);
    for (const VatChoice& line : lines)
        Combo->addItem(QString::fromUtf16(line.Caption));
    layout->addWidget(Combo);
    // The frame takes the focus only to pass it on to the combo in focusInEvent.
    setFocusPolicy(Qt::StrongFocus);
    // Qt sends activated only for a user's choice, so SetValue does not call OnChange.
    connect(Combo, &QComboBox::activated, this, Stoppable(Combo, [this] {
                if (OnChange)
                    OnChange(this);
            }));
}

std::uint32_t VatChoiceFrame::GetValue() const
{
    return PickerValueOfLine(FLines, Combo->currentIndex());
}

void VatChoiceFrame::SetValue(std::uint32_t value)
{
    if (const std::optional<int> line = PickerLineForValue(FLines, value))
        Combo->setCurrentIndex(*line);
}

void VatChoiceFrame::SetEnabled(bool value)
{
    setEnabled(value);
    Combo->setEnabled(value);
}

void VatChoiceFrame::FrameEnter()
{
    if (isEnabled() && Combo->isEnabled())
        Combo->setFocus();
}

void VatChoiceFrame::focusInEvent(QFocusEvent* event)
{
    QFrame::focusInEvent(event);
    FrameEnter();
}

TVatQualificationFrame::TVatQualificationFrame(QWidget* parent)
    : VatChoiceFrame(VatQualificationLines(), u"CBVatQualification"_s, parent)
{
    setObjectName(u"VatQualificationFrame"_s);
    CBVatQualification = Combo;
}

TVatSalesTypeFrame::TVatSalesTypeFrame(QWidget* parent)
    : VatChoiceFrame(VatSalesTypeLines(), u"CBVatSalesType"_s, parent)
{
    setObjectName(u"VatSalesTypeFrame"_s);
    CBVatSalesType = Combo;
}

TVatDocumentTypeFrame::TVatDocumentTypeFrame(QWidget* parent) : TStaticDictionaryListFrame(parent)
{
    setObjectName(u"VatDocumentTypeFrame"_s);
    // Filled here because a virtual call from the base constructor would not yet reach this
    // class's FillOptions.
    Reload(false);
}

void TVatDocumentTypeFrame::FillOptions()
{
    for (const VatChoice& kind : VatDocumentKinds())
        AddOption(int(kind.Value), QString::fromUtf16(kind.Caption));
}
