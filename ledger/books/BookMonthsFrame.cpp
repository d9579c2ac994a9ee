/*
 * Shows a record's months in a drop-down list, each with its status in brackets, and hands out the
 * month object behind a row. It serves two kinds of month list through one combo box; setting one
 * list drops the other, so at most one pointer is set. Set a list first, then call Fill; after a
 * status change Repaint is enough. The lists are used but not owned here, so they must outlive
 * their use.
 */
#include "BookMonthsFrame.h"

#include "BookMonth.h"
#include "EwBook.h"
#include "LanguageTexts.h"
#include "StoppableSlot.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QPainter>
#include <QStyledItemDelegate>

using namespace Qt::StringLiterals;
using namespace Lgdataspace;

namespace {

// The item role that carries the status text from Repaint to the delegate, apart from the month
// name in the display role.
constexpr int kStatusRole = Qt::UserRole + 1;

// Month name on the left in navy, the status in brackets on the right in grey; both bold.
class MonthRowDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Name and status share one rectangle and differ only in alignment, so a narrow list would let
    // them overlap. On a selected row both take the highlight's text colour, to stay readable.
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override
    {
        const bool selected = option.state & QStyle::State_Selected;
        painter->save();
        painter->fillRect(option.rect,
                          selected ? option.palette.highlight() : option.palette.base());
        QFont font = option.font;
        font.setBold(true);
        painter->setFont(font);
        const QRect text = option.rect.adjusted(2, 0, -2, 0);
        painter->setPen(selected ? option.palette.highlightedText().color() : QColor(0, 0, 128));
        painter->drawText(text, Qt::AlignLeft | Qt::AlignVCenter, index.data().toString());
        painter->setPen(selected ? option.palette.highlightedText().color() : QColor(Qt::gray));
        painter->drawText(text, Qt::AlignRight | Qt::AlignVCenter,
                          index.data(kStatusRole).toString());
        painter->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        // A row is at least 17 pixels high, more if the font needs it.
        size.setHeight(std::max(size.height(), 17));
        return size;
    }
};

} // namespace

TBookMonthsFrame::TBookMonthsFrame(QWidget* parent) : QWidget(parent)
{
    setObjectName(u"BookMonthsFrame"_s);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    CBMonths = new QComboBox(this);
    CBMonths->setObjectName(u"CBMonths"_s);
    CBMonths->setMaxVisibleItems(12);
    CBMonths->setItemDelegate(new MonthRowDelegate(CBMonths));
    CBMonths->setMinimumWidth(220);
    layout->addWidget(CBMonths);
    connect(CBMonths, &QComboBox::activated, this, Stoppable(CBMonths, [this] {
                if (OnSelect)
                    OnSelect();
            }));
}

void TBookMonthsFrame::SetBookMonths(TBookMonthsList* months)
{
    FBookMonths = months;
    FEwBookMonths = nullptr;
}

void TBookMonthsFrame::SetEwBookMonths(TEwBookMonthsList* months)
{
    FEwBookMonths = months;
    FBookMonths = nullptr;
}

void TBookMonthsFrame::Fill(int month)
{
    // Keeps clearing and refilling from sending currentIndexChanged for passing states.
    const QSignalBlocker block(CBMonths);
    CBMonths->clear();
    // The cast gives both branches a common type; with neither list set the result is null and the
    // box stays empty.
    const TBasicObjectList* list =
        FBookMonths ? static_cast<const TBasicObjectList*>(FBookMonths) : FEwBookMonths;
    const int count = list ? list->GetCount() : 0;
    for (int i = 0; i < count; ++i)
        CBMonths->addItem(CurrentLanguageTexts().ListItem(u"NUMBERS", u"Months", i));
    Repaint();
    // Month 5 of 12 selects row 4; month 0, 13, or 5 in a list of only 3 falls back to row 0.
    if (count > 0)
        CBMonths->setCurrentIndex(month >= 1 && month <= 12 && month <= count ? month - 1 : 0);
}

void TBookMonthsFrame::Repaint()
{
    // Only the status role is rewritten, so the selection stays.
    for (int row = 0; row < CBMonths->count(); ++row)
        CBMonths->setItemData(row, StatusText(row), kStatusRole);
    CBMonths->update();
}

QString TBookMonthsFrame::StatusText(int row) const
{
    // A row whose month is not found shows the text of status 0.
    std::uint32_t status = 0;
    if (const TBookMonth* month = GetBookMonth(row))
        status = month->Status.GetValue();
    else if (const TEwBookMonth* ewMonth = GetEwBookMonth(row))
        status = ewMonth->Status.GetValue();
    return u'[' + CurrentLanguageTexts().ListItem(u"NUMBERS", u"MonthStatus", int(status)) + u']';
}

int TBookMonthsFrame::SelectedIndex() const
{
    return CBMonths->currentIndex();
}

// Row n is month n + 1, found by its own number: the order of the list is not the months'.
TBookMonth* TBookMonthsFrame::GetBookMonth(int row) const
{
    // Row 0 asks for month 1. An empty combo box reports row -1, which gives null, so callers must
    // check the result.
    return FBookMonths && row >= 0 ? FBookMonths->FindMonth(row + 1) : nullptr;
}

TEwBookMonth* TBookMonthsFrame::GetEwBookMonth(int row) const
{
    return FEwBookMonths && row >= 0 ? FEwBookMonths->FindMonth(row + 1) : nullptr;
}

TBookMonth* TBookMonthsFrame::GetSelectedBookMonth() const
{
    return GetBookMonth(CBMonths->currentIndex());
}

TEwBookMonth* TBookMonthsFrame::GetSelectedEwBookMonth() const
{
    return GetEwBookMonth(CBMonths->currentIndex());
}
