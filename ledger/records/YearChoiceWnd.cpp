/*
 * Lets the user choose a year in a spin box and confirm or cancel it, the accessors passing
 * straight through to that box, which holds the only copy of the year and its limits.
 */
#include "YearChoiceWnd.h"

#include "DialogButtons.h"
#include "NamedControls.h"
#include "WholeNumberBox.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TYearChoiceWnd::TYearChoiceWnd(const QString& name, const QString& caption, const QString& text,
                               QWidget* parent)
    : TBaseForm(parent)
{
    setObjectName(name);
    setWindowTitle(caption);
    LInfo = new QLabel(text, this);
    LInfo->setObjectName(u"LInfo"_s);
    LInfo->setWordWrap(true);
    UDYear = NamedYearBox(this, u"UDYear"_s);
    UDYear->setAlignment(Qt::AlignCenter);
    auto* buttons = MakeOkCancelRow(this, BOK, BCancel, u"OK"_s);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(LInfo);
    layout->addWidget(UDYear, 0, Qt::AlignHCenter);
    layout->addLayout(buttons);
    resize(320, 150);
    connect(BOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(BCancel, &QPushButton::clicked, this, &QDialog::reject);
}

int TYearChoiceWnd::GetYear() const
{
    return TakenValue(*UDYear);
}

void TYearChoiceWnd::SetYear(int year)
{
    // The box clamps to its range: with a minimum of 2000, setting 1990 gives 2000. Set the lower
    // limit first when the year may lie below the present one.
    UDYear->setValue(year);
}

int TYearChoiceWnd::GetMinYear() const
{
    return UDYear->minimum();
}

void TYearChoiceWnd::SetMinYear(int year)
{
    // Raising the minimum above the current year moves the year up to it.
    UDYear->setMinimum(year);
}
