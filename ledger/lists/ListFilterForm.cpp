/*
 * Supplies the common parts of a filter form, a description label and an optional check button,
 * and a frame that hosts such a form. User clicks on the button report through FireChange. Locking
 * disables just the controls the caller passes in.
 */
#include "ListFilterForm.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

using namespace Qt::StringLiterals;

TListFilterForm::TListFilterForm(QWidget* parent, bool withCheck) : QWidget(parent)
{
    LDescription = new QLabel(u"Opis filtra:"_s, this);
    LDescription->setObjectName(u"LDescription"_s);
    if (withCheck) {
        SBCheck = new QToolButton(this);
        SBCheck->setObjectName(u"SBCheck"_s);
        SBCheck->setCheckable(true);
        SBCheck->setText(u"✓"_s);
        // clicked comes from user action and not from setChecked, so SetChecked raises no change
        // through this connection.
        connect(SBCheck, &QToolButton::clicked, this, [this] { FireChange(); });
    }
}

bool TListFilterForm::GetChecked() const
{
    // A form built without the check button always reports unchecked.
    return SBCheck && SBCheck->isChecked();
}

void TListFilterForm::SetChecked(bool checked)
{
    if (SBCheck)
        SBCheck->setChecked(checked);
}

QString TListFilterForm::GetDescription() const
{
    return LDescription->text();
}

void TListFilterForm::SetDescription(const QString& text)
{
    LDescription->setText(text);
}

void TListFilterForm::LockControls(bool locked, std::initializer_list<QWidget*> controls)
{
    Locked = locked;
    for (QWidget* control : controls)
        if (control)
            control->setEnabled(!locked);
}

TListFilterHostFrame::TListFilterHostFrame(TListFilterForm* window, QWidget* parent)
    : QWidget(parent), FilterWnd(window)
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    window->setParent(this);
    layout->addWidget(window);
    // setParent hides the widget, so it must be shown again; the frame now owns it.
    window->show();
}
