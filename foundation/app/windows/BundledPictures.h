#pragma once

#include <QPixmap>
#include <QString>

// A PNG picture the program carries as a resource; null if it cannot be read. Read as PNG and
// nothing else: a picture of unknown type, or a missing one, would first have every image plug-in
// loaded and asked.
QPixmap ReadBundledPng(const QString& path);
