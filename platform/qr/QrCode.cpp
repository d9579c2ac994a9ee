/*
 * Turns text into a square grid of modules: libqrencode encodes the UTF-8 bytes, and its matrix is
 * copied into a larger one that starts all light, so the quiet zone is never written.
 */
#include "QrCode.h"

#include <qrencode.h>

#include <memory>

namespace {

struct QrCodeDeleter
{
    void operator()(QRcode* code) const { QRcode_free(code); }
};
using QrCodeHandle = std::unique_ptr<QRcode, QrCodeDeleter>;

} // namespace

QrCodeMatrix EncodeQrCode(const QString& content, int quietZone)
{
    const QByteArray data = content.toUtf8();
    if (data.isEmpty() || quietZone < 0)
        return {};
    const QrCodeHandle code(QRcode_encodeData(
        int(data.size()), reinterpret_cast<const unsigned char*>(data.constData()), 0,
        QR_ECLEVEL_L));
    if (!code)
        return {};
    QrCodeMatrix matrix;
    const int width = code->width;
    // A 21-module code with quietZone 4 gives 29 rows, and its module (0, 0) lands at 4 * 29 + 4 =
    // 120.
    matrix.Rows = matrix.Columns = width + 2 * quietZone;
    matrix.Dark.assign(std::size_t(matrix.Rows) * std::size_t(matrix.Columns), 0);
    for (int r = 0; r < width; ++r)
        for (int c = 0; c < width; ++c)
            // Bit 0 of each byte of the library's matrix is the module's colour.
            matrix.Dark[std::size_t((r + quietZone) * matrix.Columns + c + quietZone)] =
                code->data[r * width + c] & 1;
    return matrix;
}
