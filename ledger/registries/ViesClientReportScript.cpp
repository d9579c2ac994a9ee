/*
 * Turns one VIES answer into typesetter markup, a list of lines that the printing layer renders.
 * Make first sets title, font and styles, lets the base class write the header, adds one escaped
 * line per fact and ends with the footer. Texts come from the active language, with the report's
 * values put into their placeholders.
 */
#include "ViesClientReportScript.h"

#include "AppCommons.h"
#include "GuiLingo.h"
#include "RegistryReportTexts.h"
#include "ViesClient.h"

#include <QLocale>

using namespace Qt::StringLiterals;

void TViesClientReportScript::Make(TScriptLines& output)
{
    output.clear();
    // GenerateHeader and GenerateFooter get no arguments, so output, metrics, title, font and
    // styles are all set before the first of them runs.
    FOutput = &output;
    SetMetrics();
    FTitle = GTL_LngStrW("VIESCLIENTREPORTSCRIPT", "Title");
    FFontName = u"Arial"_s;
    FBaseFontSize = 10;
    FInterline = 150;
    // Without this a second Make on the same object would add the styles again.
    FStyles.clear();
    FStyles.append(
        R"(<class name="h1" textalign="center" fontbold="on" fontsize="12pt" margin-bottom="1ln" />)");
    FStyles.append(R"(<class name="valid" fontbold="on" />)");
    FStyles.append(R"(<class name="important" fontbold="on" />)");
    GenerateHeader();

    const Viesclient::TViesReport& r = *FReport;
    // Only the text passes through StrForRenderW; open and close go out as they are, so they must
    // be literal markup.
    const auto line = [&](const char* open, const QString& text, const char* close) {
        output.append(open + StrForRenderW(text) + close);
    };
    const auto paragraph = [&](const QString& text) { line("<p>", text, "</p>"); };
    const auto important = [&](const QString& text) {
        line(R"(<p class="important">)", text, "</p>");
    };
    const QDateTime now = FCreationTime.isValid() ? FCreationTime : QDateTime::currentDateTime();
    // The default locale decides the capitals, so the title follows its language rules.
    line(R"(<div class="h1">)", QLocale().toUpper(FTitle), "</div>");
    important(GTL_LngStrW("VIESCLIENTREPORTSCRIPT", "CountryCode", {r.CountryCode}));
    important(GTL_LngStrW("VIESCLIENTREPORTSCRIPT", "VatNumber", {r.VatNumber}));
    line(R"(<p class="valid">)",
         GTL_LngStrW("VIESCLIENTREPORTSCRIPT", "Valid", {YesNoWord(r.Valid)}), "</p>");
    paragraph(GTL_LngStrW("VIESCLIENTREPORTSCRIPT", "Name", {ViesTraderName(r)}));
    paragraph(GTL_LngStrW("VIESCLIENTREPORTSCRIPT", "Address", {ViesTraderAddress(r)}));
    paragraph(GTL_LngStrW("VIESCLIENTREPORTSCRIPT", "RequestIdentifier", {r.RequestIdentifier}));
    paragraph(
        GTL_LngStrW("VIESCLIENTREPORTSCRIPT", "RequestDate", {ReportDateTime(r.RequestDate)}));
    paragraph(
        GTL_LngStrW("VIESCLIENTREPORTSCRIPT", "RequesterCountryCode", {r.RequesterCountryCode}));
    paragraph(GTL_LngStrW("VIESCLIENTREPORTSCRIPT", "RequesterVatNumber", {r.RequesterVatNumber}));
    paragraph(GTL_LngStrW("VIESCLIENTREPORTSCRIPT", "CreationTime",
                          {now.toString(u"yyyy-MM-dd HH:mm:ss"_s)}));
    // The website is joined on after the translated text, so a translation cannot move it.
    paragraph(GTL_LngStrW("VIESCLIENTREPORTSCRIPT", "Processor", {ReportProgramText()}) + u" - "_s +
              MyApp().PublisherWebsite());
    GenerateFooter();
}
