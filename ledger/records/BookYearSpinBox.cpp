/*
 * Builds a centred year field for 1900 to 2100, without digit grouping, so 2024 isn't shown as
 * 2,024.
 */
#include "BookYearSpinBox.h"
#include "NamedControls.h"

#include <QDate>
#include <QSpinBox>

using namespace Qt::StringLiterals;

QSpinBox* MakeBookYearSpinBox(QWidget* owner)
{
    auto* year = NamedSpinBox(owner, u"UDYear"_s, 1900, 2100);
    year->setGroupSeparatorShown(false);
    year->setAlignment(Qt::AlignCenter);
    year->setValue(QDate::currentDate().year());
    return year;
}
