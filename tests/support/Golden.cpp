/*
 * Compares test output byte for byte with a stored file. With the update variable set to 1 it
 * writes the output over the stored file and compares nothing. Otherwise a mismatch leaves the
 * actual bytes beside the stored file, and the next match removes them.
 */
#include "Golden.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// Only the last suffix moves behind the mark: out/a.b.txt gives out/a.b.FAILED.txt. A name without
// a suffix gets no trailing dot.
QString FailedPath(const QString& goldenPath)
{
    const QFileInfo info(goldenPath);
    const QString suffix = info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix();
    return info.path() + QLatin1Char('/') + info.completeBaseName() + QLatin1String(".FAILED") +
           suffix;
}

bool WriteAll(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

} // namespace

testing::AssertionResult MatchesGolden(const QString& goldenPath, const QByteArray& actual)
{
    if (qEnvironmentVariableIntValue("LG_UPDATE_GOLDEN") == 1) {
        if (!WriteAll(goldenPath, actual))
            return testing::AssertionFailure() << "cannot write " << goldenPath.toStdString();
        return testing::AssertionSuccess();
    }
    QFile f(goldenPath);
    if (!f.open(QIODevice::ReadOnly))
        return testing::AssertionFailure() << "no golden file " << goldenPath.toStdString()
                                           << " (run with LG_UPDATE_GOLDEN=1 to create it)";
    const QByteArray expected = f.readAll();
    if (expected == actual) {
        QFile::remove(FailedPath(goldenPath));
        return testing::AssertionSuccess();
    }
    WriteAll(FailedPath(goldenPath), actual);
    // Ends at the first differing index, or at the shorter length when one is a prefix of the
    // other: abc against abcd gives 3.
    qsizetype at = 0;
    while (at < expected.size() && at < actual.size() && expected[at] == actual[at])
        ++at;
    return testing::AssertionFailure()
           << goldenPath.toStdString() << " differs from byte " << at << "; actual output in "
           << FailedPath(goldenPath).toStdString();
}
