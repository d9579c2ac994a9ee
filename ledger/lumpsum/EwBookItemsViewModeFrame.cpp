/*
 * Turns the position in a two-item combo box into the grid's view mode and passes the user's picks
 * on through OnChange. Book has to be set before Reset, which reads it to open or close the
 * choice.
 */
#include "EwBookItemsViewModeFrame.h"

#include "BookItemsViewModeFrame.h"

#include "EwBook.h"
#include "StoppableSlot.h"

#include <QComboBox>

using namespace Qt::StringLiterals;

TEwBookItemsViewModeFrame::TEwBookItemsViewModeFrame(QWidget* parent) : QWidget(parent)
{
    setObjectName(u"EwBookItemsViewModeFrame"_s);
    CBOptions = AddViewModeOptions(*this, {u"Ryczałt"_s, u"VAT"_s});
    // activated comes only from the user's picks, so setCurrentIndex in Reset does not fire
    // OnChange.
    connect(CBOptions, &QComboBox::activated, this, Stoppable(CBOptions, [this] {
                if (OnChange)
                    OnChange(this);
            }));
}

bool TEwBookItemsViewModeFrame::IsVatTaxable() const
{
    return Book && Book->VatTaxable.GetValue();
}

int TEwBookItemsViewModeFrame::GetViewMode() const
{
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
