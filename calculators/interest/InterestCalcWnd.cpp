#include "InterestCalcWnd.h"

#include "CalcDateField.h"
#include "CalcNumberFields.h"
#include "CalcProgram.h"
#include "CalendarWnd.h"
#include "ColumnFit.h"
#include "Exception.h"
#include "InputGuard.h"
#include "InterestCalculation.h"
#include "InterestRatesWnd.h"
#include "InterestScript.h"
#include "MessageBoxes.h"
#include "NamedControls.h"
#include "NumberUtils.h"
#include "PrintResultsFrm.h"
#include "RateTableFiles.h"
#include "TDateFrame.h"
#include "UiServices.h"

#include <QDate>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QScrollBar>
#include <QStringList>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using namespace Vartaxcalc;

InterestCalcWnd::InterestCalcWnd(CalcEnvironment& environment, int calcId,
                                 std::vector<std::uint8_t> tables, QWidget* parent)
    : CalcMainWindow(environment, calcId, parent), FTables(std::move(tables)),
      FCalendar(std::make_unique<TCalendarWnd>()),
      FEditor(std::make_unique<TInterestRatesWnd>(environment.Ui))
{}

InterestCalcWnd::~InterestCalcWnd() = default;

void InterestCalcWnd::Build(const QString& resultCaption,
                            const std::function<void(QFormLayout&)>& extraData, QWidget* params)
{
    auto* dataBox = Named(new QGroupBox(u"Dane:"_s, this), u"GBData"_s);
    dataBox->setStyleSheet(
        u"QGroupBox { font-weight: bold; } QGroupBox * { font-weight: normal; }"_s);
    UiServices& ui = Environment().Ui;
    FFirstDay = NewCalcDateField(ui, *FCalendar, dataBox, u"EFirstDay"_s, u"BFirstDay"_s);
    FLastDay = NewCalcDateField(ui, *FCalendar, dataBox, u"ELastDay"_s, u"BLastDay"_s);
    const TDateTime today = ValueOfDate(ui.Now().date());
    auto* form = new QFormLayout(dataBox);
    for (const auto& [caption, field] :
         {std::pair{u"Pierwszy dzień:"_s, FFirstDay}, {u"Ostatni dzień:"_s, FLastDay}}) {
        field->SetDate(today);
        // A date changed, typed or picked: the printout no longer matches.
        field->OnChange = [this](TTDateFrame*) { ClearPrintout(); };
        form->addRow(caption, field);
    }
    FAmount = NamedPositiveAmountEdit(dataBox, u"EAmount"_s);
    form->addRow(u"Zobowiązanie:"_s, FAmount);
    if (extraData)
        extraData(*form);

    ResultBox result =
        MakeResultBox(resultCaption, u"GBResult"_s, u"PInterestDue"_s, [this] { BCalcClick(); });
    result.Box->setStyleSheet(
        u"QGroupBox { font-weight: bold; } QGroupBox * { font-weight: normal; }"_s);
    FInterestDue = result.Result;
    FInterestDue->setMinimumHeight(26);
    result.Calculate->setObjectName(u"BCalc"_s);
    FList = Named(new QTreeWidget(result.Box), u"ListView"_s);
    ColumnFit::Attach(*FList);
    FList->setHeaderLabels({u"Od"_s, u"Do"_s, u"Dni"_s, u"Stawka %"_s, u"Kwota"_s});
    FList->setRootIsDecorated(false);
    FList->setSelectionBehavior(QAbstractItemView::SelectRows);
    FList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FList->header()->setSectionsClickable(false);
    FList->header()->setStretchLastSection(false);
    for (int column = 2; column < 5; ++column)
        FList->headerItem()->setTextAlignment(column, Qt::AlignCenter);
    auto* grid = static_cast<QGridLayout*>(result.Box->layout());
    if (PrintResultsFrame()) {
        grid->removeWidget(PrintResultsFrame());
        grid->addWidget(PrintResultsFrame(), 2, 0, 1, 2);
    }
    grid->addWidget(FList, 1, 0, 1, 2);
    grid->setRowStretch(1, 1);
    // The five columns share a narrow window: the margins leave the dates room.
    grid->setContentsMargins(6, 6, 6, 6);
    if (params) {
        grid->removeWidget(result.Calculate);
        grid->addWidget(FInterestDue, 0, 0, 1, 2);
    }

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(dataBox);
    if (params) {
        auto* actions = new QHBoxLayout;
        actions->addWidget(params);
        actions->addStretch(1);
        actions->addWidget(result.Calculate);
        layout->addLayout(actions);
    }
    layout->addWidget(result.Box, 1);
    AddCommonControls(layout, u"BAbout"_s, u"BClose"_s);
    setMinimumSize(406, 364);
    setMaximumWidth(406);
    resize(406, 453);

    connect(FAmount, &QLineEdit::returnPressed, this, &InterestCalcWnd::RunCalculation);
    connect(FAmount, &QLineEdit::textChanged, this, &InterestCalcWnd::ClearPrintout);
}

void InterestCalcWnd::showEvent(QShowEvent* event)
{
    CalcMainWindow::showEvent(event);
    SizeColumns();
    FormShow();
}

void InterestCalcWnd::DropResult()
{
    CalcMainWindow::DropResult();
    FList->clear();
}

void InterestCalcWnd::resizeEvent(QResizeEvent* event)
{
    CalcMainWindow::resizeEvent(event);
    SizeColumns();
}

void InterestCalcWnd::SizeColumns()
{
    const int w =
        FList->width() - 2 * FList->frameWidth() - FList->verticalScrollBar()->sizeHint().width();
    const double shares[] = {0.21, 0.21, 0.15, 0.21, 0.21};
    for (int column = 0; column < 5; ++column)
        FList->setColumnWidth(column, int(shares[column] * w));
}

void InterestCalcWnd::FormShow()
{
    FAmount->setFocus();
}

TDateTime InterestCalcWnd::FirstDayValue() const
{
    return FFirstDay->TakenDate();
}

TDateTime InterestCalcWnd::LastDayValue() const
{
    return FLastDay->TakenDate();
}

void InterestCalcWnd::ShowRatesTable(std::uint8_t kind)
{
    FEditor->SetKind(kind);
    Environment().Ui.RunModal(*FEditor);
}

void InterestCalcWnd::BCalcClick()
{
    UiServices& ui = Environment().Ui;
    const double capital = TakenNumber(GuardOf(*FAmount));
    if (capital == 0) {
        ErrorMsg(ui, u"Wysokość zobowiązania musi być większa od 0."_s);
        FAmount->setFocus();
        return;
    }
    if (!CheckOtherInputs())
        return;
    CInterestCalculation calculation;
    calculation.FirstDay.Set(FirstDayValue());
    calculation.LastDay.Set(LastDayValue());
    calculation.Capital = capital;
    calculation.LeapYears = false;
    if (calculation.FirstDay > calculation.LastDay) {
        ErrorMsg(ui, u"Data początkowa nie może być późniejsza od końcowej."_s);
        return;
    }
    calculation.RatesTable = RatesTable();
    if (!calculation.RatesTable)
        return;
    CInterestAmountsArray lines;
    calculation.Lines = &lines;
    calculation.Compute();
    // Every figure shown or printed is taken before anything is shown, so that one past an
    // amount's reach leaves the last result as it was.
    QString interestDue;
    QStringList lineInterest;
    try {
        interestDue = InterestText(calculation.Interest, 2);
        for (int i = 0; i < lines.Count(); ++i)
            lineInterest.append(InterestText(lines.Item(i)->Interest, 4));
    } catch (const ERangeError& e) {
        ErrorMsg(ui, e.Message());
        FAmount->setFocus();
        return;
    }

    FInterestDue->setText(interestDue);
    FList->clear();
    for (int i = 0; i < lines.Count(); ++i) {
        const CInterestAmount& line = *lines.Item(i);
        auto* item = new QTreeWidgetItem(FList);
        item->setText(0, CalcDateText(line.FirstDay));
        item->setText(1, CalcDateText(line.LastDay));
        item->setText(2, QString::number(CCalcDate::DaysInclusive(line.FirstDay, line.LastDay)));
        item->setText(3, RateCellText(line.Rate, line.BasePeriod, ShowBasePeriod()));
        item->setText(4, lineInterest[i]);
        for (int column = 2; column < 5; ++column)
            item->setTextAlignment(column, Qt::AlignCenter);
    }
    TInterestScript script;
    script.Calculation = &calculation;
    script.ShowBasePeriod = ShowBasePeriod();
    MakePrintout(script, PrintTitle());
}

void InterestCalcWnd::done(int result)
{
    if (!SaveProgramRateTables(Environment().Ui, FTables))
        return;
    CalcMainWindow::done(result);
}
