#pragma once

#include "SelectQuery.h"

#include <QByteArray>
#include <QJsonDocument>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

struct TestColumn
{
    int Id;
    int Type;
    QString Caption;
};

// A query whose current result holds the given columns and rows (value texts as stored).
std::unique_ptr<TSelectQuery> MakeQuery(const std::vector<TestColumn>& columns,
                                        const std::vector<QStringList>& rows);

struct ToolRun
{
    int ExitCode = -1;
    QByteArray Out;
    QByteArray Err;
};
// Runs a program to its end (60 s at most) with the given input.
ToolRun RunTool(const QString& program, const QStringList& args, const QByteArray& input = {});
// Runs a Python 3 snippet that prints JSON; the parsed document (null when it failed).
QJsonDocument RunPythonJson(const QString& code, const QStringList& args);
