#include "CsvFile.h"

#include "Exception.h"
#include "ExportValueText.h"
#include "FileErrors.h"

#include <QFile>

#include <cerrno>

using namespace Qt::StringLiterals;

void SaveCsvLines(const QString& path, const QByteArrayList& lines)
{
    WriteExportLines(path, lines);
}

QByteArrayList LoadCsvLines(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw EFOpenError(FileFailureText(FileAction::Open, path, file, errno));
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw EFOpenError(FileFailureText(FileAction::Read, path, file, errno));
    if (bytes.size() > 3 && bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    QByteArrayList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const char c = bytes.at(i);
        if (c != '\r' && c != '\n')
            continue;
        lines.append(bytes.mid(start, i - start));
        if (c == '\r' && i + 1 < bytes.size() && bytes.at(i + 1) == '\n')
            ++i;
        start = i + 1;
    }
    lines.append(bytes.mid(start));
    return lines;
}
