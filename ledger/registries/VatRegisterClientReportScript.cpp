#include "VatRegisterClientReportScript.h"

#include "GuiLingo.h"
#include "RegistryReportTexts.h"
#include "VatRegisterClient.h"

#include <QLocale>

using namespace Qt::StringLiterals;
using namespace Vatregisterclient;

namespace {

QByteArray Cell(const QString& text)
{
    return "<tcell><p>" + StrForRenderW(text) + "</p></tcell>";
}

} // namespace

const TVatRegisterEntity* TVatRegisterClientReportScript::GetSelectedEntity() const
{
    return SelectedEntity(*FReport);
}

void TVatRegisterClientReportScript::Make(TScriptLines& output)
{
    output.clear();
    FOutput = &output;
    const TVatRegisterEntity* entity = GetSelectedEntity();
    if (!entity)
        return;
    FMarginLeft = FMarginTop = FMarginRight = FMarginBottom = 15;
    SetMetrics();
    FTitle = GTL_LngStrW(VatRegisterReportSection(FFullReport), "Title");
    FFontName = u"Arial"_s;
    FBaseFontSize = 10;
    FInterline = 150;
    FStyles.clear();
    FStyles.append(
        R"(<class name="h1" textalign="center" fontbold="on" fontsize="14pt" margin-bottom="1ln" />)");
    FStyles.append(
        R"(<class name="h2" fontbold="on" fontsize="11pt" margin-top="1ln" margin-bottom="0.5ln" />)");
    FStyles.append(R"(<class name="important" fontbold="on" />)");
    FStyles.append(R"(<class name="status" fontbold="on" />)");
    FStyles.append(R"(<class name="status_yes" fontcolor="green" />)");
    FStyles.append(R"(<class name="status_no" fontcolor="red" />)");
    GenerateHeader();
    output.append(R"(<div class="h1">)" + StrForRenderW(QLocale().toUpper(FTitle)) + "</div>");
    WriteReport(*FReport, *entity, FFullReport);
    GenerateFooter();
}

void TVatRegisterClientReportScript::AddRow(const QString& caption, const QString& value,
                                            std::uint8_t flags)
{
    QByteArrayList rowClasses;
    QByteArrayList valueClasses;
    if (flags & kImportant)
        rowClasses.append("important");
    if (flags & kPositive) {
        rowClasses.append("status");
        valueClasses.append("status_yes");
    }
    if (flags & kNegative) {
        rowClasses.append("status");
        valueClasses.append("status_no");
    }
    FOutput->append(R"(<trow class=")" + rowClasses.join(' ') + R"("><tcell class=""><p>)" +
                    StrForRenderW(caption) + R"(</p></tcell><tcell class=")" +
                    valueClasses.join(' ') + R"("><p>)" + StrForRenderW(value) +
                    "</p></tcell></trow>");
}

void TVatRegisterClientReportScript::BeginTable()
{
    FOutput->append(FFullReport
                        ? R"(<table><columns><col width="55%" /><col width="45%" /></columns>)"
                        : R"(<table><columns><col width="45%" /><col width="55%" /></columns>)");
}

void TVatRegisterClientReportScript::EndTable()
{
    FOutput->append("</table>");
}

void TVatRegisterClientReportScript::AddHeading(const QString& text)
{
    FOutput->append(R"(<div class="h2">)" + StrForRenderW(text) + "</div>");
}

void TVatRegisterClientReportScript::AddAccountNumbers(const QStringList& numbers)
{
    // The widths add up to 103 per cent, as the report has always been laid out.
    FOutput->append(R"(<table><columns><col width="5%" textalign="right"/><col width="3%" />)"
                    R"(<col width="95%" /></columns>)");
    for (int i = 0; i < numbers.size(); ++i)
        FOutput->append("<trow>" + Cell(QString::number(i + 1) + u'.') + "<tcell />" +
                        Cell(numbers[i]) + "</trow>");
    FOutput->append("</table>");
}

void TVatRegisterClientReportScript::AddPersons(const TVatRegisterEntityPersonsList& persons,
                                                const QString& heading, const char* section)
{
    AddHeading(heading);
    if (persons.GetCount() == 0) {
        AddEmptyList();
        return;
    }
    for (int i = 0; i < persons.GetCount(); ++i) {
        const TVatRegisterEntityPerson& p = *persons.GetItem(i);
        FOutput->append(R"(<table><columns><col width="5%" /><col width="30%" />)"
                        R"(<col width="65%" /></columns>)");
        if (i > 0)
            FOutput->append("<trow><tcell /><tcell><p /></tcell><tcell><p /></tcell></trow>");
        for (const auto& [key, value] : PersonRows(p))
            FOutput->append("<trow><tcell />" + Cell(GTL_LngStrW(section, key)) + Cell(value) +
                            "</trow>");
        FOutput->append("</table>");
    }
}
