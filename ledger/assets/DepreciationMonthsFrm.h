#pragma once

#include "ObjectsFrame.h"

class QPushButton;

namespace Lgdataspace {
class TDepreciationMonthsList;
} // namespace Lgdataspace

// The twelve months of one plan year: the amount and the booked mark, both edited in place. A tick
// is stored at once, a typed amount once its cell is left; the window's figures follow each
// (OnObjectValueChanged).
class TDepreciationMonthsFrame : public TObjectsFrame
{
    Q_OBJECT
public:
    TDepreciationMonthsFrame(UiServices& ui, QWidget* parent = nullptr);
    ~TDepreciationMonthsFrame() override;

    // Not owned; null shows nothing.
    virtual void SetList(Lgdataspace::TDepreciationMonthsList* list);
    Lgdataspace::TDepreciationMonthsList* List() const { return FMonths; }
    void FillItem(TSmartListItem& item) override;
    void ListValueChanged(TSmartListItem& item, int column) override;
    // Writes the row into its month; always true.
    bool StoreItem(TSmartListItem& item, bool flag) override;
    void SetupColumns() override;
    bool StoreAll(bool flag) override;

    QPushButton* BRecalculate;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    Lgdataspace::TDepreciationMonthsList* FMonths = nullptr;
    QMetaObject::Connection FFocusWatch;
};
