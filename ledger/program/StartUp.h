#pragma once

#include <QString>

#include <exception>
#include <vector>

class TSplashWnd;

// A library the start-up binds from the program folder, in load order.
struct ShellLibrary
{
    const char16_t* FileName;
    void (*Init)(const QString& path);
};
// The libraries after lingo.so, in the order they are bound.
const std::vector<ShellLibrary>& ShellLibraries();

// The data models of the ledger and of the invoicing documents it imports; the ledger's factory
// is the default one.
void RegisterProgramFactories();

// The start-up routine. Full: the program start (identity, factories, company store, libraries,
// language, single-instance test, settings, database); false when the process is to end (exit
// code 0): a library did not bind, or the user chose not to run beside a running copy. Not full:
// the reload after a company switch (settings and database of the now current company).
bool InitializeApplication(bool full);

// The splash window of the full start-up until CloseSplashWnd; null otherwise.
TSplashWnd* SplashWnd();
void CloseSplashWnd();

// What the user reads when an error that is none of the program's own ends the start (error's
// text is the library's, in English, and may be empty): what happened, in Polish.
QString UnexpectedStartFailureText(const std::exception& error);
