#pragma once

#include "SecretBytes.h"

#include <QString>

// The certificate that the signing windows chose, kept for the rest of the program's run and
// shared by all of them. The password lives in memory only: nothing writes it to the settings,
// assigning a new one wipes the bytes of the old, and both are cleared when the program ends.
QString& PDFCertificateFile();
SecretBytes& PDFCertificatePassword();
