/*
 * Writes the white-list report as the lines of an HTML page. Make sets FOutput, writes the head
 * and style sheet, and leaves the body to WriteReport; the table, heading and list methods append
 * to the same lines, so they may run only while FOutput points to a living object. Texts go
 * through StrForRenderW before markup is put around them.
 */
#include "VatRegisterClientHtmlReportScript.h"

#include "GuiLingo.h"
#include "RegistryReportTexts.h"
#include "VatRegisterClient.h"

using namespace Qt::StringLiterals;
using namespace Vatregisterclient;

namespace {

// The 55 and 45 percent here are repeated in the full report window, which sets the widths on the
// parsed page; change both together.
constexpr const char* kStyleSheet[] = {
    "body {font-family: Arial; font-size:10pt}",
    "p {font-size:10pt; margin: 4pt 0 4pt 0}",
    "li {font-size:10pt; margin-top: 4pt; margin-bottom: 4pt; padding-top: 0; padding-bottom: 0}",
    "ul, ol {font-size:10pt; margin-top: 0; margin-bottom: 0; padding-top: 0; padding-bottom: 0}",
    "ul.person, ol.person, li.person {list-style:none}",
    "h1 {font-size:16pt; margin: 8pt 0 12pt 0}",
    "h2 {font-size:12pt; margin: 16pt 0 6pt 0}",
    ".important {font-weight: bold}",
    ".status {font-weight: bold}",
    ".status_yes {color: green}",
    ".status_no {color: red}",
    ".value {width: 45%}",
    ".name {width: 55%}",
    "td {padding: 0}",
    "table {border-collapse:collapse; width: 100%; margin: 0; font-size: 10pt}",
};

// A cell of a person's table. It has no name or value class, so the column rules for the other
// tables do not apply to it.
QByteArray Cell(const QString& text)
{
    return "<td><p>" + StrForRenderW(text) + "</p></td>";
}

} // namespace

// Needs FReport set; unlike the windows' versions it does not test for null.
const TVatRegisterEntity* TVatRegisterClientHtmlReportScript::GetSelectedEntity() const
{
    return SelectedEntity(*FReport);
}

// Appends to output without clearing it, and appends nothing when no taxpayer is selected.
void TVatRegisterClientHtmlReportScript::Make(TScriptLines& output)
{
    FOutput = &output;
    const TVatRegisterEntity* entity = GetSelectedEntity();
    if (!entity)
        return;
    const QByteArray title =
        StrForRenderW(GTL_LngStrW(VatRegisterReportSection(FFullReport), "Title"));
    output.append("<html>");
    output.append("<head>");
    output.append(R"(<meta http-equiv="Content-type" content="text/html; charset=utf-8" />)");
    output.append("<title>" + title + "</title>");
    output.append("</head>");
    output.append("<style>");
    for (const char* line : kStyleSheet)
        output.append(line);
    output.append("</style>");
    output.append("<body>");
    output.append("<h1>" + title + "</h1>");
    WriteReport(*FReport, *entity, FFullReport);
    output.append("</body>");
    output.append("</html>");
}

// The flags are bits and can be combined. kImportant with kPositive gives the row the classes
// "important status" and the value "value status_yes"; without flags the row's class is empty and
// the value keeps "value". The colour class sits on the value alone, so the caption stays
// uncoloured.
void TVatRegisterClientHtmlReportScript::AddRow(const QString& caption, const QString& value,
                                                std::uint8_t flags)
{
    QByteArrayList rowClasses;
    QByteArrayList valueClasses{"value"};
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
    FOutput->append(R"(<tr class=")" + rowClasses.join(' ') + R"("><td class="name"><p>)" +
                    StrForRenderW(caption) + R"(</p></td><td class=")" + valueClasses.join(' ') +
                    R"("><p>)" + StrForRenderW(value) + "</p></td></tr>");
}

// Rows from AddRow belong between this call and EndTable.
void TVatRegisterClientHtmlReportScript::BeginTable()
{
    FOutput->append("<table>");
}

void TVatRegisterClientHtmlReportScript::EndTable()
{
    FOutput->append("</table>");
}

void TVatRegisterClientHtmlReportScript::AddHeading(const QString& text)
{
    FOutput->append("<h2>" + StrForRenderW(text) + "</h2>");
}

// The numbering comes from the ordered list, not from the text. An empty list leaves just the two
// list tags.
void TVatRegisterClientHtmlReportScript::AddAccountNumbers(const QStringList& numbers)
{
    FOutput->append("<ol>");
    for (const QString& number : numbers)
        FOutput->append("<li>" + StrForRenderW(number) + "</li>");
    FOutput->append("</ol>");
}

// Each key from PersonRows is looked up in section for its caption, so section must hold texts for
// those keys. With no persons the heading is still written, followed by the empty-list text.
void TVatRegisterClientHtmlReportScript::AddPersons(const TVatRegisterEntityPersonsList& persons,
                                                    const QString& heading, const char* section)
{
    AddHeading(heading);
    if (persons.GetCount() == 0) {
        AddEmptyList();
        return;
    }
    FOutput->append(R"(<ol class="person">)");
    for (int i = 0; i < persons.GetCount(); ++i) {
        const TVatRegisterEntityPerson& p = *persons.GetItem(i);
        // The table must directly follow the list item's tag: the full report window knows a
        // person's table by the empty list block before it. Text in between would give it 55 and
        // 45 percent instead of 30 and 70.
        FOutput->append(R"(<li class="person"><table>)");
        for (const auto& [key, value] : PersonRows(p))
            FOutput->append("<tr>" + Cell(GTL_LngStrW(section, key)) + Cell(value) + "</tr>");
        FOutput->append("</table></li>");
    }
    FOutput->append("</ol>");
}
