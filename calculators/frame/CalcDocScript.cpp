/*
 * Sets the page, font and style classes shared by the printouts and writes their closing lines.
 * Texts pass through StrForRenderW before they join the script, while attributes are added as they
 * stand. The time is taken at construction, so the closing lines give that moment and not the one
 * when they are written.
 */
#include "CalcDocScript.h"

#include "AppCommons.h"
#include "CalcAddresses.h"
#include "DateTimeFormat.h"

#include <QDateTime>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace {

TDateTime LocalNow()
{
    // Date and time come from one reading of the clock, so midnight cannot fall between them.
    const QDateTime now = QDateTime::currentDateTime();
    const QDate d = now.date();
    const QTime t = now.time();
    return ComposeDateTime(EncodeDate(d.year(), d.month(), d.day()),
                           EncodeTime(t.hour(), t.minute(), t.second(), t.msec()));
}

// The copyright line after the footer's own "(C)": the sign or word the line begins with would
// stand there twice ("(C) Copyright © 2026 …").
QString CopyrightHolder(const QString& line)
{
    static const QRegularExpression sign(u"^\\s*((copyright|\\(c\\)|\u00A9)\\s*)+"_s,
                                         QRegularExpression::CaseInsensitiveOption);
    return QString(line).remove(sign);
}

} // namespace

TCalcDocScript::TCalcDocScript() : FGeneratedAt(LocalNow())
{
    FMarginLeft = 20;
    FMarginTop = 20;
    FMarginRight = 20;
    FMarginBottom = 20;
    FFontName = u"Arial"_s;
    FBaseFontSize = 12;
    FStyles.append(R"(<class name="h1" fontsize="15pt" fontbold="on" margin-bottom="1ln" />)"_ba);
    // The table draws its top and right edges and the cells their left and bottom ones, so
    // neighbouring cells share one line instead of doubling it.
    FStyles.append(R"(<class name="table" margin-bottom="1ln" cellpadding="2mm" )"
                   R"(border-top="0.1mm" border-right="0.1mm" cellborder-left="0.1mm" )"
                   R"(cellborder-bottom="0.1mm" />)"_ba);
    FStyles.append(R"(<class name="subtext" fontsize="10pt" margin-top="1ln" />)"_ba);
}

void TCalcDocScript::GenerateProgramInfo()
{
    const TMyApplication& app = MyApp();
    FOutput->append(R"(<p class="subtext"><text>)" +
                    StrForRenderW(app.ProductName() + u" wersja "_s + app.FileVersion()) +
                    "</text><text>" +
                    StrForRenderW(u"(C) "_s + CopyrightHolder(app.Copyright()) + u" - "_s +
                                  CalculatorsPageText()) +
                    "</text></p>");
    FOutput->append(R"(<p class="subtext">)" +
                    StrForRenderW(u"Data i czas wygenerowania dokumentu: "_s +
                                  DateTimeToStr(FGeneratedAt, FormatSettingsFromLocale())) +
                    "</p>");
}

void TCalcDocScript::AddParagraph(const QString& text, const QByteArray& attributes)
{
    // The attributes follow the tag name directly, so a non-empty value must begin with a space.
    FOutput->append("<p" + attributes + ">" + StrForRenderW(text) + "</p>");
}
