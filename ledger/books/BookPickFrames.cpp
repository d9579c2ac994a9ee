/*
 * Provides two small pickers, one for the kind of record and one for the column an entry is booked
 * into. The second maps between list positions and account codes through the functions of
 * BookAccounts, so its items must stay in the order those use.
 */
#include "BookPickFrames.h"

#include "BookAccounts.h"
#include "StoppableSlot.h"

#include <QComboBox>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using namespace Lgdataspace;

TBookTypeFrame::TBookTypeFrame(QWidget* parent) : TStaticDictionaryListFrame(parent)
{
    setObjectName(u"BookTypeFrame"_s);
    Reload(false);
}

void TBookTypeFrame::FillOptions()
{
    AddOption(1, u"PKPiR"_s);
    AddOption(2, u"Ryczałt"_s);
}

TBookAccountFrame::TBookAccountFrame(QWidget* parent) : QWidget(parent)
{
    setObjectName(u"BookAccountFrame"_s);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    CBBookAccount = new QComboBox(this);
    CBBookAccount->setObjectName(u"CBBookAccount"_s);
    CBBookAccount->setStyleSheet(u"color: #000080;"_s);
    for (const BookAccountItem& item : BookAccountItems())
        CBBookAccount->addItem(item.Caption);
    CBBookAccount->setCurrentIndex(0);
    layout->addWidget(CBBookAccount);
    setFocusProxy(CBBookAccount);
    // The activated signal comes from a user's choice, so SetAccount and SetYear do not call
    // OnChange. The callback may be left empty.
    connect(CBBookAccount, &QComboBox::activated, this, Stoppable(CBBookAccount, [this] {
                if (OnChange)
                    OnChange();
            }));
}

void TBookAccountFrame::SetYear(int year)
{
    const std::vector<BookAccountItem> items = BookAccountItems(year);
    // Captions are replaced in place, as clearing and refilling would lose the selection. This
    // relies on the year's items matching the constructor's in number and order.
    for (std::size_t i = 0; i < items.size(); ++i)
        CBBookAccount->setItemText(int(i), items[i].Caption);
}

std::uint32_t TBookAccountFrame::GetAccount() const
{
    return BookAccountAt(CBBookAccount->currentIndex());
}

void TBookAccountFrame::SetAccount(std::uint32_t account)
{
    const int index = BookAccountIndex(account);
    if (index >= 0)
        CBBookAccount->setCurrentIndex(index);
}
