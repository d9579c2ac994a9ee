#pragma once

#include <QStringView>

class QWidget;

// Gives the controls of a frame the texts of the frame's own language section, by control name:
// captions of labels and buttons, the items of combo boxes (a ";"-separated list). The language
// library applies only a window's section, so a frame with a section of its own calls this.
// Controls without a text keep the ones they were designed with.
void ApplyFrameTexts(QWidget& frame, QStringView section);
