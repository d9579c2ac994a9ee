#pragma once

#include "BooksFrame.h"
#include "StaticDictionaryListFrame.h"

#include <QWidget>

#include <cstdint>
#include <functional>

class QComboBox;

// The kind of record a list shows: 1 "PKPiR" (books), 2 "Ryczałt" (lump-sum records).
class TBookTypeFrame : public TStaticDictionaryListFrame
{
    Q_OBJECT
public:
    explicit TBookTypeFrame(QWidget* parent = nullptr);
    void FillOptions() override;
};

// The book column an entry is booked into.
class TBookAccountFrame : public QWidget
{
    Q_OBJECT
public:
    explicit TBookAccountFrame(QWidget* parent = nullptr);

    // 0 when no item is selected.
    std::uint32_t GetAccount() const;
    // Codes 1 to 6 and 9; any other code keeps the selection. Raises no change.
    void SetAccount(std::uint32_t account);
    // The captions name the columns of the book form of the year; the selection stays.
    void SetYear(int year);

    std::function<void()> OnChange;
    QComboBox* CBBookAccount;
};
