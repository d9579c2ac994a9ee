/*
 * Gives the printout tests their environment, sample books and the means to read back what was
 * printed. SetUpPrintouts comes first, since the other helpers lean on the locale and printer it
 * sets. Markup then goes through RenderToPdfText into a PDF and back as text, or is taken apart by
 * LinesStartingWith and CellTexts, whose cells ParsePrintedAmount turns into amounts. The sample
 * company's name holds an ampersand, angle brackets and Polish letters, so printing it also tries
 * out escaping and encoding.
 */
#include "PrintoutTestSupport.h"

#include "AppPrinter.h"
#include "AppSettings.h"
#include "DocumentOutput.h"
#include "GuiLingo.h"
#include "LedgerTestSupport.h"
#include "PdfParams.h"
#include "PrintingTestEnvironment.h"
#include "ScriptedUi.h"
#include "ToolRun.h"

#include "Company.h"
#include "NumberUtils.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Lgdataspace;
using namespace Qt::StringLiterals;

namespace {

// The directory is made at the first call and removed when the process ends, so a path handed out
// stays usable for all tests of the run.
QString ScratchFile(const QString& name)
{
    static QTemporaryDir dir;
    return dir.filePath(name);
}

} // namespace

void SetUpPrintouts()
{
    UseLedgerFactory();
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    SetUpPrintingEnvironment();
    InstallLingoLanguageTexts();
    ResetApplicationPrinter(ScratchFile(u"printed.pdf"_s));
    RecreateSettings();
    // Taken after RecreateSettings(), so that the company's data goes into the new settings.
    TMySettings& s = Settings();
    s.CompanyFullName = u"Usługi Żółw & Syn <Łódź>"_s;
    s.CompanyVatid = u"7251234567"_s;
}

QString XmllintErrors(const TScriptLines& markup)
{
    return XmllintComplaints(markup.join('\n'));
}

QString RenderToPdfText(const TScriptLines& markup, const QString& pdfFile)
{
    ScriptedUi ui;
    DocumentOutput output(ui, nullptr);
    TPDFParams params;
    InitPDFParamsFromPrinter(params);
    // As the windows save them: every page a picture, its text under it.
    params.AsGraphics = true;
    // A failed save is recorded as a test failure without stopping the test; the caller gets an
    // empty text, in which its own searches then fail as well.
    if (!output.SaveDocumentToPDF(markup, pdfFile, params, false)) {
        ADD_FAILURE() << "the markup was not saved to " << pdfFile.toStdString();
        return {};
    }
    return PdfLayoutText(pdfFile);
}

QStringList ValuesNotWhole(const QString& pdfText, const QStringList& values)
{
    QString text = pdfText;
    // Amounts are printed with no-break spaces between the thousands, while the tests write plain
    // ones; without this 1 234 567,89 would count as missing.
    text.replace(QChar(0x00A0), u' ');
    QStringList missing;
    for (const QString& value : values)
        if (!text.contains(value))
            missing += value;
    return missing;
}

void SavePdfPicture(const QString& pdfFile)
{
    // Drops the four characters of ".pdf", so the file name has to end that way. With -singlefile
    // pdftoppm adds ".png" to the base and no page number.
    QString base = pdfFile;
    base.chop(4);
    PopplerToolOutput(u"pdftoppm"_s, {u"-png"_s, u"-r"_s, u"100"_s, u"-f"_s, u"1"_s, u"-l"_s,
                                      u"1"_s, u"-singlefile"_s, pdfFile, base});
}

QByteArray GoldenText(const TScriptLines& markup)
{
    return markup.join('\n') + '\n';
}

std::unique_ptr<TBook> MakeBook(int year)
{
    auto book = std::make_unique<TBook>();
    book->Year.SetValue(year);
    book->Company->FullName.SetAsString(u"Usługi Żółw & Syn <Łódź>"_s);
    book->Company->Vatid.SetAsString(u"7251234567"_s);
    for (int i = 0; i < book->Months->GetCount(); ++i)
        book->Months->GetItem(i)->Status.SetValue(TBookMonth::Open);
    return book;
}

TBookItem& AddBookEntry(TBookMonth& month, int account, double amount, const QString& description)
{
    TBookItem* item = month.Items->CreateItem();
    item->Account.SetValue(std::uint32_t(account));
    item->Amount.SetValue(FloatToCurr(amount));
    item->EventDescription.SetAsString(description);
    const int year = month.GetBook()->Year.GetValue();
    // The entry falls on the 15th of its month, stored as days since 30 December 1899.
    item->EventDate.SetValue(
        double(QDate(1899, 12, 30).daysTo(QDate(year, month.Month.GetValue(), 15))));
    month.GetBook()->Months->RenumberAll();
    return *item;
}

std::unique_ptr<TEwBook> MakeEwBook(int year)
{
    auto book = std::make_unique<TEwBook>();
    book->Year.SetValue(year);
    book->Company->FullName.SetAsString(u"Usługi Żółw & Syn <Łódź>"_s);
    book->Company->Vatid.SetAsString(u"7251234567"_s);
    for (int i = 0; i < book->Months->GetCount(); ++i)
        book->Months->GetItem(i)->Status.SetValue(TEwBookMonth::Open);
    return book;
}

QStringList CellTexts(const QByteArray& line)
{
    // Matches a text element with or without attributes. An empty element still yields an empty
    // cell, which keeps the cell indexes in step with the columns.
    static const QRegularExpression text(uR"(<text(?: [^>]*)?>([^<]*)</text>)"_s);
    QStringList cells;
    for (const auto& m : text.globalMatch(QString::fromUtf8(line)))
        cells << m.captured(1);
    return cells;
}

// Strips the thousands separators in each form they may take, including entities that CellTexts
// leaves unresolved: 1 234,50 becomes 1234,50 before it is converted.
Currency ParsePrintedAmount(const QString& text)
{
    QString t = text;
    t.remove(u"&#160;"_s)
        .remove(u"&nbsp;"_s)
        .remove(QChar(0xA0))
        .remove(QChar(0x202F))
        .remove(u' ');
    return TextToCurrency(t);
}

std::vector<QByteArray> LinesStartingWith(const TScriptLines& lines, const QByteArray& prefix)
{
    std::vector<QByteArray> found;
    for (const QByteArray& line : lines)
        if (line.startsWith(prefix))
            found.push_back(line);
    return found;
}
