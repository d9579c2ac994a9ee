#pragma once

#include <QFrame>

#include <functional>

class QPushButton;
class QTableWidget;

namespace Lgdataspace {
class TDepreciationMonthsList;
}

// The twelve months of one plan year: the amount and the booked mark, both editable.
class TDepreciationMonthsFrame : public QFrame
{
    Q_OBJECT
public:
    explicit TDepreciationMonthsFrame(QWidget* parent = nullptr);

    // Not owned; null shows nothing.
    virtual void SetList(Lgdataspace::TDepreciationMonthsList* list);
    Lgdataspace::TDepreciationMonthsList* List() const { return FMonths; }
    virtual void RefreshList();
    // Writes every row into its month; always true.
    virtual bool ValidateAll(bool validate);
    void RepaintList();

    QTableWidget* ListView;
    QPushButton* BRecalculate;
    // A cell edited by the user; not raised while the rows are filled.
    std::function<void()> OnItemChanged;

private:
    Lgdataspace::TDepreciationMonthsList* FMonths = nullptr;
    bool FFilling = false;
};
