// XAdES signatures checked by the xmlsec1 tool, for RSA and EC signers.
#include "TempDir.h"
#include "XadesSigner.h"

#include <QDateTime>
#include <QProcess>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Returns the exit code, or -1 if the program did not start or did not exit normally. Standard
// error is merged into the output, so a failed check can show the tool's own explanation.
int RunTool(const QString& program, const QStringList& args, QByteArray* output = nullptr)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, args);
    if (!p.waitForStarted()) {
        ADD_FAILURE() << program.toStdString() << " cannot be started";
        return -1;
    }
    p.waitForFinished(60000);
    if (output)
        *output = p.readAll();
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

// An XML parser turns each CR LF into LF, so the signed text differs from these bytes in its line
// ends. The white space between elements stays part of what is signed.
const QByteArray kDocument =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n"
    "<AuthTokenRequest xmlns=\"http://ksef.mf.gov.pl/auth/token/2.0\">\r\n"
    "<Challenge>20250514-CR-226FB7B000-3ACF9BE4C0-10</Challenge>\r\n"
    "<ContextIdentifier>\r\n<Nip>5265877635</Nip>\r\n</ContextIdentifier>\r\n"
    "</AuthTokenRequest>";

// The parameter is the algorithm name as openssl genpkey takes it.
class XadesSigner : public testing::TestWithParam<const char16_t*>
{
};

TEST_P(XadesSigner, SignatureVerifiesWithTheXmlsecTool)
{
    TempDir dir;
    const QString algorithm = QString::fromUtf16(GetParam());
    const QString key = dir.File(u"key.pem"_s);
    const QStringList keyArgs = algorithm == u"RSA"_s
                                    ? QStringList{u"-pkeyopt"_s, u"rsa_keygen_bits:2048"_s}
                                    : QStringList{u"-pkeyopt"_s, u"ec_paramgen_curve:P-256"_s};
    ASSERT_EQ(RunTool(u"openssl"_s, QStringList{u"genpkey"_s, u"-algorithm"_s, algorithm} +
                                        keyArgs + QStringList{u"-out"_s, key}),
              0);
    // The name holds quotes, an ampersand and angle brackets, so that the issuer text in the
    // signature needs XML escaping.
    ASSERT_EQ(RunTool(u"openssl"_s, {u"req"_s, u"-x509"_s, u"-new"_s, u"-key"_s, key, u"-subj"_s,
                                     u"/CN=Jan Kowalski/O=Firma \"A&B\" <sp>"_s, u"-days"_s, u"2"_s,
                                     u"-out"_s, dir.File(u"cert.pem"_s)}),
              0);
    const X509Certificate cert = X509Certificate::FromFile(dir.File(u"cert.pem"_s));
    const PrivateKey privateKey = PrivateKey::FromFile(key, "");
    XadesSignature input;
    input.Document = kDocument;
    // The input keeps only pointers, so the certificate and key must outlive the SignXades call.
    input.Certificate = &cert;
    input.Key = &privateKey;
    // A fixed UTC time lets the test expect the exact text below, with milliseconds and a Z.
    input.SigningTime = QDateTime(QDate(2026, 1, 5), QTime(10, 0), Qt::UTC);
    const QByteArray signedXml = SignXades(input);
    const QString file = dir.Write(u"signed.xml"_s, signedXml);

    EXPECT_TRUE(
        signedXml.contains("<xades:SigningTime>2026-01-05T10:00:00.000Z</xades:SigningTime>"));
    EXPECT_TRUE(signedXml.contains("Type=\"http://uri.etsi.org/01903#SignedProperties\""));
    EXPECT_TRUE(signedXml.contains(
        "<ds:Transform Algorithm=\"http://www.w3.org/2000/09/xmldsig#enveloped-signature\"/>"));
    // The issuer's RFC 2253 text holds & < > ": written escaped, so the document stays whole.
    EXPECT_TRUE(signedXml.contains("A&amp;B") && signedXml.contains("&lt;sp"))
        << signedXml.toStdString();
    QByteArray output;
    // The document has no DTD to say which attributes are IDs. --id-attr names Id on
    // SignedProperties as one, without which the tool could not resolve the reference to that
    // element. The certificate is self-signed, so it is also given as the trusted root.
    EXPECT_EQ(
        RunTool(u"xmlsec1"_s,
                {u"--verify"_s, u"--trusted-pem"_s, dir.File(u"cert.pem"_s), u"--id-attr:Id"_s,
                 u"http://uri.etsi.org/01903/v1.3.2#:SignedProperties"_s, file},
                &output),
        0)
        << output.toStdString() << signedXml.toStdString();

    // A changed challenge no longer verifies.
    QByteArray tampered = signedXml;
    // One digit changes and the XML stays well-formed, so the tool can still parse the file and
    // the digest over the document no longer fits.
    tampered.replace("226FB7B000", "226FB7B001");
    const QString tamperedFile = dir.Write(u"tampered.xml"_s, tampered);
    EXPECT_NE(
        RunTool(u"xmlsec1"_s,
                {u"--verify"_s, u"--trusted-pem"_s, dir.File(u"cert.pem"_s), u"--id-attr:Id"_s,
                 u"http://uri.etsi.org/01903/v1.3.2#:SignedProperties"_s, tamperedFile}),
        0);
}

INSTANTIATE_TEST_SUITE_P(Keys, XadesSigner, testing::Values(u"RSA", u"EC"));

TEST(XadesSignerInput, RefusesWhatItCannotSign)
{
    // Certificate and Key stay null, and SignXades must answer that with its usual exception.
    XadesSignature input;
    input.Document = kDocument;
    EXPECT_THROW(SignXades(input), ECryptoError);
}

} // namespace
