#pragma once

#include "PdfParams.h"

#include <QString>

// What signing a PDF file came to: 1 signed, 2 to 12 the reasons it was not.
enum TPdfSignResult
{
    psrSigned = 1,
    psrInputNotFound = 2,
    psrInputUnreadable = 3,
    psrWrongOpenPassword = 4,
    psrCertificateNotFound = 5,
    psrCertificateInvalid = 6,
    psrWrongCertificatePassword = 7,
    psrCertificateFormatUnknown = 8,
    psrNoPrivateKey = 9,
    psrCannotWriteOutput = 10,
    psrCannotSign = 11,
    psrEmptyFieldName = 12
};

// Signs params.InputFileName with the PKCS#12 certificate into outputFileName as an incremental
// update: the input's bytes stay a prefix of the output. The output is written whole or not at
// all (a temporary file in its folder, renamed), so signing a file onto itself never loses it.
TPdfSignResult SignPdfFile(const TPDFSignatureParams& params, const QString& outputFileName);

// Signs as params say; throws EPrintingError with the text of the reason when it cannot.
void SignPDF(const TPDFSignatureParams& params);

// The language key of a result's text ("SignPDFError_2" ... "SignPDFError_Undefined").
const char* SignPdfErrorKey(int result);
