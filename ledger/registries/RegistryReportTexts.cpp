#include "RegistryReportTexts.h"

#include "AppCommons.h"
#include "DateTimeFormat.h"
#include "FileUtils.h"
#include "GuiLingo.h"
#include "NumberUtils.h"
#include "StoredValues.h"
#include "StringUtils.h"
#include "TextTrim.h"
#include "VatRegisterClient.h"
#include "ViesClient.h"

#include <cmath>

using namespace Qt::StringLiterals;
using namespace Vatregisterclient;
using namespace Viesclient;

namespace {

QString FileStamp(const QDateTime& now)
{
    return now.toString(u"yyyyMMdd_HHmmss"_s);
}

} // namespace

QString YesNoWord(bool value)
{
    return YesNoText(value).toUpper();
}

ColouredText ViesValidity(bool valid)
{
    return {YesNoWord(valid), valid ? kPositiveColour : kNegativeColour};
}

ColouredText VatStatusOf(std::int32_t statusVat)
{
    switch (statusVat) {
    case 0:
        return {GTL_LngStrW("VATREGISTERCLIENT", "StatusActive").toUpper(), kPositiveColour};
    case 1:
        return {GTL_LngStrW("VATREGISTERCLIENT", "StatusExempted").toUpper(), kPositiveColour};
    case 2:
        return {GTL_LngStrW("VATREGISTERCLIENT", "StatusNotRegistered").toUpper(), kNegativeColour};
    default:
        return {QString(), kNeutralColour};
    }
}

QString VatStatusReportText(std::int32_t statusVat)
{
    return statusVat == 0 || statusVat == 1 ? VatStatusOf(statusVat).Text : VatStatusOf(2).Text;
}

QString ReportDate(TDateTime value)
{
    return value == 0 ? QString() : QString::fromLatin1(DateToDBText(value));
}

QString ReportDateTime(TDateTime value)
{
    return value == 0 ? QString() : QString::fromLatin1(DateTimeToDBText(value));
}

QString GeneralDateTimeText(TDateTime value)
{
    const TFormatSettings settings = FormatSettingsFromLocale();
    double whole = 0;
    const double fraction = std::modf(value, &whole);
    if (fraction == 0)
        return DateToStr(value, settings);
    if (whole == 0)
        return FormatDateTime(u"tt"_s, value, settings);
    return DateTimeToStr(value, settings);
}

QString ViesTraderName(const TViesReport& report)
{
    return report.ApproxMode ? report.TraderName : report.Name;
}

QString ViesTraderAddress(const TViesReport& report)
{
    return ReplaceLineBreaks(report.ApproxMode ? report.TraderAddress : report.Address, u" ");
}

const TVatRegisterEntity* SelectedEntity(const TVatRegisterReport& report)
{
    for (int i = 0; i < report.Entities.GetCount(); ++i)
        if (report.Entities.GetItem(i)->Selected)
            return report.Entities.GetItem(i);
    return nullptr;
}

QStringList EntityRowTexts(const TVatRegisterEntity& entity)
{
    const QString& address = TrimControls(entity.WorkingAddress).isEmpty() ? entity.ResidenceAddress
                                                                           : entity.WorkingAddress;
    return {entity.Name, entity.Nip, entity.Regon, address};
}

QString ViesReportFileName(const TViesReport& report, const QDateTime& now, const QString& ending)
{
    return ValidFileName(report.CountryCode + report.VatNumber + u'_' + FileStamp(now) + ending);
}

QString VatRegisterPdfFileName(const QString& nip, const QDateTime& now)
{
    return ValidFileName(nip + u'_' + FileStamp(now) + u"_VAT.pdf"_s);
}

QString ReportProgramText()
{
    return MyApp().ProductName() + u' ' + MyApp().FileVersion();
}

QString ReportProcessorText()
{
    return ReportProgramText() + u" - "_s + MyApp().PublisherWebsite();
}
