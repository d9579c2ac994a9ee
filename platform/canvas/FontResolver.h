#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// The font file fontconfig picks for a face name (Arial, Times New Roman, Courier New and Tahoma
// resolve to their metric-compatible Liberation or DejaVu faces).
struct ResolvedFont
{
    QString Family;               // the family of the chosen file, e.g. "Liberation Sans"
    QByteArray File;              // path of the font file
    int Index = 0;                // face index inside the file
    bool SyntheticBold = false;   // bold asked for, the file is not bold
    bool SyntheticItalic = false; // italic asked for, the file is upright
};

// nullopt when fontconfig finds no scalable font at all.
std::optional<ResolvedFont> ResolveFont(const QString& face, int weight, bool italic);
