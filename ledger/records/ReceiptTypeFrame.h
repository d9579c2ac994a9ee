#pragma once

#include "ReceiptKinds.h"

#include <QFrame>

#include <cstdint>
#include <functional>
#include <span>

class QComboBox;

// A drop-down of receipt types: in the receipt windows the family's types, in the lists the
// type filter with "wszystkie" (0). The frame classes only name the combo and its items.
class TReceiptTypeFrame : public QFrame
{
    Q_OBJECT
public:
    TReceiptTypeFrame(std::span<const ReceiptTypeItem> items, const QString& frameName,
                      const QString& comboName, QWidget* parent = nullptr);

    // 0 when nothing is chosen.
    virtual std::uint32_t GetReceiptType() const;
    // A type the list does not hold leaves the choice, except 0, which clears it.
    virtual void SetReceiptType(std::uint32_t type);
    void SetEnabled(bool value);
    void ComboSelect();
    void FrameEnter();

    QComboBox* Combo;
    std::function<void(TReceiptTypeFrame* sender)> OnTypeChange;

protected:
    void focusInEvent(QFocusEvent* event) override;

private:
    std::span<const ReceiptTypeItem> FItems;
};

class TInternalReceiptTypeFrame : public TReceiptTypeFrame
{
    Q_OBJECT
public:
    explicit TInternalReceiptTypeFrame(QWidget* parent = nullptr);
};

class TCostUpdateReceiptTypeFrame : public TReceiptTypeFrame
{
    Q_OBJECT
public:
    explicit TCostUpdateReceiptTypeFrame(QWidget* parent = nullptr);
};

// The type filters of the receipt lists; they start on "wszystkie".
class TInternalReceiptTypeFilterFrame : public TReceiptTypeFrame
{
    Q_OBJECT
public:
    explicit TInternalReceiptTypeFilterFrame(QWidget* parent = nullptr);
};

class TCostUpdateReceiptTypeFilterFrame : public TReceiptTypeFrame
{
    Q_OBJECT
public:
    explicit TCostUpdateReceiptTypeFilterFrame(QWidget* parent = nullptr);
};
