#pragma once

#include <QFrame>

#include <cstdint>
#include <functional>

class QComboBox;

// The numbering mode of the documents the program issues: 0 the user types every number,
// 1 the last number is shown, 2 the program numbers them.
class TSeqNoModeFrame : public QFrame
{
    Q_OBJECT
public:
    explicit TSeqNoModeFrame(QWidget* parent = nullptr);

    // Item 1 or 2 as selected; 0 for item 0 or no selection.
    std::uint32_t GetMode() const;
    // 0, 1 and 2 select their item; any other value changes nothing.
    void SetMode(std::uint32_t mode);
    // The user picked an item.
    void CBSeqNoModeSelect();

    QComboBox* CBSeqNoMode;
    // Empty after construction; its owner may set it.
    std::function<void(TSeqNoModeFrame& frame)> OnModeChanged;
};
