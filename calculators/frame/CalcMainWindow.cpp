/*
 * Holds what the calculator windows share: the result box, the print frame, the common buttons and
 * the way from a press of the calculate button to a shown result. The computation is handed in
 * through SetResultControls; RunCalculation settles the typed fields, runs it and turns a range
 * error into a message. The print frame and the result label are optional, so the methods that use
 * them later check for null first.
 */
#include "CalcMainWindow.h"

#include "AppCommons.h"
#include "CalcDocScript.h"
#include "CalcProgram.h"
#include "Exception.h"
#include "GoOnlineFrm.h"
#include "InputGuard.h"
#include "MessageBoxes.h"
#include "PrintResultsFrm.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

using namespace Qt::StringLiterals;
using namespace Calcframe;

CalcMainWindow::CalcMainWindow(CalcEnvironment& environment, int calcId, QWidget* parent)
    : TBaseForm(environment.Ui, parent), FEnvironment(environment), FCalcId(calcId)
{
    setWindowTitle(MyApp().Title());
    setFont(QFont(u"Arial"_s, 9));
    // Closing the main window ends the program: no dialog result to wait for.
    setWindowFlags(Qt::Window | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
}

// Gives null when the environment has no printing, and callers must allow for that. The gate makes
// printing settle the typed fields first, just as calculating does.
TPrintResultsFrame* CalcMainWindow::MakePrintResultsFrame(QWidget* parent)
{
    if (!FEnvironment.Printing)
        return nullptr;
    FPrintFrame = new TPrintResultsFrame(*FEnvironment.Printing, parent);
    FPrintFrame->SetGate([this] { return SettleFields(TStoppedAction::Print); });
    return FPrintFrame;
}

CalcMainWindow::ResultBox CalcMainWindow::MakeResultBox(const QString& title,
                                                        const QString& boxName,
                                                        const QString& resultName,
                                                        std::function<void()> compute)
{
    auto* box = new QGroupBox(title, this);
    box->setObjectName(boxName);
    auto* result = new QLabel(box);
    result->setObjectName(resultName);
    result->setAlignment(Qt::AlignCenter);
    result->setFrameShape(QFrame::Panel);
    result->setFrameShadow(QFrame::Sunken);
    result->setStyleSheet(u"font-weight: bold; color: #800000;"_s);
    auto* calculate = new QPushButton(u"OBLICZ"_s, box);
    calculate->setObjectName(u"BCalculate"_s);
    auto* layout = new QGridLayout(box);
    layout->addWidget(result, 0, 0);
    layout->addWidget(calculate, 0, 1);
    if (auto* frame = MakePrintResultsFrame(box))
        layout->addWidget(frame, 1, 0, 1, 2);
    // The label itself is the store of the result: the function passed here reads its text back,
    // so clearing the label also empties the result it reports.
    SetResultControls(calculate, std::move(compute), [result] { return result->text(); });
    FResultLabel = result;
    return {box, result, calculate};
}

void CalcMainWindow::AddCommonControls(QBoxLayout* layout, const QString& helpName,
                                       const QString& closeName)
{
    auto* help = new QPushButton(u"?..."_s, this);
    help->setObjectName(helpName);
    auto* close = new QPushButton(u"Zamknij"_s, this);
    close->setObjectName(closeName);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(help);
    buttons->addStretch(1);
    buttons->addWidget(close);
    layout->addLayout(buttons);
    FOnline = new TGoOnlineFrame(FEnvironment.Ui, this);
    FOnline->SetCalcId(FCalcId);
    layout->addWidget(FOnline);
    MarkLeaving(*help);
    MarkLeaving(*close);
    connect(help, &QPushButton::clicked, this, &CalcMainWindow::BHelpClick);
    connect(close, &QPushButton::clicked, this, &CalcMainWindow::BCloseClick);
}

void CalcMainWindow::BHelpClick()
{
    FEnvironment.ShowAbout();
}

void CalcMainWindow::MakePrintout(TCalcDocScript& script, const QString& title)
{
    if (!FPrintFrame)
        return;
    // The frame stays disabled while its document is being made. CalculateAndPrint later reads the
    // enabled state as the sign that there is something to print.
    FPrintFrame->SetEnabled(false);
    script.SetTitle(title);
    script.Make(FPrintFrame->Document());
    FPrintFrame->SetEnabled(true);
}

void CalcMainWindow::ClearPrintout()
{
    if (FPrintFrame)
        FPrintFrame->ClearDocument();
}

// Clears the figure and the printout together, so neither outlives the other. ClearPrintout alone
// leaves the figure on screen.
void CalcMainWindow::DropResult()
{
    if (FResultLabel)
        FResultLabel->clear();
    ClearPrintout();
}

// Connecting waits until the window is shown because derived constructors add their fields after
// this class's constructor has run. The event comes again on later showings; the unique connection
// then keeps a field from being connected twice.
void CalcMainWindow::showEvent(QShowEvent* event)
{
    // Every typed field of the window, whoever made it, by then.
    for (TTypedField* field : findChildren<TTypedField*>())
        connect(field, &TTypedField::RefusedChanged, this, &CalcMainWindow::FieldRefusedChanged,
                Qt::UniqueConnection);
    TBaseForm::showEvent(event);
}

// Only a change to refused drops the result. When the field becomes acceptable again nothing is
// restored, and the user has to calculate anew.
void CalcMainWindow::FieldRefusedChanged(bool refused)
{
    if (refused)
        DropResult();
}

// Until this is called RunCalculation returns at once, as FCompute is empty. The compute function
// may throw ERangeError, which is caught there.
void CalcMainWindow::SetResultControls(QAbstractButton* calculate, std::function<void()> compute,
                                       std::function<QString()> shownResult)
{
    FCalculate = calculate;
    FCompute = std::move(compute);
    FShownResult = std::move(shownResult);
    MarkStops(*calculate, TStoppedAction::Compute);
    connect(calculate, &QAbstractButton::clicked, this, &CalcMainWindow::RunCalculation);
}

bool CalcMainWindow::SettleFields(TStoppedAction stopped)
{
    return SettleInputs(*this, FEnvironment.Ui, stopped);
}

void CalcMainWindow::RunCalculation()
{
    if (!FCompute || !SettleFields(TStoppedAction::Compute))
        return;
    // A result of the figures the window opened with is no typed work: leaving still goes at
    // once. Over typed figures the question stays.
    const bool typed = CloseQuestion().Changed();
    // The state of the fields was read before this point, so changes that the computation itself
    // makes to them do not count as typed work.
    try {
        FCompute();
    } catch (const ERangeError& e) {
        // A result past the amounts' reach is no result: none is shown, and the user hears why
        // at the button pressed.
        DropResult();
        // The old result is already gone while this message stands open.
        ErrorMsg(FEnvironment.Ui, e.Message());
        return;
    }
    // Reached only after a computation that succeeded; refused input or a range error leaves the
    // earlier snapshot in place.
    if (!typed && isVisible())
        CloseQuestion().TakeSnapshot();
}

// Fills the named controls in the order of the list, presses the calculate button and prints, then
// returns the shown result. An unknown name ends it with an empty string, and the inputs set
// before that one keep their new values. A button is clicked and its value ignored.
QString CalcMainWindow::CalculateAndPrint(const QList<std::pair<QString, QString>>& inputs)
{
    if (!FPrintFrame || !FCalculate)
        return {};
    for (const auto& [name, value] : inputs) {
        // A text missing from a combo box makes findText return -1, which leaves that list with
        // nothing selected.
        if (auto* edit = findChild<QLineEdit*>(name))
            edit->setText(value);
        else if (auto* list = findChild<QComboBox*>(name))
            list->setCurrentIndex(list->findText(value));
        else if (auto* box = findChild<QSpinBox*>(name); box && box->findChild<QLineEdit*>()) {
            // Typed as the user types it: the box reads its own text.
            box->findChild<QLineEdit*>()->setText(value);
            box->interpretText();
        } else if (auto* button = findChild<QAbstractButton*>(name))
            button->click();
        else
            return {};
    }
    FCalculate->click();
    // click() runs the calculation before it returns, so the frame's state already reflects the
    // outcome here.
    if (!FPrintFrame->isEnabled())
        return {};
    FPrintFrame->BPrintClick();
    return ShownResult();
}
