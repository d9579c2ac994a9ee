#include "BookItemsViewModeFrame.h"

#include "Book.h"

#include <QComboBox>
#include <QHBoxLayout>

using namespace Qt::StringLiterals;

TBookItemsViewModeFrame::TBookItemsViewModeFrame(QWidget* parent) : QWidget(parent)
{
    setObjectName(u"BookItemsViewModeFrame"_s);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    CBOptions = new QComboBox(this);
    CBOptions->setObjectName(u"CBOptions"_s);
    CBOptions->addItems({u"PKPIR"_s, u"VAT"_s});
    layout->addWidget(CBOptions);
    connect(CBOptions, &QComboBox::activated, this, [this] {
        if (OnSelect)
            OnSelect();
    });
}

bool TBookItemsViewModeFrame::IsVatAvailable() const
{
    return FBook && FBook->VatTaxable.GetValue();
}

bool TBookItemsViewModeFrame::IsVatView() const
{
    return CBOptions->currentIndex() == 1;
}

void TBookItemsViewModeFrame::Reset()
{
    CBOptions->setCurrentIndex(0);
    CBOptions->setEnabled(IsVatAvailable());
}
