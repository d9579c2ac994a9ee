#pragma once

#include <QString>

#include <cstdint>
#include <vector>

// A QR code as modules, quiet zone included: Rows × Columns, true for a dark module.
struct QrCodeMatrix
{
    int Rows = 0;
    int Columns = 0;
    std::vector<std::uint8_t> Dark; // row after row

    bool IsEmpty() const { return Rows == 0 || Columns == 0; }
    bool IsDark(int row, int column) const
    {
        return Dark[std::size_t(row * Columns + column)] != 0;
    }
};

// Encodes content (as UTF-8, the smallest version that holds it) with a quiet zone of
// quietZone modules on every side. An empty matrix when the content is empty or too long.
QrCodeMatrix EncodeQrCode(const QString& content, int quietZone = 4);
