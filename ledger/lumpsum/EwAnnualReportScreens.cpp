/*
 * Fills an in-memory record with sample figures and saves one picture of the parameters window and
 * one of the report window over it. The record lives only during the capture, while the windows
 * belong to the program and outlive it, so Book is set back to null after each picture.
 */
#include "EwAnnualReportScreens.h"

#include "EwAnnualBookReportWnd.h"
#include "EwAnnualReportParamsWnd.h"
#include "EwAnnualReportWindows.h"

#include "EwBook.h"
#include "WindowPictures.h"

#include <QString>

using namespace Qt::StringLiterals;
using namespace Lgdataspace;

namespace {

// A year of revenue at three rates with the owner's contributions paid every month.
void FillSampleBook(TEwBook& book)
{
    constexpr double kRates[] = {8.5, 3.0, 12.0};
    for (int month = 1; month <= 12; ++month) {
        TEwBookMonth& m = *book.Months->FindMonth(month);
        // Months 1 to 10 are closed, 11 and 12 open.
        m.Status.SetValue(month <= 10 ? TEwBookMonth::Closed : TEwBookMonth::Open);
        for (int i = 0; i < 3; ++i) {
            TEwBookItem& item = *m.Items->CreateItem();
            // 2 500,00 zł times (i + 1) and 37,50 zł a month, in grosze.
            const std::int64_t grosze = 250000 * (i + 1) + 3750 * month;
            // In March the second item (i = 1) gets 500000 + 11250 = 511250 grosze, which is 5
            // 112,50 zł at 3 per cent.
            item.Amounts->SetAmountAtRate(Currency::FromUnits(grosze, 2), kRates[i]);
        }
        if (TContributionMonth* paid = book.Company->Contributions->Months->FindMonth(month)) {
            paid->PaidSocial.SetValue(FloatToCurr(1774.83));
            paid->PaidHealth.SetValue(FloatToCurr(830.58));
        }
    }
}

} // namespace

bool CaptureEwAnnualReportScreens(const QString& folder)
{
    TEwBook book;
    book.Year.SetValue(2026);
    FillSampleBook(book);
    bool saved = true;

    TEwAnnualReportParamsWnd& params = EwAnnualReportParamsWnd();
    params.Book = &book;
    params.Prepare();
    // &= does not short-circuit, so the report's picture is attempted even when this one fails.
    saved &= SaveWindowPicture(params, folder, u"lumpsum-EwAnnualReportParamsWnd"_s);
    params.Book = nullptr;

    TEwAnnualBookReportWnd& report = EwAnnualBookReportWnd();
    report.Book = &book;
    report.Detailed = true;
    report.IncludeContributions = true;
    report.RunQuery();
    report.ReloadResults();
    saved &= SaveWindowPicture(report, folder, u"lumpsum-EwAnnualBookReportWnd"_s);
    report.Book = nullptr;
    return saved;
}
