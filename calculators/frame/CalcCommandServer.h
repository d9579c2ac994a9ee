#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>

#include <functional>

class QLocalServer;

// The calculator's end of the launcher's channel: a local socket named after the main-window
// class in the user's private runtime folder. A command is one line, "activate" or "close"; the
// answer is "1" when it was taken, "0" for anything else. "close", a tab and a launcher's token
// is taken only from the launcher that started this copy. Only one copy of a calculator
// listens; a second one runs without. A close answers whether the program goes: while its
// question is open and after "Nie" the copy is found as before.
// The commands a program's tests add (only where its printer writes a file) are lines of their
// name, each argument after a tab, answered "1", a tab and the command's text.
class CalcCommandServer : public QObject
{
    Q_OBJECT
public:
    CalcCommandServer(std::function<void()> activate, std::function<bool()> close,
                      QObject* parent = nullptr);

    // False when another running copy already answers under the name (or the socket cannot be
    // made); a socket left behind by a copy that died is replaced.
    bool Listen(const QString& windowClass);
    bool IsListening() const;
    // The token of the launcher that started this copy (none: no launcher's close is taken).
    void SetLauncher(QByteArray token) { FLauncher = std::move(token); }
    // A test command: its arguments in, the text to answer out (UTF-8, one line).
    using TestCommand = std::function<QByteArray(const QList<QByteArray>&)>;
    void AddTestCommand(const QByteArray& name, TestCommand command)
    {
        FTestCommands.insert(name, std::move(command));
    }

private:
    void Answer();

    std::function<void()> FActivate;
    std::function<bool()> FClose;
    QHash<QByteArray, TestCommand> FTestCommands;
    QByteArray FLauncher;
    QLocalServer* FServer = nullptr;
};
