/*
 * Free functions that build the common pieces of the entry editors and return pointers to the new
 * widgets. The caller keeps the pointers to fill and connect the controls, while Qt parenthood
 * owns the widgets, so they must not be deleted through the returned structs. No signals are
 * connected here.
 */
#include "EntryWndParts.h"

#include "NamedControls.h"
#include "VatRecordFrame.h"

#include "CustomerFrame.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace EntryWndParts {

QLineEdit* ItemPosEdit(QWidget* parent)
{
    QLineEdit* edit = NamedEdit(parent, u"EItemPos"_s);
    edit->setReadOnly(true);
    edit->setAlignment(Qt::AlignCenter);
    edit->setFocusPolicy(Qt::NoFocus);
    return edit;
}

// The frame and the check box are children of the group box, so hiding or disabling the box
// affects both.
CustomerBox MakeCustomerBox(QWidget* parent)
{
    CustomerBox box;
    box.Box = NewNamed<QGroupBox>(u"GBCustomer"_s, u"Kontrahent:"_s, parent);
    auto* layout = new QVBoxLayout(box.Box);
    box.Frame = NewNamed<TCustomerFrame>(u"CustomerFrame"_s, box.Box);
    box.Undefined = NewNamed<QCheckBox>(u"CBUndefinedCustomer"_s, u"Nieokreślony"_s, box.Box);
    layout->addWidget(box.Frame);
    layout->addWidget(box.Undefined);
    return box;
}

VatBox MakeVatBox(UiServices& ui, TCalendarWnd& calendar, const QString& frameName, QWidget* parent)
{
    VatBox box;
    box.Box = NewNamed<QGroupBox>(u"GBVat"_s, u"VAT:"_s, parent);
    auto* layout = new QVBoxLayout(box.Box);
    // Made with plain new because its object name is optional and set separately below.
    box.Frame = new TVatRecordFrame(ui, calendar, box.Box);
    if (!frameName.isEmpty())
        box.Frame->setObjectName(frameName);
    layout->addWidget(box.Frame);
    return box;
}

// The stretch goes in first and takes the spare width, which pushes both buttons to the right.
// Cancel is created before Save, so it also comes first in the default tab order. The row passes
// to layout, but the buttons take parent as their parent widget.
CloseButtons AddCloseButtons(QBoxLayout& layout, QWidget* parent)
{
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    CloseButtons buttons;
    buttons.Cancel = NewNamed<QPushButton>(u"BCancel"_s, u"Anuluj"_s, parent);
    buttons.Save = NewNamed<QPushButton>(u"BSave"_s, u"Zapisz"_s, parent);
    row->addWidget(buttons.Cancel);
    row->addWidget(buttons.Save);
    layout.addLayout(row);
    return buttons;
}

} // namespace EntryWndParts
