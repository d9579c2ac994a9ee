/*
 * Shows the chosen currency's code and lets the user change it through a picker dialog that the
 * frame borrows but does not own. A click hands the current id to the picker, runs it modally and,
 * on acceptance, takes the id back. Id 0 stands for no currency.
 */
#include "CurrencyFrm.h"

#include "CurrencyData.h"
#include "CurrencySelectForm.h"
#include "NamedControls.h"
#include "UiServices.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QToolButton>

using namespace Qt::StringLiterals;

TCurrencyFrame::TCurrencyFrame(UiServices& ui, TCurrencySelectWnd& picker, QWidget* parent)
    : QWidget(parent), FUi(ui), FPicker(picker)
{
    setObjectName(u"CurrencyFrame"_s);
    FISO = NamedEdit(this, u"EISO"_s);
    FISO->setReadOnly(true);
    FISO->setFixedWidth(48);
    FISO->setAlignment(Qt::AlignCenter);
    FChange = Named(new QToolButton(this), u"SBChange"_s);
    FChange->setText(u"..."_s);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(FISO);
    layout->addWidget(FChange);
    layout->addStretch(1);
    connect(FChange, &QToolButton::clicked, this, &TCurrencyFrame::SBChangeClick);
}

void TCurrencyFrame::SetCurrency(std::uint32_t id)
{
    if (id >= 1 && int(id) <= Currencies().GetCount()) {
        FCurrencyId = id;
        FISO->setText(CurrencyISOById(id));
    } else {
        FCurrencyId = 0;
        FISO->clear();
    }
}

void TCurrencyFrame::SetEnabled(bool enabled)
{
    setEnabled(enabled);
    FISO->setEnabled(enabled);
    FChange->setEnabled(enabled);
}

void TCurrencyFrame::SBChangeClick()
{
    FPicker.SetSelectedId(FCurrencyId);
    if (FUi.RunModal(FPicker) != QDialog::Accepted)
        return;
    // Set before the callback, so FOnChange already reads the new id; it runs even when the same
    // currency was picked again.
    SetCurrency(FPicker.FCurrencyId);
    if (FOnChange)
        FOnChange(*this);
}
