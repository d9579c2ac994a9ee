#include "Vat7PrintoutTestSupport.h"

#include "AppPrinter.h"
#include "DocumentOutput.h"
#include "GuiLingo.h"
#include "LedgerTestSupport.h"
#include "PdfParams.h"
#include "PrintingTestEnvironment.h"
#include "ScriptedUi.h"
#include "ToolRun.h"

#include <QDate>
#include <QFile>
#include <QLocale>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

using namespace Lgdataspace;
using namespace Qt::StringLiterals;

namespace {

double Day(int y, int m, int d)
{
    return double(QDate(1899, 12, 30).daysTo(QDate(y, m, d)));
}

} // namespace

QString ScratchFile(const QString& name)
{
    static QTemporaryDir dir;
    if (!qEnvironmentVariableIsEmpty("LG_KEEP"))
        return qEnvironmentVariable("LG_KEEP") + u'/' + name;
    return dir.filePath(name);
}

void SetUpVat7Printouts()
{
    UseLedgerFactory();
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    SetUpPrintingEnvironment();
    InstallLingoLanguageTexts();
    ResetApplicationPrinter(ScratchFile(u"printed.pdf"_s));
}

std::unique_ptr<Vat7Declaration> MakeVat7(const Vat7Form& form, bool quarterly)
{
    auto d = MakeVat7Declaration(form);
    Vat7Data& data = *d->Data();
    data.Quarterly.SetValue(quarterly);
    data.Month.SetValue(quarterly ? 0 : 3);
    data.Quarter.SetValue(quarterly ? 1 : 0);
    data.Year.SetValue(2019);
    data.TaxOffice.SetAsString(u"Drugi Urząd Skarbowy Łódź-Bałuty"_s);
    TCompany& c = *d->GetDeclarationData();
    c.Partnership.SetValue(true);
    c.FullName.SetAsString(u"Usługi Żółw & Syn <Łódź> \"#40#\""_s);
    c.Regon.SetAsString(u"472836141"_s);
    c.Vatid.SetAsString(u"725-123-45-67"_s);
    return d;
}

void FillEveryField(Vat7Declaration& declaration)
{
    Vat7Data& data = *declaration.Data();
    std::int64_t zloty = 1000;
    for (const Vat7Field& field : declaration.Form().Fields) {
        TObjectProperty& p = *data.Field(field.Position);
        switch (field.Kind) {
        case Vat7FieldKind::Amount:
            static_cast<TCurrencyProperty&>(p).SetValue(
                Currency::FromRaw((zloty += 1111) * Currency::kScale));
            break;
        case Vat7FieldKind::Flag:
        case Vat7FieldKind::VatZdFlag:
            static_cast<TBooleanProperty&>(p).SetValue(true);
            break;
        case Vat7FieldKind::Count:
            static_cast<TUnsignedIntegerProperty&>(p).SetValue(5);
            break;
        case Vat7FieldKind::FirstName:
            p.SetAsString(u"Józef"_s);
            break;
        case Vat7FieldKind::LastName:
            p.SetAsString(u"Gęślak-Źdźbło"_s);
            break;
        case Vat7FieldKind::Email:
            p.SetAsString(u"biuro@zolw.example.pl"_s);
            break;
        case Vat7FieldKind::Phone:
            p.SetAsString(u"+48 42 123 45 67"_s);
            break;
        case Vat7FieldKind::FillDate:
            static_cast<TDateProperty&>(p).SetValue(Day(2019, 3, 5));
            break;
        case Vat7FieldKind::Unused:
            break;
        }
    }
}

QMap<QString, QString> ValueMap(const std::vector<TDeclarationValue>& values)
{
    QMap<QString, QString> map;
    for (const TDeclarationValue& v : values) {
        EXPECT_FALSE(map.contains(v.Key)) << v.Key.toStdString();
        map.insert(v.Key, v.Value);
    }
    return map;
}

QStringList TemplateKeys(const TScriptLines& lines)
{
    static const QRegularExpression placeholder(u"#[0-9.]+#"_s);
    QStringList keys;
    for (const QByteArray& line : lines)
        for (const auto& m : placeholder.globalMatch(QString::fromUtf8(line)))
            keys << m.captured();
    return keys;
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
    if (!output.SaveDocumentToPDF(markup, pdfFile, params, false)) {
        ADD_FAILURE() << "the markup was not saved to " << pdfFile.toStdString();
        return {};
    }
    return PdfLayoutText(pdfFile).replace(QChar(0xA0), u' ');
}

std::vector<PdfWord> PdfWords(const QString& pdfFile)
{
    constexpr double kMmPerPoint = 25.4 / 72;
    QXmlStreamReader xml(PdfToText(pdfFile, {u"-bbox"_s}));
    std::vector<PdfWord> words;
    int page = -1;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"page") {
            ++page;
        } else if (xml.name() == u"word") {
            const auto at = [&](const char* name) {
                return xml.attributes().value(QLatin1StringView(name)).toDouble() * kMmPerPoint;
            };
            PdfWord word{{page, at("xMin"), at("yMin"), at("xMax"), at("yMax")}, {}};
            word.Text = xml.readElementText();
            words.push_back(std::move(word));
        }
    }
    if (xml.hasError())
        ADD_FAILURE() << "pdftotext -bbox of " << pdfFile.toStdString()
                      << " is no XML: " << xml.errorString().toStdString();
    return words;
}

QMap<QString, PageRect> FieldBoxes(const TScriptLines& form, double pageWidthMm)
{
    static const QRegularExpression formBox(uR"(<div width="174mm" height="([0-9.]+)mm")"_s);
    static const QRegularExpression fieldBox(
        uR"re(<div class="(?:editablefld|fixedfld)" left="([0-9.]+)mm" top="([0-9.]+)mm" )re"
        uR"re(width="([0-9.]+)mm"(?: height="([0-9.]+)mm")?>)re"_s);
    static const QRegularExpression placeholder(u"#[0-9.]+#"_s);
    QMap<QString, PageRect> boxes;
    int page = 0;
    double left = 0;
    double top = 0;
    PageRect box;
    for (const QByteArray& bytes : form) {
        const QString line = QString::fromUtf8(bytes);
        if (const auto m = formBox.match(line); m.hasMatch()) {
            left = (pageWidthMm - 174) / 2;
            top = (297 - m.captured(1).toDouble()) / 2;
        }
        if (const auto m = fieldBox.match(line); m.hasMatch()) {
            const double height = m.captured(4).isEmpty() ? 7.75 : m.captured(4).toDouble();
            box = {page, left + m.captured(1).toDouble(), top + m.captured(2).toDouble(),
                   left + m.captured(1).toDouble() + m.captured(3).toDouble(),
                   top + m.captured(2).toDouble() + height};
        }
        if (const auto m = placeholder.match(line); m.hasMatch())
            boxes.insert(m.captured(), box);
        if (line.contains(u"<pagebreak"_s))
            ++page;
    }
    return boxes;
}

bool PrintedInside(const std::vector<PdfWord>& words, const QString& text, const PageRect& box)
{
    constexpr double kSlack = 0.3;
    const QStringList parts =
        text.split(QRegularExpression(u"[\\s\\x{A0}]+"_s), Qt::SkipEmptyParts);
    const auto inside = [&](const PageRect& r) {
        return r.Page == box.Page && r.Left >= box.Left - kSlack && r.Right <= box.Right + kSlack &&
               r.Top >= box.Top - kSlack && r.Bottom <= box.Bottom + kSlack;
    };
    for (std::size_t i = 0; i + parts.size() <= words.size(); ++i) {
        bool match = true;
        for (qsizetype k = 0; match && k < parts.size(); ++k) {
            const PdfWord& w = words[i + std::size_t(k)];
            match = w.Text == parts[k] && inside(w.Place) &&
                    std::abs(w.Place.Top - words[i].Place.Top) < 0.5;
        }
        if (match && !parts.isEmpty())
            return true;
    }
    return false;
}
