/*
 * Keeps each mark as a dynamic property of the control itself, so it lives as long as the control
 * does.
 */
#include "FieldKinds.h"

#include <QSpinBox>

namespace {

constexpr const char* kFreeText = "freeText";
constexpr const char* kWholeInRange = "wholeInRange";

} // namespace

void MarkFreeText(QWidget& control)
{
    control.setProperty(kFreeText, true);
}

// On an unmarked control the property is an invalid QVariant, which reads as false.
bool IsFreeText(const QWidget& control)
{
    return control.property(kFreeText).toBool();
}

void MarkWholeInRange(QSpinBox& box, int minimum, int maximum)
{
    box.setRange(minimum, maximum);
    box.setProperty(kWholeInRange, true);
}

bool IsWholeInRange(const QWidget& control)
{
    return control.property(kWholeInRange).toBool();
}
