/*
 * Builds a small tool window that asks for all pages or a from-to range, and keeps the answer in
 * its radio buttons and spin boxes. A caller sets the limits before the page numbers, because a
 * spin box forces a value into the limits it has at that moment. Button clicks and SetPrintRange
 * both lead to UpdateInterface, which enables the page fields only for a range. The window closes
 * with 1 for OK and 2 for Cancel.
 */
#include "PrintRangeWnd.h"

#include "FieldKinds.h"
#include "MessageBoxes.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

using namespace Qt::StringLiterals;

TPrintRangeWnd::TPrintRangeWnd(UiServices& ui, QWidget* parent) : TBaseForm(ui, parent), FUi(ui)
{
    setObjectName(u"PrintRangeWnd"_s);
    setWindowFlags(Qt::Tool);
    setWindowTitle(u"Zakres wydruku"_s);
    auto* layout = new QGridLayout(this);
    FAllPages = new QRadioButton(u"Wszystko"_s, this);
    FAllPages->setObjectName(u"RBAllPages"_s);
    FAllPages->setChecked(true);
    FPageNums = new QRadioButton(u"Strony"_s, this);
    FPageNums->setObjectName(u"RBPageNums"_s);
    FFromLabel = new QLabel(u"od:"_s, this);
    FFromLabel->setObjectName(u"LFrom"_s);
    FToLabel = new QLabel(u"do:"_s, this);
    FToLabel->setObjectName(u"LTo"_s);
    FFrom = new QSpinBox(this);
    FFrom->setObjectName(u"EFrom"_s);
    FTo = new QSpinBox(this);
    FTo->setObjectName(u"ETo"_s);
    for (QSpinBox* box : {FFrom, FTo}) {
        MarkWholeInRange(*box, 1, 1);
        box->setValue(1);
    }
    auto* ok = new QPushButton(u"OK"_s, this);
    ok->setObjectName(u"BOK"_s);
    ok->setDefault(true);
    auto* cancel = new QPushButton(u"Anuluj"_s, this);
    cancel->setObjectName(u"BCancel"_s);
    layout->addWidget(FAllPages, 0, 0, 1, 4);
    layout->addWidget(FPageNums, 1, 0);
    layout->addWidget(FFromLabel, 1, 1);
    layout->addWidget(FFrom, 1, 2);
    layout->addWidget(FToLabel, 1, 3);
    layout->addWidget(FTo, 1, 4);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons, 2, 0, 1, 5);
    connect(FAllPages, &QRadioButton::clicked, this, &TPrintRangeWnd::UpdateInterface);
    connect(FPageNums, &QRadioButton::clicked, this, &TPrintRangeWnd::UpdateInterface);
    connect(ok, &QPushButton::clicked, this, &TPrintRangeWnd::BOKClick);
    connect(cancel, &QPushButton::clicked, this, [this] { done(2); });
    // The signal clicked does not fire for setChecked, so this call is what disables the page
    // fields at the start.
    UpdateInterface();
}

TPrintRangeWnd::TPrintRange TPrintRangeWnd::PrintRange() const
{
    return FPageNums->isChecked() ? prPageNums : prAllPages;
}

void TPrintRangeWnd::SetPrintRange(TPrintRange range)
{
    // Both buttons share a parent, so checking one unchecks the other.
    if (range == prAllPages)
        FAllPages->setChecked(true);
    else if (range == prPageNums)
        FPageNums->setChecked(true);
    UpdateInterface();
}

int TPrintRangeWnd::MinPage() const
{
    return FFrom->minimum();
}

void TPrintRangeWnd::SetMinPage(int value)
{
    // Qt raises a maximum that lies below the new minimum: limits 1 to 1 become 3 to 3 for a value
    // of 3.
    FFrom->setMinimum(value);
    FTo->setMinimum(value);
}

int TPrintRangeWnd::MaxPage() const
{
    return FTo->maximum();
}

void TPrintRangeWnd::SetMaxPage(int value)
{
    // Lowering the limit also pulls down the current values: 8 becomes 5 when value is 5.
    FTo->setMaximum(value);
    FFrom->setMaximum(value);
}

int TPrintRangeWnd::PageFrom() const
{
    return FFrom->value();
}
void TPrintRangeWnd::SetPageFrom(int value)
{
    FFrom->setValue(value);
}
int TPrintRangeWnd::PageTo() const
{
    return FTo->value();
}
void TPrintRangeWnd::SetPageTo(int value)
{
    FTo->setValue(value);
}

void TPrintRangeWnd::UpdateInterface()
{
    const bool range = FPageNums->isChecked();
    for (QWidget* w : std::initializer_list<QWidget*>{FFromLabel, FFrom, FToLabel, FTo})
        w->setEnabled(range);
}

void TPrintRangeWnd::BOKClick()
{
    // Equal ends pass, so 3 to 3 is one page. With all pages chosen, the disabled boxes are not
    // checked.
    if (PrintRange() == prPageNums && PageTo() < PageFrom()) {
        ErrorMsg(FUi, u"Strona od nie może być większa niż strona do."_s);
        return;
    }
    done(1);
}
