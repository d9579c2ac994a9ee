#pragma once

#include "ObjectBaseWnd.h"

#include <vector>

class QLabel;
class QPushButton;

namespace Lgdataspace {
class TBookSummary;
}

// "Podsumowanie księgi - roczne obliczenie dochodu": the year's income of one book, shown
// read-only and printed. The caller computes the summary, hands it in as the external object and
// frees it after the window closed; the window stores nothing.
class TBookSummaryWnd : public TObjectBaseWnd
{
    Q_OBJECT
public:
    TBookSummaryWnd(UiServices& ui, PrintingServices& printing, SignaturePrompts& signature,
                    QWidget* parent = nullptr);

    // The external object taken as a summary; any other object leaves the amounts as they are.
    void UpdateControls(int mode) override;
    bool SaveObject(bool closing) override;
    void MakePrintScript(TStringList& script) override;

    const Lgdataspace::TBookSummary* FSummary = nullptr; // the caller's
    // The rows' captions in order; those naming a book column follow the summary's year.
    std::vector<QLabel*> FCaptions;

    QLabel* TotalRevenuesValue;
    QLabel* BeginStockTakingValue;
    QLabel* GoodsAcquisitionValue;
    QLabel* AcquisitionSideCostsValue;
    QLabel* EndStockTakingValue;
    QLabel* TotalExpensesValue;
    QLabel* ExcludedWagesInKindValue;
    QLabel* TotalCostsValue;
    QLabel* TotalRevenuesValue2;
    QLabel* TotalCostsValue2;
    QLabel* IncomeValue;
    QPushButton* BPrinter;
    QPushButton* BPreview;
    QPushButton* BPrint;
    QPushButton* BPdf;
    QPushButton* BClose;

protected:
    bool WriteControls(bool forSave) override;
};
