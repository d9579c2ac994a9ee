/*
 * Fills a frame with a drop-down of two views, the book's and the VAT one, and passes the user's
 * choice on through OnSelect. AddViewModeOptions is a free function, so other view-mode frames can
 * build the same control.
 */
#include "BookItemsViewModeFrame.h"

#include "Book.h"
#include "StoppableSlot.h"

#include <QComboBox>
#include <QHBoxLayout>

using namespace Qt::StringLiterals;

QComboBox* AddViewModeOptions(QWidget& frame, const QStringList& items)
{
    auto* layout = new QHBoxLayout(&frame);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* options = new QComboBox(&frame);
    options->setObjectName(u"CBOptions"_s);
    options->addItems(items);
    layout->addWidget(options);
    return options;
}

TBookItemsViewModeFrame::TBookItemsViewModeFrame(QWidget* parent) : QWidget(parent)
{
    setObjectName(u"BookItemsViewModeFrame"_s);
    CBOptions = AddViewModeOptions(*this, {u"PKPiR"_s, u"VAT"_s});
    // The activated signal comes only from the user's choice, so Reset does not call OnSelect.
    connect(CBOptions, &QComboBox::activated, this, Stoppable(CBOptions, [this] {
                if (OnSelect)
                    OnSelect();
            }));
}

bool TBookItemsViewModeFrame::IsVatAvailable() const
{
    // Without a book the VAT view counts as unavailable.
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
