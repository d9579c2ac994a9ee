/*
 * Builds in-memory query results from plain tables and runs outside tools, so tests need neither a
 * database nor process handling of their own.
 */
#include "ListsTestSupport.h"

#include <QProcess>

std::unique_ptr<TSelectQuery> MakeQuery(const std::vector<TestColumn>& columns,
                                        const std::vector<QStringList>& rows)
{
    auto query = std::make_unique<TSelectQuery>();
    TSelectResult& result = query->Result();
    for (std::size_t c = 0; c < columns.size(); ++c)
        result.InsertColumn(int(c), std::uint32_t(columns[c].Id), std::uint32_t(columns[c].Type),
                            columns[c].Caption);
    for (const QStringList& row : rows) {
        TSelectRecord* record = result.AddRecord();
        // Values go in by position and must follow the order of the columns.
        for (const QString& value : row)
            record->AddField(value);
    }
    return query;
}

ToolRun RunTool(const QString& program, const QStringList& args, const QByteArray& input)
{
    QProcess process;
    process.start(program, args);
    ToolRun run;
    // A program that does not start leaves run as constructed, without output.
    if (!process.waitForStarted(10000))
        return run;
    process.write(input);
    // Ends the tool's input; one that reads to the end would otherwise wait on.
    process.closeWriteChannel();
    process.waitForFinished(60000);
    // A crash counts as -1.
    run.ExitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.Out = process.readAllStandardOutput();
    run.Err = process.readAllStandardError();
    return run;
}

QJsonDocument RunPythonJson(const QString& code, const QStringList& args)
{
    const ToolRun run =
        RunTool(QStringLiteral("python3"), QStringList{QStringLiteral("-c"), code} + args);
    // A failed script gives a null document.
    if (run.ExitCode != 0)
        return {};
    return QJsonDocument::fromJson(run.Out);
}
