/*
 * Puts a period frame on the default month, worked out from the settings, the books' last month
 * with entries and the current date, and turns a period's end date back into a month.
 */
#include "ReportPeriodFrames.h"

#include "AppSettings.h"
#include "TaxationPeriodFrame.h"
#include "UiServices.h"

#include <QComboBox>
#include <QSpinBox>

void ShowReportMonth(TTaxationPeriodFrame& frame, ReportMonth month)
{
    if (!month.IsSet())
        return;
    frame.EYearM->setValue(month.Year);
    frame.EYearQ->setValue(month.Year);
    frame.CBMonth->setCurrentIndex(month.Month - 1);
    // Integer division gives a zero-based quarter: May gives (5 - 1) / 3 = 1, the second entry.
    frame.CBQuarter->setCurrentIndex((month.Month - 1) / 3);
    frame.DoChange();
}

ReportMonth ReportMonthEnding(TDateTime until)
{
    const DateParts date = DecodeDate(until);
    return ReportMonth::FromStored(date.Year * 100 + date.Month);
}

ReportMonth OpenOnDefaultMonth(TTaxationPeriodFrame& frame, const MySettingsValues& settings,
                               const UiServices& ui, const Lgdataspace::TBooksList* books,
                               const Lgdataspace::TEwBooksList* records)
{
    const ReportMonth last = LastMonthWithEntries(books, records);
    ShowReportMonth(frame, DefaultReportMonth(settings, last, ui.Now().date()));
    return last;
}
