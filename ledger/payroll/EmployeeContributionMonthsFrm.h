#pragma once

#include <QFrame>

#include <functional>

class QTableWidget;
class TEmployeeContributionMonthWnd;
class UiServices;

namespace Lgdataspace {
class TEmployeeContributionMonthsList;
}

// The twelve months of one settlement year; a click opens the month's salary window.
class TEmployeeContributionMonthsFrame : public QFrame
{
    Q_OBJECT
public:
    TEmployeeContributionMonthsFrame(UiServices& ui, TEmployeeContributionMonthWnd& monthWnd,
                                     QWidget* parent = nullptr);

    virtual void SetList(Lgdataspace::TEmployeeContributionMonthsList* list);
    virtual void RefreshList();
    virtual void FillRow(int row);
    virtual void OpenMonth(int row);
    bool ValidateAll(bool) const { return true; }
    void RepaintList();

    QTableWidget* ListView;
    // Before a month opens, so that the month sees the salary settings on the screen.
    std::function<void()> OnBeforeOpen;

private:
    UiServices& FUi;
    TEmployeeContributionMonthWnd& FMonthWnd;
    Lgdataspace::TEmployeeContributionMonthsList* FMonths = nullptr;
};
