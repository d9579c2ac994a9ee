#pragma once

#include <QString>

#include <cstdint>

enum TPrinterOrientation
{
    poPortrait = 0,
    poLandscape = 1
};

struct TPDFParams
{
    TPrinterOrientation Orientation = poPortrait; // landscape swaps width and height
    std::uint32_t PageHeight = 0;                 // mm, given for portrait
    std::uint32_t PageWidth = 0;
    std::uint32_t Resolution = 0; // dots per inch of the rendering
    bool AsGraphics = false;      // one image per page instead of drawn content
    bool AskForPath = false;
    QString UsersPath; // out: the file chosen when AskForPath
};

// Passwords are held only as long as the signing runs; nothing here is ever stored.
struct TPDFSignatureParams
{
    QString InputFileName;
    QByteArray OpenPassword;
    QString SignatureFieldName;
    QString OutputFileName;
    QString PFXFileName;
    QByteArray PFXPassword;
    QString Reason;
    QString Location;
    QString ContactInfo;
};

// Portrait 210 × 297 mm, 300 dpi, drawn, no question; UsersPath stays.
void InitPDFParams(TPDFParams& params);
// The application printer's orientation and paper (whole mm, given for portrait), 300 dpi.
void InitPDFParamsFromPrinter(TPDFParams& params);
