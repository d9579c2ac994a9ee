#pragma once

#include "BaseForm.h"

class QComboBox;
class QPushButton;
class QRadioButton;

// Orientation, paper and resolution of PDF exports; the caller sets the fields, shows the
// window and reads them after OK.
class TPdfExportParamsWnd : public TBaseForm
{
    Q_OBJECT
public:
    explicit TPdfExportParamsWnd(QWidget* parent = nullptr);

    // Puts the fields into the controls, as showing the window does.
    void ShowValues();
    void BOKClick();

    QRadioButton* RBPortrait;
    QRadioButton* RBLandscape;
    QComboBox* CBFormat;
    QComboBox* CBResolution;
    QPushButton* BOK;
    QPushButton* BCancel;
    bool Landscape = false;
    int PageWidth = 210; // millimetres, portrait
    int PageHeight = 297;
    int Resolution = 600; // dots per inch

protected:
    void showEvent(QShowEvent* event) override;
};
