#pragma once

// The program lg itself, run as a process without a screen in a data home of its own.
#include "SingleInstance.h"

#include <QDir>
#include <QFile>
#include <QList>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <memory>
#include <utility>

inline const QString kBinaryDir = QStringLiteral(LG_BINARY_DIR);

class LgProgram : public testing::Test
{
protected:
    // XDG_DATA_HOME of the copies started (the home's "data" unless a test sets it).
    QString DataHome() const
    {
        return FDataHome.isEmpty() ? FHome.filePath(QStringLiteral("data")) : FDataHome;
    }
    QString DataFolder() const { return DataHome() + QStringLiteral("/Varsona Ledgerline"); }
    QString Data(const QString& name) const { return DataFolder() + u'/' + name; }
    // The command socket of the copy holding folder (empty while the folder is not there): in
    // the runtime folder given, or in the private one the copy recorded in the folder where it
    // was given none it could use.
    QString ServerIn(const QString& folder) const
    {
        QFile record(folder + QStringLiteral("/lg.channel"));
        const QString runtime = record.open(QIODevice::ReadOnly)
                                    ? QFile::decodeName(record.readLine().trimmed())
                                    : FHome.path();
        return FolderChannel(runtime, QStringLiteral("TLG1260VR26"), folder);
    }
    QString Server() const { return ServerIn(DataFolder()); }
    // The command socket the lock record of the copy holding the data folder names, whatever
    // runtime folder that copy has; empty while there is none.
    QString RecordedServer() const
    {
        QFile record(Data(QStringLiteral("lg.instance")));
        if (!record.open(QIODevice::ReadOnly))
            return {};
        record.readLine();
        const QByteArray line = record.readLine().trimmed();
        const qsizetype space = line.indexOf(' ');
        return line.startsWith("pidns:") && space > 0 ? QFile::decodeName(line.mid(space + 1))
                                                      : QString();
    }

    std::unique_ptr<QProcess> Start(const QString& program = kBinaryDir + QStringLiteral("/lg"),
                                    const QStringList& arguments = {},
                                    const QList<std::pair<QString, QString>>& extraEnv = {})
    {
        auto process = std::make_unique<QProcess>();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), FHome.path());
        env.insert(QStringLiteral("XDG_DATA_HOME"), DataHome());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), FHome.filePath(QStringLiteral("config")));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), FHome.path());
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        for (const auto& [name, value] : FEnvironment)
            env.insert(name, value);
        for (const auto& [name, value] : extraEnv)
            env.insert(name, value);
        process->setProcessEnvironment(env);
        process->setProgram(program);
        process->setArguments(arguments);
        process->start();
        EXPECT_TRUE(process->waitForStarted(10000));
        return process;
    }

    // The socket the lock record of the copy holding the data folder names, once that copy
    // answers there, whatever its runtime folder; empty when none answers within some 10 s.
    QString AnsweringServer(QProcess& process)
    {
        for (int i = 0; i < 400 && process.state() == QProcess::Running; ++i) {
            if (const QString server = RecordedServer(); TSingleInstance::Send(server, "ping", 200))
                return server;
            QThread::msleep(25);
        }
        ADD_FAILURE() << "lg does not answer:\n" << process.readAllStandardError().toStdString();
        return {};
    }

    // The copy answers its command socket (start-up done up to the database).
    bool WaitRunning(QProcess& process)
    {
        for (int i = 0; i < 400; ++i) {
            if (process.state() != QProcess::Running) {
                // What the copy said on its way out tells why it did not come up.
                ADD_FAILURE() << "lg ended with exit code " << process.exitCode() << ":\n"
                              << process.readAllStandardError().toStdString();
                return false;
            }
            if (TSingleInstance::Send(Server(), "ping", 200))
                return true;
            QThread::msleep(25);
        }
        return false;
    }

    // The copy answering at server (its data folder's, unless that folder moved) closes.
    void Close(QProcess& process, const QString& server = {})
    {
        ASSERT_TRUE(TSingleInstance::Send(server.isEmpty() ? Server() : server, "close"));
        ASSERT_TRUE(process.waitForFinished(20000));
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(process.exitCode(), 0);
    }

    // What the copy wrote to its error output until it wrote text (its messages, answered by
    // their default) or ended, or some 20 s passed.
    static QByteArray ErrorsUntil(QProcess& process, const QByteArray& text)
    {
        QByteArray errors;
        for (int i = 0; i < 400 && !errors.contains(text); ++i) {
            if (process.state() != QProcess::Running)
                break;
            process.waitForReadyRead(50);
            errors += process.readAllStandardError();
        }
        return errors;
    }

    // A program folder of lg and its libraries without the one named.
    QString ProgramFolderWithout(const QString& missing)
    {
        const QString folder = FHome.filePath(QStringLiteral("program"));
        QDir().mkpath(folder);
        QStringList files = QDir(kBinaryDir).entryList({QStringLiteral("*.so")}, QDir::Files);
        files << QStringLiteral("lg");
        for (const QString& file : files) {
            if (file != missing) {
                EXPECT_TRUE(QFile::copy(kBinaryDir + u'/' + file, folder + u'/' + file));
            }
        }
        return folder + QStringLiteral("/lg");
    }

    QTemporaryDir FHome;
    QString FDataHome;
    // Set for every copy a test starts, before what a start adds.
    QList<std::pair<QString, QString>> FEnvironment;
};
