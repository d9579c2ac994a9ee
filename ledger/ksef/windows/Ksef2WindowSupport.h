#pragma once

#include <QColor>
#include <QString>

class QPushButton;
class QWidget;
class QDialog;

// What the KSeF windows share: their texts with the built-in Polish ones as fall-back, the
// tints of the message family and the buttons of a message window's button panel.

// The text of key in the language section; fallback while the language has none.
QString Ksef2Text(const char* section, const char* key, const QString& fallback);

inline const QColor kKsef2DemoTint{223, 213, 255};
inline const QColor kKsef2DeployedTint{255, 224, 149};
inline const QColor kKsef2ExpiredTint{255, 216, 216};

// Paints the window's background in tint.
void SetKsef2Tint(QWidget& window, const QColor& tint);

// A button on panel that ends dialog with result (0: the caller connects it); buttons line up
// on the right in the order they are added.
QPushButton* AddKsef2PanelButton(QDialog& dialog, QWidget& panel, const char* name,
                                 const QString& text, int result);
