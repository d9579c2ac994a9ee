/*
 * Draws the column captions, on one line or wrapped over several, and a check box in the model's
 * check column. The check state lives in the model: a press on the box calls HeaderCheckClicked,
 * and the model's HeaderCheckChanged signal brings the repaint. CheckBoxRect serves both the
 * painting and the hit test, so the two agree on where the box is.
 */
#include "SmartListHeader.h"

#include "SmartListModel.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStyleOptionHeader>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

constexpr int kOneLineHeight = 25;
constexpr int kTextMargin = 3;

} // namespace

SmartListHeader::SmartListHeader(SmartListModel& model, QWidget* parent)
    : QHeaderView(Qt::Horizontal, parent), FModel(model)
{
    setObjectName(u"Header"_s);
    setFixedHeight(kOneLineHeight);
    setSectionsClickable(false);
    setHighlightSections(false);
    setMinimumSectionSize(8);
    connect(&model, &SmartListModel::HeaderCheckChanged, viewport(), qOverload<>(&QWidget::update));
}

// In viewport coordinates, centred in the section: with a side of 13, a section at 0 that is 30
// wide and 25 high has its box at (8, 6).
QRect SmartListHeader::CheckBoxRect(int section) const
{
    if (section != FModel.CheckColumnIndex() || !FModel.AllowMultiCheck())
        return {};
    QStyleOptionButton option;
    const QRect box = style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, this);
    const int side = box.height();
    const int left = sectionViewportPosition(section) + (sectionSize(section) - side) / 2;
    return {left, (height() - side) / 2, side, side};
}

void SmartListHeader::SetTextLines(int lines)
{
    FTextLines = std::max(lines, 1);
    // Two lines with a spacing of 15 make 2 * 15 + 2 * 3 = 36 pixels.
    setFixedHeight(FTextLines == 1 ? kOneLineHeight
                                   : FTextLines * fontMetrics().lineSpacing() + 2 * kTextMargin);
    viewport()->update();
}

QSize SmartListHeader::sectionSizeFromContents(int logicalIndex) const
{
    QSize size = QHeaderView::sectionSizeFromContents(logicalIndex);
    const QString caption =
        model() ? model()->headerData(logicalIndex, orientation()).toString() : QString();
    if (FTextLines == 1 || caption.isEmpty())
        return size;
    const QFontMetrics metrics = fontMetrics();
    const int room = FTextLines * metrics.lineSpacing();
    // The rectangle is far taller than the room, so the height measured is that of the whole
    // wrapped caption.
    const auto fits = [&](int width) {
        return metrics.boundingRect(QRect(0, 0, width, 100 * room), Qt::TextWordWrap, caption)
                   .height() <= room;
    };
    // From the widest word up to the caption on one line: the least width that takes it.
    int least = 1;
    // No width below the widest word is tried, since wrapping between words cannot make that word
    // narrower.
    for (const QString& word : caption.split(u' ', Qt::SkipEmptyParts))
        least = std::max(least, metrics.horizontalAdvance(word));
    int most = std::max(least, metrics.horizontalAdvance(caption));
    // Halves the range until its ends meet. With words of 20 and 45, a caption of 70 and two
    // lines, the search starts at 45 to 70, tries 57 first and ends at 45 if the caption fits
    // there.
    while (least < most) {
        const int middle = (least + most) / 2;
        if (fits(middle))
            most = middle;
        else
            least = middle + 1;
    }
    // The margins that paintSection takes off on both sides, and two pixels to spare.
    size.setWidth(least + 2 * kTextMargin + 2);
    return size;
}

void SmartListHeader::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const
{
    painter->save();
    if (FTextLines == 1) {
        QHeaderView::paintSection(painter, rect, logicalIndex);
    } else {
        // The style draws the section alone (its whole header would clip the text drawn after
        // it); the caption then wraps between words.
        QStyleOptionHeader option;
        initStyleOption(&option);
        initStyleOptionForIndex(&option, logicalIndex);
        option.rect = rect;
        style()->drawControl(QStyle::CE_HeaderSection, &option, painter, this);
        painter->setPen(option.palette.color(QPalette::ButtonText));
        painter->setFont(font());
        painter->drawText(rect.adjusted(kTextMargin, kTextMargin, -kTextMargin, -kTextMargin),
                          Qt::AlignCenter | Qt::TextWordWrap,
                          model()->headerData(logicalIndex, orientation()).toString());
    }
    painter->restore();
    const QRect box = CheckBoxRect(logicalIndex);
    if (box.isEmpty())
        return;
    QStyleOptionButton option;
    // The box is computed for the section's place in the viewport; the shift carries it to the
    // rectangle being painted and is zero when both start at the same x.
    option.rect = box.translated(rect.left() - sectionViewportPosition(logicalIndex), 0);
    option.state =
        QStyle::State_Enabled | (FModel.HeaderChecked() ? QStyle::State_On : QStyle::State_Off);
    style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &option, painter, this);
}

void SmartListHeader::mousePressEvent(QMouseEvent* event)
{
    const int section = logicalIndexAt(event->position().toPoint());
    // A press on the box stops here, so the base class does not also treat it as a press on the
    // section.
    if (event->button() == Qt::LeftButton &&
        CheckBoxRect(section).contains(event->position().toPoint())) {
        FModel.HeaderCheckClicked(!FModel.HeaderChecked());
        return;
    }
    QHeaderView::mousePressEvent(event);
}
