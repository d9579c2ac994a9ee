/*
 * Runs the Python reference script and turns each line of its output into one case, reporting
 * trouble as a failure of the running test.
 */
#include "DecimalReference.h"

#include <QProcess>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

std::vector<DecimalReferenceCase> DecimalReferenceCases(const QString& operation, int count,
                                                        int seed)
{
    QProcess python;
    python.start(u"python3"_s, {QStringLiteral(LG_REFERENCE_DIR "/decimal_amounts.py"), operation,
                                QString::number(count), QString::number(seed)});
    // The wait covers at most 60 seconds, and a crash is told apart from a nonzero exit code.
    if (!python.waitForFinished(60000) || python.exitStatus() != QProcess::NormalExit ||
        python.exitCode() != 0) {
        ADD_FAILURE() << "the decimal reference did not run: "
                      << python.readAllStandardError().toStdString();
        return {};
    }
    std::vector<DecimalReferenceCase> cases;
    const QStringList lines =
        QString::fromUtf8(python.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    for (const QString& line : lines) {
        const QStringList fields = line.split(u'|');
        // A lone "=" field parts inputs from results: "1.10|2|=|2.20" gives inputs 1.10 and 2,
        // expected 2.20.
        const qsizetype split = fields.indexOf(u"="_s);
        if (split < 0) {
            ADD_FAILURE() << "unreadable reference line: " << line.toStdString();
            return {};
        }
        cases.push_back({fields.mid(0, split), fields.mid(split + 1)});
    }
    return cases;
}
