#pragma once

#include <QString>
#include <QStringList>

#include <typeinfo>

// The window classes of the checkout, read from its sources, for the tests that must open every
// window a program can show and fail on one added later and left out.

// The window classes defined under the folders `reported` of the checkout at sourceDir (each
// relative to it, its tests/ folders left out): every class derived, through classes defined
// under `scanned` (which holds `reported`), from QDialog or QMainWindow, but those other classes
// derive from and the sources never make themselves (such a base is reached through the windows
// made of it). Sorted.
QStringList WindowClassesOfTheTree(const QString& sourceDir, const QStringList& scanned,
                                   const QStringList& reported);

// The class of type as its source names it: without namespaces and template arguments (a class
// of its own need not declare itself to Qt's meta-objects).
QString SourceClassName(const std::type_info& type);
