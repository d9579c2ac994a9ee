#pragma once

#include <QHeaderView>

class SmartListModel;

// The column header of the list view; the check column's section carries the check box that
// checks or clears every row.
class SmartListHeader : public QHeaderView
{
    Q_OBJECT
public:
    SmartListHeader(SmartListModel& model, QWidget* parent);

    // Where the check box of a section is drawn; empty when the section has none.
    QRect CheckBoxRect(int section) const;
    // The header is as tall as that many lines of its font and its captions wrap between words
    // into them; 1, the start, shows each caption on one line.
    void SetTextLines(int lines);
    int TextLines() const { return FTextLines; }

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
    // Over several lines a caption needs the least width at which it wraps into them.
    QSize sectionSizeFromContents(int logicalIndex) const override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    SmartListModel& FModel;
    int FTextLines = 1;
};
