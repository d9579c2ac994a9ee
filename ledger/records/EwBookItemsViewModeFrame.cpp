/*
 * Offers a choice between two views of a book and reports the user's choice through OnChange; the
 * choice is open only for a VAT taxable book.
 */
#include "EwBookItemsViewModeFrame.h"

#include "EwBook.h"

#include <QComboBox>
#include <QHBoxLayout>

using namespace Qt::StringLiterals;

TEwBookItemsViewModeFrame::TEwBookItemsViewModeFrame(QWidget* parent) : QWidget(parent)
{
    setObjectName(u"EwBookItemsViewModeFrame"_s);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    CBOptions = new QComboBox(this);
    CBOptions->setObjectName(u"CBOptions"_s);
    CBOptions->addItems({u"Ryczałt"_s, u"VAT"_s});
    layout->addWidget(CBOptions);
    // The activated signal comes from the user's choice only, so Reset does not trigger OnChange.
    connect(CBOptions, &QComboBox::activated, this, [this] {
        if (OnChange)
            OnChange(this);
    });
}

bool TEwBookItemsViewModeFrame::IsVatTaxable() const
{
    return Book && Book->VatTaxable.GetValue();
}

int TEwBookItemsViewModeFrame::GetViewMode() const
{
    // The cases follow the order of addItems; an index of -1, nothing selected, gives kNoView.
    switch (CBOptions->currentIndex()) {
    case 0:
        return kEwBookView;
    case 1:
        return kVatView;
    default:
        return kNoView;
    }
}

void TEwBookItemsViewModeFrame::Reset()
{
    CBOptions->setCurrentIndex(0);
    CBOptions->setEnabled(IsVatTaxable());
}
