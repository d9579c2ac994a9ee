/*
 * Runs nm on a shared module, collects the defined dynamic symbols into a set and takes its
 * difference from the expected names both ways. A failure of nm itself is reported with its error
 * output instead of as missing names.
 */
#include "ModuleExports.h"

#include <QProcess>
#include <QSet>
#include <QStringList>

using namespace Qt::StringLiterals;

testing::AssertionResult ExportsExactly(const QString& path, std::span<const char* const> names)
{
    QProcess nm;
    nm.start(u"nm"_s, {u"-D"_s, u"--defined-only"_s, path});
    if (!nm.waitForFinished(30000) || nm.exitStatus() != QProcess::NormalExit || nm.exitCode() != 0)
        return testing::AssertionFailure() << "nm cannot read " << path.toStdString() << ": "
                                           << nm.readAllStandardError().toStdString();
    QSet<QString> exported;
    // The name is the last field of a line, after address and type. The empty piece behind the
    // final newline is dropped.
    for (const QByteArray& line : nm.readAllStandardOutput().split('\n'))
        if (const QByteArray name = line.trimmed().split(' ').last(); !name.isEmpty())
            exported.insert(QString::fromLatin1(name));
    QSet<QString> expected;
    for (const char* name : names)
        expected.insert(QString::fromLatin1(name));
    QStringList missing = (expected - exported).values();
    QStringList extra = (exported - expected).values();
    if (missing.isEmpty() && extra.isEmpty())
        return testing::AssertionSuccess();
    // A QSet has no fixed order, so sorting keeps the message the same from run to run.
    missing.sort();
    extra.sort();
    return testing::AssertionFailure()
           << path.toStdString() << "\n  missing: " << missing.join(u", "_s).toStdString()
           << "\n  also exported: " << extra.join(u", "_s).toStdString();
}
