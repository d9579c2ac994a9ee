#pragma once

#include <QByteArray>
#include <QImage>

#include <optional>

// A GIF89a file of image: exact colours when it has at most 256 (one kept for transparency
// when any pixel is more than half transparent), else quantised by Qt with dithering.
// nullopt when giflib fails.
std::optional<QByteArray> EncodeGif(const QImage& image);
