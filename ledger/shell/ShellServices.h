#pragma once

#include <QString>

#include <functional>

class UiServices;

// What the shell's functions share: the program's desktop services, the company folder and
// whether this copy may write the open data set.

// Throws EInvalidOperation before the program installed its services.
UiServices& ShellUi();
// Not owned; null uninstalls.
void SetShellUi(UiServices* ui);

// The company folder of the company store, with a trailing "/" (empty when none is selected).
QString CompanyFolder();
// The company folder joined with a file or folder name written with "\" or "/".
QString CompanyPath(const QString& name);

// A copy that found the data set in use by another running copy opens it read-only: it shows
// the data and writes nothing (no data file, settings or backup).
bool DataSetReadOnly();
void SetDataSetReadOnly(bool value);
// A read-only copy that loaded no data of the company (its data file unreadable, or what a
// stopped write left not whole): the empty store it shows is no copy of the company's data.
bool DataSetShowsNothing();
void SetDataSetShowsNothing(bool value);
// Asked whenever a writable copy is about to write: whether the data set's folder is still the one
// this copy holds. Once it says no, the data set is read-only from then on.
void SetDataFolderCheck(std::function<bool()> check);
