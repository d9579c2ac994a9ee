// The white-list and VIES report scripts: golden markup and HTML, well formed, escaped, and the
// markup rendered to PDF through the printing layer.
#include "PrintingTestEnvironment.h"
#include "RegistryReportTexts.h"
#include "VatRegisterClient.h"
#include "VatRegisterClientHtmlReportScript.h"
#include "VatRegisterClientReportScript.h"
#include "ViesClient.h"
#include "ViesClientReportScript.h"

#include "DateTime.h"
#include "DocumentOutput.h"
#include "Golden.h"
#include "PdfParams.h"
#include "ScriptedUi.h"
#include "ToolRun.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace Vatregisterclient;
using namespace Viesclient;

namespace {

// The folder of the golden files, passed in by the build as a macro.
const QString kData = QStringLiteral(LG_TEST_DATA);

// The program's name and version change with every release: the golden files hold a mark.
QByteArray Comparable(const TScriptLines& lines)
{
    // Joined with a plain line feed and closed with one, so the text compares the same on each
    // platform.
    QByteArray text = lines.join('\n') + '\n';
    text.replace(StrForRenderW(ReportProcessorText()), "@PROCESSOR@");
    // A program text made only of spaces would match unrelated spaces all over the markup. Both
    // texts are searched for as StrForRenderW writes them, since that is how they stand in the
    // lines.
    if (!ReportProgramText().trimmed().isEmpty())
        text.replace(StrForRenderW(ReportProgramText()), "@PROGRAM@");
    return text;
}

// xmllint's complaint about the lines as one document; empty when well formed.
QString XmlErrors(const TScriptLines& lines)
{
    return XmllintComplaints(lines.join("\r\n"));
}

// Saves the markup as PDF and reads the text back from it, so the tests see what a reader would. A
// failed save is recorded and gives an empty string, which makes the caller's text checks fail as
// well.
QString RenderedText(const TScriptLines& markup, const QString& pdf)
{
    ScriptedUi ui;
    DocumentOutput output(ui, nullptr);
    TPDFParams params;
    InitPDFParamsFromPrinter(params);
    if (!output.SaveDocumentToPDF(markup, pdf, params, false)) {
        ADD_FAILURE() << "the markup was not saved to " << pdf.toStdString();
        return {};
    }
    // Kept beside the window pictures for a look by eye.
    const QString pictures = QStringLiteral(LG_BINARY_DIR "/screenshots");
    QDir().mkpath(pictures);
    // QFile::copy does not overwrite, so the copy from an earlier run has to go first.
    QFile::remove(pictures + u'/' + QFileInfo(pdf).fileName());
    QFile::copy(pdf, pictures + u'/' + QFileInfo(pdf).fileName());
    return PdfLayoutText(pdf);
}

// The two modes also differ in validity: the plain sample is valid and the approximate one is not,
// so one pair covers both words. Name and Address are filled in both, which would reveal an
// approximate report that took the wrong pair of fields.
TViesReport ViesSample(bool approx)
{
    TViesReport r;
    r.ApproxMode = approx;
    r.CountryCode = u"DE"_s;
    r.VatNumber = u"123456789"_s;
    r.RequestDate = EncodeDate(2024, 3, 5) + EncodeTime(10, 1, 2, 0);
    r.Valid = !approx;
    r.Name = u"Müller & Söhne <GmbH> \"Nord\""_s;
    // Mixes both kinds of line break, as the report has to fit the address into one paragraph.
    r.Address = u"Hauptstraße 1\r\n10115 Berlin\r\nDeutschland\nEnde"_s;
    if (approx) {
        // Left null to cover a trader whose name is not given.
        r.TraderName = QString();
        r.TraderAddress = u"Łódź 1\r\nŻory"_s;
        r.RequesterCountryCode = u"PL"_s;
        r.RequesterVatNumber = u"5260250274"_s;
        r.RequestIdentifier = u"WAPI-1&2"_s;
    }
    return r;
}

// The array must hold at least one person, as the first is returned. The reference points into the
// list and is valid only as long as the list keeps that item.
TVatRegisterEntityPerson& AddPerson(TVatRegisterEntityPersonsList& list, const char* json)
{
    // The list is filled as the service fills it.
    json_error_t error;
    json_t* array = json_loads(json, 0, &error);
    list.LoadFromJson(array);
    // json_loads hands over a new reference, which is given back once the list is filled.
    json_decref(array);
    return *list.GetItem(0);
}

// A taxpayer with markup characters and Polish letters in every kind of field.
TVatRegisterReport WhiteListSample(std::int32_t status, bool accounts, bool persons)
{
    TVatRegisterReport report;
    report.SearchValueType = 1;
    report.Nip = u"5260250274"_s;
    report.ReportingDate = EncodeDate(2024, 3, 1);
    report.RequestDateTime = EncodeDate(2024, 3, 5) + EncodeTime(14, 7, 9, 0);
    report.RequestId = u"d2n10-84df1a1"_s;
    // An unselected entity stands before the real one, so a script that took the first entity
    // instead of the selected one would fail.
    report.Entities.AddNew()->Name = u"Inny"_s;
    TVatRegisterEntity& e = *report.Entities.AddNew();
    e.Name = u"Zakład \"Łąka\" Sp. z o.o. C:\\dane & <syn>"_s;
    e.Nip = u"5260250274"_s;
    e.StatusVat = status;
    e.Regon = u"000002217"_s;
    e.Krs = u"0000025667"_s;
    e.ResidenceAddress = u"ul. Świętokrzyska 12, 00-916 Warszawa"_s;
    e.RegistrationLegalDate = EncodeDate(2019, 5, 10);
    e.RestorationDate = EncodeDate(2020, 1, 2);
    e.RestorationBasis = u"Art. 96 ust. 9a <pkt 1>"_s;
    e.Selected = true;
    if (accounts) {
        // One number is 26 bare digits, the other has a country prefix and spaces, so both ways of
        // writing are covered.
        json_t* numbers = json_pack("[ss]", "90249000050247256316596736", "PL29 1050 0997");
        e.AccountNumbers->LoadFromJson(numbers);
        json_decref(numbers);
        e.HasVirtualAccounts = true;
    }
    if (persons) {
        // The first person has keys with explicit nulls, the second lacks those keys, and the
        // partner below has nothing but a company name.
        AddPerson(*e.Representatives,
                  R"([{"firstName":"Jan","lastName":"Żółć","nip":"1234563218","pesel":null,)"
                  R"("companyName":null},{"firstName":"Ewa","lastName":"O'Brien & Co"}])");
        AddPerson(*e.Partners, R"([{"companyName":"Wspólnik <S.A.>"}])");
    }
    return report;
}

class ReportScripts : public testing::Test
{
protected:
    void SetUp() override
    {
        SetUpPrintingEnvironment();
        // Capitals and locale formats then do not depend on the machine. The setting holds for the
        // whole process, not just for one test.
        QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    }
    // Made anew for each test and deleted with it; only the copies made by RenderedText remain.
    QTemporaryDir FDir;
};

TEST_F(ReportScripts, ViesReportFollowsTheCheckMode)
{
    for (const bool approx : {false, true}) {
        // Names the mode in each failure message of this round.
        SCOPED_TRACE(approx);
        const TViesReport report = ViesSample(approx);
        TViesClientReportScript script;
        script.FReport = &report;
        // A fixed time, since without one the report prints the current time and would differ from
        // the golden file on each run.
        script.FCreationTime = QDateTime(QDate(2024, 5, 16), QTime(14, 22, 33));
        // Make has to drop this line, or the golden comparison fails.
        TScriptLines markup{"left over"};
        script.Make(markup);
        const QString name = approx ? u"ViesApprox.xml"_s : u"ViesPlain.xml"_s;
        EXPECT_TRUE(MatchesGolden(kData + u'/' + name, Comparable(markup)));
        EXPECT_EQ(XmlErrors(markup), QString());

        const QString text = RenderedText(markup, FDir.filePath(name + u".pdf"_s));
        EXPECT_TRUE(text.contains(u"RAPORT VIES"_s)) << text.toStdString();
        EXPECT_TRUE(text.contains(approx ? u"Ważny: NIE"_s : u"Ważny: TAK"_s));
        // The approximate case shows a line break turned into a space; the plain case shows that
        // escaped characters come out of the PDF as they were typed.
        EXPECT_TRUE(text.contains(approx ? u"Adres podmiotu: Łódź 1 Żory"_s
                                         : u"Nazwa podmiotu: Müller & Söhne <GmbH> \"Nord\""_s))
            << text.toStdString();
    }
}

// Golden names the expected file and also gives the PDF and the test their names, so it must be
// unique among the cases.
struct WhiteListCase
{
    const char* Golden;
    bool Full;
    bool Html;
    std::int32_t Status;
    bool Accounts;
    bool Persons;
};

class WhiteListScripts : public ReportScripts, public testing::WithParamInterface<WhiteListCase>
{
};

TEST_P(WhiteListScripts, WriteTheRowsOfTheirVariant)
{
    const WhiteListCase& c = GetParam();
    const TVatRegisterReport report = WhiteListSample(c.Status, c.Accounts, c.Persons);
    TScriptLines lines;
    if (c.Html) {
        TVatRegisterClientHtmlReportScript script;
        script.FReport = &report;
        script.FFullReport = c.Full;
        // The HTML script adds to the list where the markup script replaces it. The line put in
        // first proves that and is taken out again before the comparison.
        lines.append("<!-- kept -->");
        script.Make(lines);
        EXPECT_EQ(lines.first(), "<!-- kept -->"); // the page is appended
        lines.removeFirst();
    } else {
        TVatRegisterClientReportScript script;
        script.FReport = &report;
        script.FFullReport = c.Full;
        script.Make(lines);
    }
    EXPECT_TRUE(MatchesGolden(kData + u'/' + QString::fromLatin1(c.Golden), Comparable(lines)));
    EXPECT_EQ(XmlErrors(lines), QString());
    EXPECT_FALSE(lines.join().contains("Łąka\" Sp")); // quotes escaped
    // Only the markup can go through the printing layer; the HTML variants end with the golden
    // file and the checks above.
    if (!c.Html) {
        const QString text =
            RenderedText(lines, FDir.filePath(QString::fromLatin1(c.Golden) + u".pdf"_s));
        EXPECT_TRUE(text.contains(u"Zakład \"Łąka\" Sp. z o.o. C:\\dane & <syn>"_s))
            << text.toStdString();
        EXPECT_TRUE(text.contains(c.Full ? u"RAPORT Z WYKAZU PODATNIKÓW VAT"_s
                                         : u"RAPORT SKRÓCONY Z WYKAZU PODATNIKÓW VAT"_s));
        // The 26 digits of the sample come out as a group of two and six groups of four, 2 + 6 x 4
        // = 26. Only the full report with accounts is asked for them.
        if (c.Full && c.Accounts) {
            EXPECT_TRUE(text.contains(u"90 2490 0005 0247 2563 1659 6736"_s));
        }
    }
}

// Each format has a basic report, a full one and a full one without accounts or persons. The VAT
// statuses 0, 1, 2 and 5 are spread over these, so changing a case's status can leave a value
// untested.
INSTANTIATE_TEST_SUITE_P(
    Variants, WhiteListScripts,
    testing::Values(WhiteListCase{"WhiteListBasic.xml", false, false, 1, true, true},
                    WhiteListCase{"WhiteListFull.xml", true, false, 0, true, true},
                    WhiteListCase{"WhiteListFullEmpty.xml", true, false, 2, false, false},
                    WhiteListCase{"WhiteListBasic.html", false, true, 5, true, true},
                    WhiteListCase{"WhiteListFull.html", true, true, 1, true, true},
                    WhiteListCase{"WhiteListFullEmpty.html", true, true, 2, false, false}),
    [](const testing::TestParamInfo<WhiteListCase>& p) {
        // Test names may hold only letters, digits and underscores, so "WhiteListFull.xml" becomes
        // "WhiteListFull_xml". Keeping the extension tells it from the HTML case of the same name.
        QByteArray name(p.param.Golden);
        name.replace('.', '_');
        return name.toStdString();
    });

TEST_F(ReportScripts, NothingIsWrittenWithoutASelectedTaxpayer)
{
    TVatRegisterReport report = WhiteListSample(0, false, false);
    // Index 1 is the sample's taxpayer; the entity before it was not selected in the first place,
    // so now none is.
    report.Entities.GetItem(1)->Selected = false;
    TVatRegisterClientReportScript markup;
    markup.FReport = &report;
    // The old line shows that the markup script empties the list even when it has nothing to
    // write. The HTML script then starts from that empty list and must add nothing.
    TScriptLines lines{"old"};
    markup.Make(lines);
    EXPECT_TRUE(lines.isEmpty());
    TVatRegisterClientHtmlReportScript html;
    html.FReport = &report;
    html.Make(lines);
    EXPECT_TRUE(lines.isEmpty());
}

} // namespace
