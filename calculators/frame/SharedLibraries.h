#pragma once

#include <QString>

#include <span>

class UiServices;

// One of the suite's libraries a calculator binds: its file and the binding that loads it and
// resolves its entry points (throwing when either fails).
struct CalcLibrary
{
    const char16_t* FileName;
    void (*Init)(const QString& path);
};

// textcodec.so, typeset.so, shapemath.so and pixkit.so, in the order they are bound. The PDF
// output is part of the program itself and has no library to bind.
std::span<const CalcLibrary> CalcSharedLibraries();

// Where a library is taken from: the program folder when the file is there, else the suite's
// shared folder "../Shared/" beside it. Always an absolute path, so the loader never searches
// the working folder.
QString CalcLibraryPath(const QString& programFolder, const QString& fileName);

// The error box text when fileName cannot be bound.
QString CalcLibraryFailureText(const QString& fileName);

// Binds the libraries in order from programFolder (with a trailing "/"). False after the first
// failure, which has been shown in an error box; later libraries are not tried and nothing bound
// before is unloaded.
bool LoadLibraries(UiServices& ui, const QString& programFolder,
                   std::span<const CalcLibrary> libraries);
// LoadLibraries of the calculator's own libraries from the running program's folder.
bool LoadSharedLibraries(UiServices& ui);
