#pragma once

#include <QString>

class QHBoxLayout;
class QPushButton;
class QWidget;

// The usual closing row of a dialog: the accepting button (okText, named okName) and "BCancel"
// ("Anuluj"), both owned by owner and kept to the right. The caller connects them and places the
// row.
QHBoxLayout* MakeOkCancelRow(QWidget* owner, QPushButton*& ok, QPushButton*& cancel,
                             const QString& okText, const QString& okName = QStringLiteral("BOK"));
