#pragma once

#include "DateTime.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <cstdint>

namespace Vatregisterclient {
class TVatRegisterEntity;
struct TVatRegisterReport;
} // namespace Vatregisterclient
namespace Viesclient {
struct TViesReport;
}

// What the white-list and VIES windows and reports show of an answer, apart from the widgets.

// A red, green and blue colour.
struct ReportColour
{
    int Red = 0;
    int Green = 0;
    int Blue = 0;
    bool operator==(const ReportColour&) const = default;
};

inline constexpr ReportColour kPositiveColour{0, 128, 0};
inline constexpr ReportColour kNegativeColour{255, 0, 0};
inline constexpr ReportColour kNeutralColour{0, 0, 0};

struct ColouredText
{
    QString Text;
    ReportColour Colour;
};

// "Yes" or "No" of section "NUMBERS", upper-cased.
QString YesNoWord(bool value);
// The validity of a VIES check in its colour.
ColouredText ViesValidity(bool valid);
// The VAT status of a taxpayer as the basic report window shows it: codes 0 and 1 green, 2 red,
// any other code no text.
ColouredText VatStatusOf(std::int32_t statusVat);
// The status word of the reports: codes 0 and 1 their words, any other the not-registered one;
// upper-cased.
QString VatStatusReportText(std::int32_t statusVat);

// "yyyy-mm-dd" and "yyyy-mm-dd hh:nn:ss"; empty for the empty date.
QString ReportDate(TDateTime value);
QString ReportDateTime(TDateTime value);
// The general form: the date alone without a time of day, the time alone below one day, else
// both, in the user's short date and long time formats.
QString GeneralDateTimeText(TDateTime value);

// The VIES name and address of the check's mode, the address on one line.
QString ViesTraderName(const Viesclient::TViesReport& report);
QString ViesTraderAddress(const Viesclient::TViesReport& report);

// The first taxpayer whose selection flag is set; null when none is.
const Vatregisterclient::TVatRegisterEntity*
SelectedEntity(const Vatregisterclient::TVatRegisterReport& report);
// The selection window's row: name, NIP, REGON and the working address, or the residence
// address when the working one is blank.
QStringList EntityRowTexts(const Vatregisterclient::TVatRegisterEntity& entity);

// The names the save dialogs propose, made valid as file names.
QString ViesReportFileName(const Viesclient::TViesReport& report, const QDateTime& now,
                           const QString& ending);
QString VatRegisterPdfFileName(const QString& nip, const QDateTime& now);

// "product version" and "product version - website" of the running program.
QString ReportProgramText();
QString ReportProcessorText();
