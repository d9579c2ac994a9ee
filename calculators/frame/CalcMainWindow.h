#pragma once

#include "BaseForm.h"

#include <QList>

#include <functional>
#include <utility>

struct CalcEnvironment;
class TCalcDocScript;
class QAbstractButton;
class QBoxLayout;
class QGroupBox;
class QLabel;
class QPushButton;

namespace Calcframe {
class TGoOnlineFrame;
class TPrintResultsFrame;
} // namespace Calcframe

// What every calculator's main window has: the "?..." and "Zamknij" buttons, the on-line link
// and, in a calculator that prints, the print frame with the document of the last result.
class CalcMainWindow : public TBaseForm
{
    Q_OBJECT
public:
    CalcMainWindow(CalcEnvironment& environment, int calcId, QWidget* parent = nullptr);

    Calcframe::TPrintResultsFrame* PrintResultsFrame() const { return FPrintFrame; }
    Calcframe::TGoOnlineFrame* GoOnlineFrame() const { return FOnline; }
    void BHelpClick();
    void BCloseClick() { close(); }
    // What the running program's print command does (its tests drive it so): each named input
    // typed (an edit or a spin box), chosen (a list, by its text) or clicked (a button), the
    // calculation run and its printout printed.
    // Answers the result as the window shows it, empty when nothing was printed.
    QString CalculateAndPrint(const QList<std::pair<QString, QString>>& inputs);
    // "OBLICZ", however it is pressed (the button, Enter in a field): the calculation runs only
    // once every field of the window holds a text it took.
    void RunCalculation();
    // The result as the window shows it.
    QString ShownResult() const { return FShownResult ? FShownResult() : QString(); }
    // Settles every guarded field of the window before an accepting action (calculate, print,
    // preview, PDF); the first field holding a refused text is named, with what was stopped, and
    // the answer is false.
    bool SettleFields(TStoppedAction stopped);

protected:
    CalcEnvironment& Environment() const { return FEnvironment; }
    // A print frame for the window's result group; null in a calculator that prints nothing.
    Calcframe::TPrintResultsFrame* MakePrintResultsFrame(QWidget* parent);
    // The result group: the framed, bold result beside the "OBLICZ" button, over the print frame.
    struct ResultBox
    {
        QGroupBox* Box;
        QLabel* Result;
        QPushButton* Calculate;
    };
    // compute: the window's calculation, run by RunCalculation.
    ResultBox MakeResultBox(const QString& title, const QString& boxName, const QString& resultName,
                            std::function<void()> compute);
    // The buttons row and the on-line link, appended to layout; the help button gets helpName.
    void AddCommonControls(QBoxLayout* layout, const QString& helpName = QStringLiteral("BHelp"),
                           const QString& closeName = QStringLiteral("BClose"));
    // The print frame's document made afresh by script under title; the frame is enabled after.
    void MakePrintout(TCalcDocScript& script, const QString& title);
    // An input changed: the printout of the last result no longer matches.
    void ClearPrintout();
    // A field came to hold a refused text: the result shown was worked out from earlier values
    // and goes, with its printout, until the next calculation. The window's own figures of the
    // result go in an override.
    virtual void DropResult();
    void showEvent(QShowEvent* event) override;
    // The button that calculates, the calculation it runs through RunCalculation and the result
    // as shown (MakeResultBox sets them).
    void SetResultControls(QAbstractButton* calculate, std::function<void()> compute,
                           std::function<QString()> shownResult);

private:
    void FieldRefusedChanged(bool refused);

    CalcEnvironment& FEnvironment;
    int FCalcId;
    Calcframe::TPrintResultsFrame* FPrintFrame = nullptr;
    Calcframe::TGoOnlineFrame* FOnline = nullptr;
    QAbstractButton* FCalculate = nullptr;
    std::function<void()> FCompute;
    std::function<QString()> FShownResult;
    QLabel* FResultLabel = nullptr;
};
