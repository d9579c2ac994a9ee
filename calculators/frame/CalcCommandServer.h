#pragma once

#include <QList>
#include <QObject>
#include <QString>

#include <functional>

class QLocalServer;

// The calculator's end of the launcher's channel: a local socket named after the main-window
// class. A command is one line, "activate" or "close"; the answer is "1" when it was taken, "0"
// for anything else. Only one copy of a calculator listens; a second one runs without.
// Where a print command is set (a program whose printer writes a file, for its tests), the line
// "print", each argument after a tab, is answered "1", a tab and the command's text, or "0"
// when that text is empty.
class CalcCommandServer : public QObject
{
    Q_OBJECT
public:
    CalcCommandServer(std::function<void()> activate, std::function<void()> close,
                      QObject* parent = nullptr);

    // False when another running copy already answers under the name (or the socket cannot be
    // made); a socket left behind by a copy that died is replaced.
    bool Listen(const QString& windowClass);
    bool IsListening() const;
    // The print command: its arguments in, the text to answer out (UTF-8).
    void SetPrintCommand(std::function<QByteArray(const QList<QByteArray>&)> print)
    {
        FPrint = std::move(print);
    }

private:
    void Answer();

    std::function<void()> FActivate;
    std::function<void()> FClose;
    std::function<QByteArray(const QList<QByteArray>&)> FPrint;
    QLocalServer* FServer = nullptr;
};
