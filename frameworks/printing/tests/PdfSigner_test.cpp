// Signing with certificates made here by openssl; pdfsig checks the signatures.
#include "DocumentOutput.h"
#include "GuiLingo.h"
#include "PdfSigner.h"
#include "PrintingTestEnvironment.h"
#include "ScriptedUi.h"
#include "TempDir.h"

#include <QDir>
#include <QFile>
#include <QProcess>

#include <functional>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

bool Openssl(const QStringList& args)
{
    QProcess p;
    p.start(u"openssl"_s, args);
    return p.waitForFinished(60000) && p.exitCode() == 0;
}

// A PDF of the numbered objects (1 the catalog) with its cross-reference table.
QByteArray PdfOfObjects(const QByteArrayList& objects)
{
    QByteArray pdf = "%PDF-1.4\n";
    QByteArray table =
        "xref\n0 " + QByteArray::number(objects.size() + 1) + "\n0000000000 65535 f \n";
    for (qsizetype i = 0; i < objects.size(); ++i) {
        table += QByteArray::number(pdf.size()).rightJustified(10, '0') + " 00000 n \n";
        pdf += QByteArray::number(i + 1) + " 0 obj\n" + objects[i] + "\nendobj\n";
    }
    const QByteArray start = QByteArray::number(pdf.size());
    return pdf + table + "trailer\n<< /Size " + QByteArray::number(objects.size() + 1) +
           " /Root 1 0 R >>\nstartxref\n" + start + "\n%%EOF\n";
}

class PdfSigning : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        SetUpPrintingEnvironment();
        Certs = std::make_unique<TempDir>();
        const QString key = Certs->File(u"key.pem"_s);
        const QString cert = Certs->File(u"cert.pem"_s);
        ASSERT_TRUE(Openssl({u"req"_s, u"-x509"_s, u"-newkey"_s, u"rsa:2048"_s, u"-nodes"_s,
                             u"-keyout"_s, key, u"-out"_s, cert, u"-days"_s, u"2"_s, u"-subj"_s,
                             u"/CN=Jan Kowalski/O=Test"_s}));
        ASSERT_TRUE(Openssl({u"pkcs12"_s, u"-export"_s, u"-inkey"_s, key, u"-in"_s, cert, u"-out"_s,
                             Certs->File(u"good.p12"_s), u"-passout"_s, u"pass:tajne"_s}));
        ASSERT_TRUE(Openssl({u"pkcs12"_s, u"-export"_s, u"-nokeys"_s, u"-in"_s, cert, u"-out"_s,
                             Certs->File(u"nokey.p12"_s), u"-passout"_s, u"pass:tajne"_s}));
        Certs->Write(u"garbage.p12"_s, "this is no certificate at all");

        ScriptedUi ui;
        DocumentOutput output(ui, nullptr);
        TPDFParams params;
        InitPDFParams(params);
        ASSERT_TRUE(output.SaveDocumentToPDF(
            {"<document><head><title>Faktura</title></head><body><p>Faktura VAT 1/2024</p>"
             "</body></document>"_ba},
            Certs->File(u"plain.pdf"_s), params, false));
    }
    static void TearDownTestSuite() { Certs.reset(); }

    TPDFSignatureParams Params(const QString& input, const QString& output)
    {
        TPDFSignatureParams p;
        p.InputFileName = input;
        p.OutputFileName = output;
        p.SignatureFieldName = u"Podpis1"_s;
        p.PFXFileName = Certs->File(u"good.p12"_s);
        p.PFXPassword = "tajne";
        p.Reason = u"Zatwierdzenie dokumentu"_s;
        p.Location = u"Łódź"_s;
        p.ContactInfo = u"jan@example.pl"_s;
        return p;
    }

    QString CopyOfPlain(const QString& name)
    {
        const QString path = Dir.File(name);
        QFile::copy(Certs->File(u"plain.pdf"_s), path);
        return path;
    }

    static QString Pdfsig(const QString& file)
    {
        QProcess p;
        p.start(u"pdfsig"_s, {file});
        if (!p.waitForStarted())
            ADD_FAILURE() << "pdfsig cannot be started";
        p.waitForFinished(60000);
        return QString::fromUtf8(p.readAllStandardOutput());
    }

    static inline std::unique_ptr<TempDir> Certs;
    TempDir Dir;
};

} // namespace

TEST_F(PdfSigning, SignsIncrementallyAndPdfsigAcceptsIt)
{
    const QString input = CopyOfPlain(u"in.pdf"_s);
    const QString output = Dir.File(u"out.pdf"_s);
    SignPDF(Params(input, output));
    const QByteArray unsignedBytes = Dir.Read(u"in.pdf"_s);
    const QByteArray signedBytes = Dir.Read(u"out.pdf"_s);
    EXPECT_TRUE(signedBytes.startsWith(unsignedBytes));
    EXPECT_GT(signedBytes.size(), unsignedBytes.size());
    const QString report = Pdfsig(output);
    EXPECT_TRUE(report.contains(u"Signature Validation: Signature is Valid."_s))
        << report.toStdString();
    EXPECT_TRUE(report.contains(u"Signer Certificate Common Name: Jan Kowalski"_s));
    EXPECT_TRUE(report.contains(u"Signature Field Name: Podpis1"_s));
    EXPECT_TRUE(report.contains(u"Signature Type: adbe.pkcs7.detached"_s));
    EXPECT_TRUE(report.contains(u"Total document signed"_s));
}

// Onto itself: the signed file replaces the input in one rename; a failure leaves it as it was.
TEST_F(PdfSigning, InPlace)
{
    const QString file = CopyOfPlain(u"self.pdf"_s);
    const QByteArray before = Dir.Read(u"self.pdf"_s);
    TPDFSignatureParams wrong = Params(file, file);
    wrong.PFXPassword = "zle";
    try {
        SignPDF(wrong);
        ADD_FAILURE() << "signed with a wrong password";
    } catch (const EPrintingError& e) {
        EXPECT_EQ(e.Message(), u"Nieprawidłowe hasło certyfikatu."_s);
    }
    EXPECT_EQ(Dir.Read(u"self.pdf"_s), before);
    SignPDF(Params(file, file));
    EXPECT_TRUE(Dir.Read(u"self.pdf"_s).startsWith(before));
    EXPECT_TRUE(Pdfsig(file).contains(u"Signature is Valid."_s));
    EXPECT_EQ(QDir(Dir.Path()).entryList(QDir::Files | QDir::Hidden).size(), 1); // no leftovers
}

TEST_F(PdfSigning, EachFailureHasItsResult)
{
    const QString input = CopyOfPlain(u"in.pdf"_s);
    const QString output = Dir.File(u"out.pdf"_s);
    const QString notPdf = Dir.Write(u"text.pdf"_s, "%PDF-1.4 but then nothing");
    // A page tree that counts one page whose object is not in the file.
    const QString pageMissing =
        Dir.Write(u"nopage.pdf"_s, PdfOfObjects({"<< /Type /Catalog /Pages 2 0 R >>",
                                                 "<< /Type /Pages /Kids [3 0 R] /Count 1 >>"}));
    // A page whose annotations are not an array.
    const QString annotationsNoArray = Dir.Write(
        u"annots.pdf"_s,
        PdfOfObjects(
            {"<< /Type /Catalog /Pages 2 0 R >>", "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
             "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 100 100] /Annots 4 0 R >>", "5"}));
    const struct
    {
        const char* name;
        std::function<void(TPDFSignatureParams&)> change;
        TPdfSignResult result;
    } cases[] = {
        {"missing input", [&](auto& p) { p.InputFileName = Dir.File(u"none.pdf"_s); },
         psrInputNotFound},
        {"not a PDF", [&](auto& p) { p.InputFileName = notPdf; }, psrInputUnreadable},
        {"page missing", [&](auto& p) { p.InputFileName = pageMissing; }, psrCannotSign},
        {"annotations no array", [&](auto& p) { p.InputFileName = annotationsNoArray; },
         psrCannotSign},
        {"missing certificate", [&](auto& p) { p.PFXFileName = Dir.File(u"none.p12"_s); },
         psrCertificateNotFound},
        {"garbage certificate", [&](auto& p) { p.PFXFileName = Certs->File(u"garbage.p12"_s); },
         psrCertificateFormatUnknown},
        {"wrong password", [&](auto& p) { p.PFXPassword = "zle"; }, psrWrongCertificatePassword},
        {"no key", [&](auto& p) { p.PFXFileName = Certs->File(u"nokey.p12"_s); }, psrNoPrivateKey},
        {"output folder missing", [&](auto& p) { p.OutputFileName = Dir.File(u"no/out.pdf"_s); },
         psrCannotWriteOutput},
        {"empty field name", [&](auto& p) { p.SignatureFieldName = u" "_s; }, psrEmptyFieldName},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TPDFSignatureParams p = Params(input, output);
        c.change(p);
        EXPECT_EQ(SignPdfFile(p, p.OutputFileName), c.result);
        EXPECT_FALSE(QFile::exists(output));
    }
}

TEST_F(PdfSigning, EveryResultHasItsText)
{
    for (int result = 0; result <= 13; ++result) {
        SCOPED_TRACE(result);
        const QString text = GTL_LngStrW("PRINTING", SignPdfErrorKey(result));
        EXPECT_FALSE(text.isEmpty());
        if (result < 2 || result > 12) {
            EXPECT_EQ(text, u"Nieokreślony błąd podczas podpisywania dokumentu PDF."_s);
        }
    }
    EXPECT_EQ(GTL_LngStrW("PRINTING", SignPdfErrorKey(12)), u"Pole podpisu jest puste."_s);
    EXPECT_FALSE(GTL_LngStrW("PRINTING", "SignPDFError_CantReplace").isEmpty());
}
