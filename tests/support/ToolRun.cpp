/*
 * Runs command-line tools and turns their results into values a test can check. RunExternalTool
 * tells a tool that could not run to its end, described in Failure, from one that ended with an
 * exit code; Complaint folds both into one text, empty on success. The XML and PDF checks build on
 * it.
 */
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
    // A silent failure still gives a text, such as "exit code 3", since an empty one means
    // success.
    return messages.isEmpty() ? u"exit code %1"_s.arg(ExitCode) : messages;
}

QProcessEnvironment CLocaleEnvironment()
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // keys() returns a list of its own, so removing while looping is fine. LC_ALL goes here too
    // and is set again below.
    for (const QString& name : env.keys())
        if (name.startsWith(u"LC_"_s))
            env.remove(name);
    env.remove(u"LANGUAGE"_s);
    env.insert(u"LANG"_s, u"C.UTF-8"_s);
    env.insert(u"LC_ALL"_s, u"C.UTF-8"_s);
    return env;
}

ToolRun RunExternalTool(const QString& program, const QStringList& args, int timeoutMs)
{
    ToolRun run;
    QProcess process;
    // Start and finish each get the full timeout, so a call can take nearly twice timeoutMs.
    process.start(program, args);
    if (!process.waitForStarted(timeoutMs)) {
        run.Failure = program + u" cannot be started: "_s + process.errorString();
        return run;
    }
    // A tool that reads standard input sees its end instead of waiting for more.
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
    // The flush hands the bytes to the system before xmllint opens the file by name.
    if (!file.open() || file.write(xml) != xml.size() || !file.flush())
        return u"cannot write "_s + file.fileName();
    return RunExternalTool(u"xmllint"_s, {u"--noout"_s, file.fileName()}).Complaint();
}

int EmbeddedPdfFonts(const QString& pdf)
{
    const ToolRun fonts = RunExternalTool(u"pdffonts"_s, {pdf});
    if (!fonts.Succeeded())
        return -1;
    const QStringList rows =
        QString::fromUtf8(fonts.Out).split(u'\n', Qt::SkipEmptyParts).mid(2); // below the heading
    for (const QString& row : rows) {
        // name, type (may hold blanks), encoding, emb, sub, uni, object number, generation
        const QStringList f = row.simplified().split(u' ');
        // Counts from the end because the type may hold blanks: in "Sans CID TrueType Identity-H
        // yes yes no 12 0" the fifth from the end is emb. One font not embedded makes the whole
        // result -1, while a file without fonts gives 0.
        if (f.size() < 7 || f[f.size() - 5] != u"yes"_s)
            return -1;
    }
    return int(rows.size());
}
