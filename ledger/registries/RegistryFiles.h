#pragma once

#include "TypesetterScriptBase.h"

#include <QByteArray>
#include <QString>

#include <memory>

class QTemporaryFile;

namespace Viesclient {
struct TViesReport;
}

// The files the report windows write. Temporary files hold names, tax numbers and PESEL numbers:
// each is made afresh under a new name readable by the user only, and goes with its owner.

// A new temporary file ending in suffix (".html") that holds bytes; it is removed when the
// returned object is destroyed. Throws EFCreateError or EWriteError.
std::unique_ptr<QTemporaryFile> WritePrivateTempFile(const QString& suffix,
                                                     const QByteArray& bytes);
// Lines as a text file: each ended by CR LF.
QByteArray LinesFileBytes(const TScriptLines& lines);
// The VIES service's reply as it came, ended by CR LF.
QByteArray ViesSourceBytes(const Viesclient::TViesReport& report);
// Replaces path with the reply whole or not at all. Throws EFCreateError or EWriteError.
void SaveViesSource(const QString& path, const Viesclient::TViesReport& report);
