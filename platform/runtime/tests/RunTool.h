/*
 * Starts a process, feeds it its input, waits for it to end and returns its exit code with both
 * output streams.
 */
#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>

// Runs an outside tool as an independent check (iconv, unzip, python3) and collects its output.
struct ToolResult
{
    // Stays -1 when the tool does not start, and a crash gives -1 too.
    int ExitCode = -1;
    QByteArray Out;
    QByteArray Err;
};

inline ToolResult RunTool(const QString& program, const QStringList& args,
                          const QByteArray& input = {})
{
    QProcess process;
    process.start(program, args);
    ToolResult result;
    if (!process.waitForStarted()) {
        result.Err = process.errorString().toUtf8();
        return result;
    }
    process.write(input);
    // Tools that read to the end of input would otherwise wait forever.
    process.closeWriteChannel();
    process.waitForFinished(-1);
    result.ExitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.Out = process.readAllStandardOutput();
    result.Err = process.readAllStandardError();
    return result;
}
