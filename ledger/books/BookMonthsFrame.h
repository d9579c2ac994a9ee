#pragma once

#include <QWidget>

#include <functional>

class QComboBox;

namespace Lgdataspace {
class TBookMonth;
class TBookMonthsList;
class TEwBookMonth;
class TEwBookMonthsList;
} // namespace Lgdataspace

// The month picker of the book and lump-sum record windows: the twelve months with each one's
// status beside its name.
class TBookMonthsFrame : public QWidget
{
    Q_OBJECT
public:
    explicit TBookMonthsFrame(QWidget* parent = nullptr);

    // Each clears the other kind of list; neither is owned.
    void SetBookMonths(Lgdataspace::TBookMonthsList* months);
    void SetEwBookMonths(Lgdataspace::TEwBookMonthsList* months);
    // Rebuilds the rows and selects the month's row (the first for a number outside 1..12)
    // without raising OnSelect.
    void Fill(int month);
    // Row n shows month n + 1, whatever the order of the months in the list.
    Lgdataspace::TBookMonth* GetBookMonth(int row) const;
    Lgdataspace::TEwBookMonth* GetEwBookMonth(int row) const;
    Lgdataspace::TBookMonth* GetSelectedBookMonth() const;
    Lgdataspace::TEwBookMonth* GetSelectedEwBookMonth() const;
    // The selected month's number less one.
    int SelectedIndex() const;
    // The status text shown beside the month of a row ("[otwarty]").
    QString StatusText(int row) const;
    // Repaints the rows after a month's status changed.
    void Repaint();

    std::function<void()> OnSelect;
    QComboBox* CBMonths;

private:
    Lgdataspace::TBookMonthsList* FBookMonths = nullptr;
    Lgdataspace::TEwBookMonthsList* FEwBookMonths = nullptr;
};
