#include "ToolRun.h"

#include <QProcess>
#include <QTemporaryFile>

using namespace Qt::StringLiterals;

QString ToolRun::Complaint() const
{
    if (!Ran())
        return Failure;
    if (ExitCode == 0)
        return {};
    const QString messages = QString::fromUtf8(Err + Out).trimmed();
    return messages.isEmpty() ? u"exit code %1"_s.arg(ExitCode) : messages;
}

ToolRun RunExternalTool(const QString& program, const QStringList& args, int timeoutMs)
{
    ToolRun run;
    QProcess process;
    process.start(program, args);
    if (!process.waitForStarted(timeoutMs)) {
        run.Failure = program + u" cannot be started: "_s + process.errorString();
        return run;
    }
    process.closeWriteChannel();
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished();
        run.Failure = program + u" did not finish in time"_s;
        return run;
    }
    run.Out = process.readAllStandardOutput();
    run.Err = process.readAllStandardError();
    if (process.exitStatus() != QProcess::NormalExit) {
        run.Failure = program + u" crashed"_s;
        return run;
    }
    run.ExitCode = process.exitCode();
    return run;
}

QString XmllintComplaints(const QByteArray& xml)
{
    QTemporaryFile file;
    if (!file.open() || file.write(xml) != xml.size() || !file.flush())
        return u"cannot write "_s + file.fileName();
    return RunExternalTool(u"xmllint"_s, {u"--noout"_s, file.fileName()}).Complaint();
}
