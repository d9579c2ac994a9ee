/*
 * Supplies the caption, the on/off button and the locking that filter windows share, and a host
 * frame that fills itself with one such window. A click on the button goes out through FireChange,
 * but SetChecked stays silent, because only the clicked signal is connected. Derived windows place
 * the label and the button in their own layouts.
 */
#include "ListFilterWidget.h"

#include "StoppableSlot.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

using namespace Qt::StringLiterals;

ListFilterWidget::ListFilterWidget(QWidget* parent, bool withCheck) : QWidget(parent)
{
    LDescription = new QLabel(u"Opis filtra:"_s, this);
    LDescription->setObjectName(u"LDescription"_s);
    if (withCheck) {
        SBCheck = new QToolButton(this);
        SBCheck->setObjectName(u"SBCheck"_s);
        SBCheck->setCheckable(true);
        SBCheck->setText(u"✓"_s);
        // A toggle settles nothing before it changes: what the filter's change reads may stop.
        connect(SBCheck, &QToolButton::clicked, this, Stoppable(SBCheck, [this] { FireChange(); }));
    }
}

bool ListFilterWidget::GetChecked() const
{
    // Without a button the window reads as unchecked.
    return SBCheck && SBCheck->isChecked();
}

void ListFilterWidget::SetChecked(bool checked)
{
    if (SBCheck)
        SBCheck->setChecked(checked);
}

QString ListFilterWidget::GetDescription() const
{
    return LDescription->text();
}

void ListFilterWidget::SetDescription(const QString& text)
{
    LDescription->setText(text);
}

void ListFilterWidget::LockControls(bool locked, std::initializer_list<QWidget*> controls)
{
    Locked = locked;
    for (QWidget* control : controls)
        if (control)
            control->setEnabled(!locked);
}

ListFilterHostFrame::ListFilterHostFrame(ListFilterWidget* window, QWidget* parent)
    : QWidget(parent), FilterWnd(window)
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // setParent hides the widget it moves, so show() has to follow.
    window->setParent(this);
    layout->addWidget(window);
    window->show();
}
