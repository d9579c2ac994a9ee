#include "EntryWndParts.h"

#include "NamedControls.h"
#include "VatRecordFrame.h"

#include "CustomerFrame.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

using namespace NamedControls;
using namespace Qt::StringLiterals;

namespace EntryWndParts {

QLineEdit* ItemPosEdit(QWidget* parent)
{
    QLineEdit* edit = TextEdit(u"EItemPos"_s, 0, parent);
    edit->setReadOnly(true);
    edit->setAlignment(Qt::AlignCenter);
    edit->setFocusPolicy(Qt::NoFocus);
    return edit;
}

CustomerBox MakeCustomerBox(QWidget* parent)
{
    CustomerBox box;
    box.Box = Named(new QGroupBox(u"Kontrahent:"_s, parent), u"GBCustomer"_s);
    auto* layout = new QVBoxLayout(box.Box);
    box.Frame = Named(new TCustomerFrame(box.Box), u"CustomerFrame"_s);
    box.Undefined = Named(new QCheckBox(u"Nieokreślony"_s, box.Box), u"CBUndefinedCustomer"_s);
    layout->addWidget(box.Frame);
    layout->addWidget(box.Undefined);
    return box;
}

VatBox MakeVatBox(UiServices& ui, TCalendarWnd& calendar, const QString& frameName, QWidget* parent)
{
    VatBox box;
    box.Box = Named(new QGroupBox(u"VAT:"_s, parent), u"GBVat"_s);
    auto* layout = new QVBoxLayout(box.Box);
    box.Frame = new TVatRecordFrame(ui, calendar, box.Box);
    if (!frameName.isEmpty())
        box.Frame->setObjectName(frameName);
    layout->addWidget(box.Frame);
    return box;
}

CloseButtons AddCloseButtons(QBoxLayout& layout, QWidget* parent)
{
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    CloseButtons buttons;
    buttons.Cancel = Named(new QPushButton(u"Anuluj"_s, parent), u"BCancel"_s);
    buttons.Save = Named(new QPushButton(u"Zapisz"_s, parent), u"BSave"_s);
    row->addWidget(buttons.Cancel);
    row->addWidget(buttons.Save);
    layout.addLayout(row);
    return buttons;
}

} // namespace EntryWndParts
