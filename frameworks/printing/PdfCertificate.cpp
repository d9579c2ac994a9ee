#include "PdfCertificate.h"

QString& PDFCertificateFile()
{
    static QString file;
    return file;
}

SecretBytes& PDFCertificatePassword()
{
    static SecretBytes password; // wiped by its destructor at exit
    return password;
}
