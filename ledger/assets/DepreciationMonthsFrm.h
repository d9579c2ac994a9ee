#pragma once

#include "ObjectsFrame.h"

#include <optional>

class QPushButton;

namespace Lgdataspace {
class TDepreciationMonthsList;
} // namespace Lgdataspace

// The twelve months of one plan year: the amount and the booked mark, both edited in place and
// stored at once, so the window's figures follow every change (OnObjectValueChanged).
class TDepreciationMonthsFrame : public TObjectsFrame
{
    Q_OBJECT
public:
    TDepreciationMonthsFrame(UiServices& ui, QWidget* parent = nullptr);

    // Not owned; null shows nothing.
    virtual void SetList(Lgdataspace::TDepreciationMonthsList* list);
    Lgdataspace::TDepreciationMonthsList* List() const { return FMonths; }
    void FillItem(TSmartListItem& item) override;
    // Writes the row into its month; always true.
    bool StoreItem(TSmartListItem& item, bool flag) override;
    void SetupColumns() override;

    QPushButton* BRecalculate;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // The most the month of the row being edited may write off; nothing when no row is.
    std::optional<double> MostOfTheEditedMonth() const;

    Lgdataspace::TDepreciationMonthsList* FMonths = nullptr;
};
