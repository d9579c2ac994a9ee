#include "SmartListHeader.h"

#include "SmartListModel.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionButton>

using namespace Qt::StringLiterals;

SmartListHeader::SmartListHeader(SmartListModel& model, QWidget* parent)
    : QHeaderView(Qt::Horizontal, parent), FModel(model)
{
    setObjectName(u"Header"_s);
    setFixedHeight(25);
    setSectionsClickable(false);
    setHighlightSections(false);
    setMinimumSectionSize(8);
    connect(&model, &SmartListModel::HeaderCheckChanged, viewport(), qOverload<>(&QWidget::update));
}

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

void SmartListHeader::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const
{
    painter->save();
    QHeaderView::paintSection(painter, rect, logicalIndex);
    painter->restore();
    const QRect box = CheckBoxRect(logicalIndex);
    if (box.isEmpty())
        return;
    QStyleOptionButton option;
    option.rect = box.translated(rect.left() - sectionViewportPosition(logicalIndex), 0);
    option.state =
        QStyle::State_Enabled | (FModel.HeaderChecked() ? QStyle::State_On : QStyle::State_Off);
    style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &option, painter, this);
}

void SmartListHeader::mousePressEvent(QMouseEvent* event)
{
    const int section = logicalIndexAt(event->position().toPoint());
    if (event->button() == Qt::LeftButton &&
        CheckBoxRect(section).contains(event->position().toPoint())) {
        FModel.HeaderCheckClicked(!FModel.HeaderChecked());
        return;
    }
    QHeaderView::mousePressEvent(event);
}
