#pragma once

#include "ObjectsCheckFrame.h"

class TEmployeeContributionMonthWnd;

namespace Lgdataspace {
class TEmployeeContributionMonthsList;
} // namespace Lgdataspace

// The twelve months of one settlement year; it only lists, and a double click opens the month's
// salary window.
class TEmployeeContributionMonthsFrame : public TObjectsCheckFrame
{
    Q_OBJECT
public:
    TEmployeeContributionMonthsFrame(UiServices& ui, TEmployeeContributionMonthWnd& monthWnd,
                                     QWidget* parent = nullptr);

    // Not owned; null shows nothing.
    virtual void SetList(Lgdataspace::TEmployeeContributionMonthsList* list);
    void FillItem(TSmartListItem& item) override;
    bool StoreItem(TSmartListItem& item, bool flag) override;
    void SetupColumns() override;
    virtual void OpenMonth(TSmartListItem& item);
    // Makes the row of the month (1-12) the current one.
    void ShowMonth(int month);

    // Before a month opens, so that the month sees the salary settings on the screen.
    std::function<void()> OnBeforeOpen;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    TEmployeeContributionMonthWnd& FMonthWnd;
};
