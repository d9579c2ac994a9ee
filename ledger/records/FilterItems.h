#pragma once

#include <QStringList>

// The value list of the title filter: one entry per line of the values, sorted without regard
// to case, and of the entries that differ only in case the one that sorts first, once.
void DistinctFilterItems(QStringList& values);
