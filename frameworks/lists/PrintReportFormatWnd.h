#pragma once

#include "BaseForm.h"

class QComboBox;
class QPushButton;
class QSpinBox;

// Font and page margins of list printouts; the caller copies the values in and out.
class TPrintReportFormatWnd : public TBaseForm
{
    Q_OBJECT
public:
    explicit TPrintReportFormatWnd(QWidget* parent = nullptr);

    // Selects the font of that name, letter case ignored; none when the screen lacks it.
    virtual void SetFontName(const QString& name);
    virtual QString GetFontName() const;
    virtual void SetFontSize(int size);
    virtual int GetFontSize() const;
    virtual int GetMarginLeft() const;
    virtual void SetMarginLeft(int value);
    virtual int GetMarginRight() const;
    virtual void SetMarginRight(int value);
    virtual int GetMarginTop() const;
    virtual void SetMarginTop(int value);
    virtual int GetMarginBottom() const;
    virtual void SetMarginBottom(int value);
    virtual void LoadDefaults();

    QComboBox* CBFonts;
    QSpinBox* EFontSize;
    QSpinBox* EMarginLeft;
    QSpinBox* EMarginTop;
    QSpinBox* EMarginRight;
    QSpinBox* EMarginBottom;
    QPushButton* BDefault;
    QPushButton* BOK;
    QPushButton* BCancel;
};
