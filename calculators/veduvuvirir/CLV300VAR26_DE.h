/*
 * Declares the window that collects the depreciation inputs and shows the yearly schedule in a
 * table.
 */
#pragma once

#include "CalcMainWindow.h"

class QComboBox;
class QLineEdit;
class QTreeWidget;

// The depreciation calculator's main window.
class TCLV300VAR26_DE : public CalcMainWindow
{
    Q_OBJECT
public:
    explicit TCLV300VAR26_DE(CalcEnvironment& environment, QWidget* parent = nullptr);

    void BCalcClick();

protected:
    // The schedule goes with the result.
    void DropResult() override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // Called on show and on every resize, since the column widths are fixed shares of the table's
    // current width.
    void SizeColumns();

    QLineEdit* FInitialValue = nullptr;
    QLineEdit* FAnnualRate = nullptr;
    QLineEdit* FRateMultiplier = nullptr;
    QComboBox* FMonth = nullptr;
    QLineEdit* FYear = nullptr;
    QComboBox* FType = nullptr;
    QTreeWidget* FTable = nullptr;
};
