#pragma once

#include <QTreeWidget>

#include <cstdint>

// A report-style list whose rows can be given one fixed height in pixels.
class TListViewEx : public QTreeWidget
{
    Q_OBJECT
public:
    explicit TListViewEx(QWidget* parent = nullptr);

    // 0 leaves the style's own row height.
    std::uint32_t ItemHeight() const { return FItemHeight; }
    void SetItemHeight(std::uint32_t height);

private:
    std::uint32_t FItemHeight = 0;
};
