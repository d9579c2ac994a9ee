#pragma once

#include <QByteArray>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

// One run of an outside program that a test checks its output with (xmllint, pdftotext,
// pdfsig, zbarimg, xmlsec1, openssl ...). A tool that cannot be started, crashes or does not
// finish in time is a failure of its own, so that a missing tool never reads as "no errors".
struct ToolRun
{
    // Empty when the tool ran to its end; else what went wrong, with the program's name.
    QString Failure;
    int ExitCode = -1;
    QByteArray Out;
    QByteArray Err;

    bool Ran() const { return Failure.isEmpty(); }
    // Ran and answered exit code 0.
    bool Succeeded() const { return Ran() && ExitCode == 0; }
    // The complaint of a check: empty only when the tool ran and succeeded; else the failure,
    // the tool's messages, or its exit code.
    QString Complaint() const;
};

// This process's environment in the C locale, for an outside program whose numbers or dates a
// test reads as text: in the users' locale LibreOffice writes 1234.5 as "1234,5".
QProcessEnvironment CLocaleEnvironment();

ToolRun RunExternalTool(const QString& program, const QStringList& args, int timeoutMs = 120000);

// xmllint --noout over xml: its complaints; empty only when xmllint ran and found it well formed.
QString XmllintComplaints(const QByteArray& xml);

// The fonts pdffonts lists for pdf when every one is embedded; -1 when one is not or pdffonts
// does not run.
int EmbeddedPdfFonts(const QString& pdf);
