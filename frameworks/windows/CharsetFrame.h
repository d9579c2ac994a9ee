#pragma once

#include <QFrame>

class QComboBox;

// A drop-down list of the character sets text files can be written in.
class TCharsetFrame : public QFrame
{
    Q_OBJECT
public:
    explicit TCharsetFrame(QWidget* parent = nullptr);

    // The text codec's code of the selected item; UTF-8 (12) when none is selected.
    virtual int GetCharset() const;
    // Selects the item of code; a code no item has changes nothing.
    virtual void SetCharset(int code);

    QComboBox* CBCharset;
};
