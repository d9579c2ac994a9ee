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
    // typed (an edit), chosen (a list, by its text) or clicked (a button), the calculation run
    // and its printout printed.
    // Answers the result as the window shows it, empty when nothing was printed.
    QString CalculateAndPrint(const QList<std::pair<QString, QString>>& inputs);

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
    ResultBox MakeResultBox(const QString& title, const QString& boxName,
                            const QString& resultName);
    // The buttons row and the on-line link, appended to layout; the help button gets helpName.
    void AddCommonControls(QBoxLayout* layout, const QString& helpName = QStringLiteral("BHelp"),
                           const QString& closeName = QStringLiteral("BClose"));
    // The print frame's document made afresh by script under title; the frame is enabled after.
    void MakePrintout(TCalcDocScript& script, const QString& title);
    // An input changed: the printout of the last result no longer matches.
    void ClearPrintout();
    // The button that calculates and the result as shown (MakeResultBox sets both).
    void SetResultControls(QAbstractButton* calculate, std::function<QString()> shownResult);

private:
    CalcEnvironment& FEnvironment;
    int FCalcId;
    Calcframe::TPrintResultsFrame* FPrintFrame = nullptr;
    Calcframe::TGoOnlineFrame* FOnline = nullptr;
    QAbstractButton* FCalculate = nullptr;
    std::function<QString()> FShownResult;
};
