#include "BookYearSpinBox.h"

#include <QDate>
#include <QSpinBox>

using namespace Qt::StringLiterals;

QSpinBox* MakeBookYearSpinBox(QWidget* owner)
{
    auto* year = new QSpinBox(owner);
    year->setObjectName(u"UDYear"_s);
    year->setRange(1900, 2100);
    year->setGroupSeparatorShown(false);
    year->setAlignment(Qt::AlignCenter);
    year->setValue(QDate::currentDate().year());
    return year;
}
