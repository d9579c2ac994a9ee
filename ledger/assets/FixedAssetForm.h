#pragma once

#include "EmbeddedObjectBaseWnd.h"
#include "FixedAssetFormLogic.h"
#include "FollowingHandler.h"

#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class TCalendarWnd;
class TDepreciationFrequencyFrame;
class TDepreciationModeFrame;
class TDepreciationMonthsFrame;
class TFixedAssetPrintSettingsWnd;
class TFirstDepreciationYearWnd;
class TNextDepreciationYearWnd;
class TRecalculateDepreciationWnd;
class TTDateFrame;

namespace Lgdataspace {
class TDepreciationYear;
class TFixedAsset;
} // namespace Lgdataspace

// The dialogs the window asks; one instance each for the program's life.
struct FixedAssetDialogs
{
    TFirstDepreciationYearWnd& FirstYear;
    TNextDepreciationYearWnd& NextYear;
    TRecalculateDepreciationWnd& Recalculate;
    TFixedAssetPrintSettingsWnd& PrintSettings;
};

// "Środek trwały": one fixed asset with its depreciation settings and plan, edited in memory;
// closing other than with "Zapisz" restores the asset, plan included.
class TFixedAssetWnd : public TEmbeddedObjectBaseWnd
{
    Q_OBJECT
public:
    TFixedAssetWnd(UiServices& ui, PrintingServices& printing, TCalendarWnd& calendar,
                   FixedAssetDialogs dialogs, QWidget* parent = nullptr);

    void ShowObject(bool full) override;
    void MakePrintScript(TStringList& script) override;
    void done(int result) override;

    virtual void FillDepreciationYears();
    virtual void ShowSelectedYearMonths();
    virtual Lgdataspace::TDepreciationYear* GetSelectedDepreciationYear() const;
    virtual void UpdateEnabledState();
    // Follows the typing: its body runs within TFollowingChanges, whoever calls it.
    const TFollowingHandler<TFixedAssetWnd> ValuesChanged{this,
                                                          &TFixedAssetWnd::FollowValuesChanged};
    void FollowValuesChanged();
    virtual void DepreciationModeChanged();
    // The use or the registration date changed: the first write-off follows them.
    void UseDatesChanged();

    void CBDepreciationYearsSelect();
    void BAddNextDepreciationYearClick();
    void BDeleteDepreciationYearClick();
    void BRecalculateClick();
    void PrintClick(void (TFixedAssetWnd::*action)());

    // Starts the depreciation calculator; set by the program.
    std::function<void()> RunCalculator;

    Lgdataspace::TFixedAsset* FAsset = nullptr;
    QTabWidget* PageControl;
    QLineEdit* EName;
    QLineEdit* ESymbol;
    QLineEdit* EDocument;
    TTDateFrame* AcquisitionDateFrame;
    TTDateFrame* UseDateFrame;
    TTDateFrame* RegistrationDateFrame;
    QCheckBox* CBLiquidated;
    QLabel* LLiquidationDate;
    TTDateFrame* LiquidationDateFrame;
    QLabel* LLiquidationReason;
    QLineEdit* ELiquidationReason;
    TDepreciationModeFrame* DepreciationModeFrame;
    TDepreciationFrequencyFrame* DepreciationFrequencyFrame;
    QLabel* LDepreciationRate;
    QLineEdit* EDepreciationRate;
    QLabel* LDepreciationMultiplier;
    QLineEdit* EDepreciationMultiplier;
    QLineEdit* EInitialValue;
    QLineEdit* EUpdatedInitialValue;
    QLineEdit* EImprovementValue;
    QLabel* LPreviousDepreciation;
    QLineEdit* EPreviousDepreciation;
    TTDateFrame* DepreciationStartFrame;
    QLineEdit* ETotalBookedDepreciation;
    QLineEdit* EPendingDepreciationAmount;
    QPushButton* BCalculator;
    QComboBox* CBDepreciationYears;
    QPushButton* BAddNextDepreciationYear;
    QPushButton* BDeleteDepreciationYear;
    QLabel* LDepreciationMonths;
    TDepreciationMonthsFrame* DepreciationMonthsFrame;
    QPushButton* BPrinter;
    QPushButton* BPreview;
    QPushButton* BPrint;
    QPushButton* BPdf;
    QPushButton* BOK;
    QPushButton* BCancel;

protected:
    bool WriteControls(bool validate) override;
    void showEvent(QShowEvent* event) override;

private:
    // The three pages, each built from its tables.
    QWidget* BuildAssetPage(UiServices& ui, TCalendarWnd& calendar);
    QWidget* BuildSettingsPage(UiServices& ui, TCalendarWnd& calendar);
    QWidget* BuildPlanPage(UiServices& ui);
    // Writes an amount or rate unless the user is typing in it.
    void SetText(QLineEdit* edit, const QString& text, bool full);
    FixedAssetDialogs FDialogs;
    FixedAssetFormLogic FLogic;
    bool FLoading = false;
};
