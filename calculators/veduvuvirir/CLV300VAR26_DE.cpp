/*
 * Builds the depreciation window and turns its typed figures into a year-by-year table and a
 * printout. The constructor makes the controls, fills in starting values and hands the calculate
 * button and a reader of the result to the base class. BCalcClick reads the guarded fields, stops
 * at the first figure it refuses, and passes the rest to CalculateDepreciation, which fills a
 * schedule local to that call. The tree rows and the print script are both made from that one
 * calculation, so they show the same figures.
 */
#include "CLV300VAR26_DE.h"

#include "CalcNumberFields.h"
#include "CalcProgram.h"
#include "ColumnFit.h"
#include "Depreciation.h"
#include "DepreciationScript.h"
#include "InputGuard.h"
#include "MessageBoxes.h"
#include "NamedControls.h"
#include "NumberUtils.h"
#include "PrintResultsFrm.h"

#include <QComboBox>
#include <QDate>
#include <QFormLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TCLV300VAR26_DE::TCLV300VAR26_DE(CalcEnvironment& environment, QWidget* parent)
    : CalcMainWindow(environment, CalcIdOf(cvtDepreciation), parent)
{
    setObjectName(u"CLV300VAR26_DE"_s);

    auto* dataBox = Named(new QGroupBox(u"Dane:"_s, this), u"GBData"_s);
    FInitialValue = NamedPositiveAmountEdit(dataBox, u"EInitialValue"_s);
    FInitialValue->setText(FloatToText(0, 2, true, false));
    FAnnualRate = NamedPercentRateEdit(dataBox, u"EAnnualRate"_s);
    FAnnualRate->setText(FloatToText(50, 4, true, false));
    FRateMultiplier = NamedNumberEdit(dataBox, u"ERateMultiplier"_s, kCalcRateDecimals);
    FRateMultiplier->setText(FloatToText(1, 4, true, false));
    FMonth = Named(new QComboBox(dataBox), u"CBMonth"_s);
    // Calendar order matters: BCalcClick takes the list index plus one as the month number.
    FMonth->addItems({u"styczeń"_s, u"luty"_s, u"marzec"_s, u"kwiecień"_s, u"maj"_s, u"czerwiec"_s,
                      u"lipiec"_s, u"sierpień"_s, u"wrzesień"_s, u"październik"_s, u"listopad"_s,
                      u"grudzień"_s});
    FMonth->setMaxVisibleItems(12);
    FYear = NamedNumberEdit(dataBox, u"EYear"_s, 0);
    // Every key typed stays: cut to four characters, "31.06.2026" would read as another text.
    GuardWholeInRange(
        *FYear, [] { return kFirstServedYear; }, [] { return kLastServedYear; })
        .Caption = u"Rok rozpoczęcia amortyzacji"_s; // it shares its row and label with the month
    FYear->setText(QString::number(QDate::currentDate().year()));
    FType = Named(new QComboBox(dataBox), u"CBType"_s);
    // The order is read by index: 0 is calculated as straight-line, 1 as declining-balance.
    FType->addItems({u"liniowa"_s, u"degresywna"_s});
    auto* calc = Named(new QPushButton(u"OBLICZ"_s, dataBox), u"BCalc"_s);
    auto* start = new QHBoxLayout;
    start->addWidget(FMonth, 1);
    start->addWidget(FYear);
    auto* form = new QFormLayout(dataBox);
    form->addRow(u"Wart. początkowa:"_s, FInitialValue);
    form->addRow(u"Stawka roczna (%):"_s, FAnnualRate);
    form->addRow(u"Mnożnik stawki:"_s, FRateMultiplier);
    form->addRow(new QLabel(u"Miesiąc i rok rozpoczęcia amortyzacji:"_s, dataBox));
    form->addRow(start);
    form->addRow(new QLabel(u"Rodzaj amortyzacji:"_s, dataBox));
    form->addRow(FType);
    form->addRow(calc);

    auto* tableBox =
        Named(new QGroupBox(u"Tabela amortyzacji w podziale na lata:"_s, this), u"GBTable"_s);
    FTable = Named(new QTreeWidget(tableBox), u"TableList"_s);
    ColumnFit::Attach(*FTable);
    FTable->setHeaderLabels(
        {u"Rok"_s, u"Kwota /rok"_s, u"Kwota /m-c"_s, u"Ilość m-cy"_s, u"Pozostanie"_s});
    FTable->setRootIsDecorated(false);
    FTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    FTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FTable->setAlternatingRowColors(true);
    // Stretching would override the width SizeColumns gives the last column.
    FTable->header()->setStretchLastSection(false);
    for (int column = 1; column < 5; ++column)
        FTable->headerItem()->setTextAlignment(column, Qt::AlignCenter);
    auto* tableLayout = new QVBoxLayout(tableBox);
    tableLayout->addWidget(FTable, 1);
    // The frame may be null, and the table then fills the box alone.
    if (auto* frame = MakePrintResultsFrame(tableBox))
        tableLayout->addWidget(frame);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(dataBox);
    layout->addWidget(tableBox, 1);
    AddCommonControls(layout, u"Button1"_s, u"Button2"_s);
    setMinimumSize(480, 400);
    // Equal minimum and maximum widths leave only the height for the user to change.
    setMaximumWidth(480);
    resize(480, 560);

    // Connected after the starting texts are set, so filling the fields above does not call
    // ClearPrintout; from here on a change to any input does.
    for (QLineEdit* edit : {FInitialValue, FAnnualRate, FRateMultiplier, FYear})
        connect(edit, &QLineEdit::textChanged, this, &TCLV300VAR26_DE::ClearPrintout);
    for (QComboBox* list : {FMonth, FType})
        connect(list, &QComboBox::currentIndexChanged, this, &TCLV300VAR26_DE::ClearPrintout);
    // The first year's amount stands for the schedule.
    SetResultControls(
        calc, [this] { BCalcClick(); },
        [this] {
            const QTreeWidgetItem* first = FTable->topLevelItem(0);
            // With no rows, before a calculation or after DropResult, the result is an empty text.
            return first ? first->text(1) : QString();
        });
}

void TCLV300VAR26_DE::resizeEvent(QResizeEvent* event)
{
    CalcMainWindow::resizeEvent(event);
    SizeColumns();
}

void TCLV300VAR26_DE::DropResult()
{
    CalcMainWindow::DropResult();
    FTable->clear();
}

void TCLV300VAR26_DE::showEvent(QShowEvent* event)
{
    CalcMainWindow::showEvent(event);
    SizeColumns();
}

// Shares out the width left beside the frame and a vertical scroll bar, whether or not the bar is
// shown. The shares add up to 1 and each width is cut to whole pixels, so the columns never exceed
// it: 450 gives 76, 99, 99, 76 and 99, together 449.
void TCLV300VAR26_DE::SizeColumns()
{
    // The list's own width: its viewport is not laid out yet when the window is first shown.
    const int w = FTable->width() - 2 * FTable->frameWidth() -
                  FTable->verticalScrollBar()->sizeHint().width();
    const double shares[] = {0.17, 0.22, 0.22, 0.17, 0.22};
    for (int column = 0; column < 5; ++column)
        FTable->setColumnWidth(column, int(shares[column] * w));
}

// Checks value, then rate, and returns with the focus on the refused field before the table is
// touched. For example, 10000 at 50% with multiplier 1, straight-line from October, gives 1250 for
// three months, then 5000, then the last 3750 over nine months.
void TCLV300VAR26_DE::BCalcClick()
{
    UiServices& ui = Environment().Ui;
    const double value = TakenNumber(GuardOf(*FInitialValue));
    if (value <= 0) {
        ErrorMsg(ui, u"Wartość początkowa musi być większa niż 0."_s);
        FInitialValue->setFocus();
        return;
    }
    const double percent = TakenNumber(GuardOf(*FAnnualRate));
    if (percent <= 0) {
        ErrorMsg(ui, u"Stawka amortyzacji musi być większa niż 0."_s);
        FAnnualRate->setFocus();
        return;
    }
    double multiplier = TakenNumber(GuardOf(*FRateMultiplier));
    // No multiplier given is no multiplier: the rate as it stands.
    if (multiplier <= 0) {
        multiplier = 1.0;
        // Shows the multiplier really used. Changing the text calls ClearPrintout, so this has to
        // come before the table is filled and the printout made.
        FRateMultiplier->setText(FloatToText(multiplier, 4, true, false));
    }
    const auto year = TakenWhole<std::int32_t>(GuardOf(*FYear));

    Vartaxcalc::CDeprecTable schedule;
    CDeprecInput input;
    input.Method = FType->currentIndex() != 0 ? 1 : 0;
    input.InitialValue = value;
    // The field holds a percentage, the calculation wants a fraction: 50 becomes 0.5.
    input.Rate = percent / 100;
    input.Multiplier = multiplier;
    // The first year gets 13 minus this number of months, so October, index 9, becomes 10 and
    // gives 3.
    input.StartMonth = FMonth->currentIndex() + 1;
    input.StartYear = year;
    // The calculation appends its rows here and keeps no total elsewhere; the schedule starts
    // empty on each click, so no earlier rows mix in.
    input.Schedule = &schedule;
    CalculateDepreciation(input);

    // Clearing deletes the old items, which the tree owns, as it does those made below with it as
    // parent.
    FTable->clear();
    for (int i = 0; i < schedule.Count(); ++i) {
        const Vartaxcalc::CAnnualDeprec* row = schedule.Item(i);
        auto* item = new QTreeWidgetItem(FTable);
        item->setText(0, QString::number(std::uint32_t(row->Year)));
        item->setText(1, CurrencyToText(row->Yearly, 2, true, false));
        item->setText(2, CurrencyToText(row->Monthly, 2, true, false));
        item->setText(3, QString::number(row->Months));
        item->setText(4, CurrencyToText(row->Remaining, 2, true, false));
        for (int column = 1; column < 5; ++column)
            item->setTextAlignment(column, Qt::AlignCenter);
    }
    // The input still points at the local schedule, which stays alive until this method returns.
    TDepreciationScript script(input);
    MakePrintout(script, u"Amortyzacja"_s);
}
