#pragma once

#include <QString>
#include <QStringList>

// The temporary file an XML confirmation window shows: the lines exactly as a saved file holds
// them (UTF-8, each line ended by CR LF), in a file of the temporary folder that only the user
// can read, since it holds the company's data.

// Writes lines to a new private temporary file and answers its path. Throws EFCreateError or
// EWriteError when the file cannot be made or written (no file is left behind then).
QString WriteXmlViewFile(const QStringList& lines);

// Deletes the file of path; path becomes empty only when the file existed and is deleted now.
// A file that cannot be deleted is tried again by DeleteLeftoverXmlViewFiles, which runs at the
// program's end.
void DeleteXmlViewFile(QString& path);
void DeleteLeftoverXmlViewFiles();

// What a window's browser is given for a file: "file://" and the path as it stands.
QString XmlViewFileUrl(const QString& path);
