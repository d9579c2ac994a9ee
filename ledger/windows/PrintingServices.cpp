/*
 * Keeps two process-wide byte arrays, empty until assigned through the returned references.
 */
#include "PrintingServices.h"

QByteArray& PDFCertificateFile()
{
    static QByteArray file;
    return file;
}

QByteArray& PDFCertificatePassword()
{
    static QByteArray password;
    return password;
}
