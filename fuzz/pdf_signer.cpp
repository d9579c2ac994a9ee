// The PDF signer's inputs: a PKCS#12 certificate file and the PDF to sign. The input holds the
// certificate's length (4 bytes, little-endian), the certificate and then the PDF; the password
// is the one the seeds' certificate was made with. Any pair signs or ends in one of the results,
// and the output is whole or not there at all.
#include "PdfSigner.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtEndian>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

void Put(const QString& path, QByteArrayView bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        std::abort();
    file.write(bytes.data(), bytes.size());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static QTemporaryDir dir;
    if (size < 4)
        return 0;
    const std::size_t certificateSize =
        std::min<std::size_t>(qFromLittleEndian<std::uint32_t>(data), size - 4);
    const QByteArrayView certificate(data + 4, qsizetype(certificateSize));
    const QByteArrayView pdf(data + 4 + certificateSize, qsizetype(size - 4 - certificateSize));

    TPDFSignatureParams params;
    params.InputFileName = dir.filePath(QStringLiteral("in.pdf"));
    params.PFXFileName = dir.filePath(QStringLiteral("cert.p12"));
    params.PFXPassword = "tajne";
    params.SignatureFieldName = QStringLiteral("Podpis1");
    params.Reason = QStringLiteral("Zatwierdzenie dokumentu");
    params.Location = QStringLiteral("Łódź");
    const QString output = dir.filePath(QStringLiteral("out.pdf"));
    Put(params.InputFileName, pdf);
    Put(params.PFXFileName, certificate);
    QFile::remove(output);
    const TPdfSignResult result = SignPdfFile(params, output);
    if (result < psrSigned || result > psrEmptyFieldName)
        std::abort();
    if (result == psrSigned) {
        QFile signedFile(output);
        if (!signedFile.open(QIODevice::ReadOnly) || !signedFile.readAll().startsWith(pdf))
            std::abort(); // an incremental update keeps the input as its prefix
    } else if (QFileInfo::exists(output)) {
        std::abort();
    }
    return 0;
}
