#pragma once

#include <QFrame>

class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;
class TPageLayoutParams;

// Edits the font and margins of one printout's page layout. The layout object is lent by the
// settings page; the frame writes to it only in SaveParams.
class TPageLayoutFrame : public QFrame
{
    Q_OBJECT
public:
    explicit TPageLayoutFrame(QWidget* parent = nullptr);

    virtual void ShowParams(const TPageLayoutParams& layout);
    virtual void LoadParams();
    virtual bool SaveParams();
    void BResetClick();

    TPageLayoutParams* Params = nullptr;
    QComboBox* CBFontName;
    // The edit and its up-down control are one spin box; its range holds every value.
    QSpinBox* UDFontSize;
    QSpinBox* UDMarginLeft;
    QSpinBox* UDMarginTop;
    QSpinBox* UDMarginRight;
    QSpinBox* UDMarginBottom;
    QPushButton* BReset;
};
