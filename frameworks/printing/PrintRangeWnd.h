#pragma once

#include "BaseForm.h"

class QLabel;
class QPushButton;
class QRadioButton;
class QSpinBox;
class UiServices;

// All pages or a range of pages, asked before printing from the preview. It keeps no data of
// its own: its properties are its controls.
class TPrintRangeWnd : public TBaseForm
{
    Q_OBJECT
public:
    enum TPrintRange
    {
        prAllPages = 0,
        prSelection = 1,
        prPageNums = 2
    };

    explicit TPrintRangeWnd(UiServices& ui, QWidget* parent = nullptr);

    TPrintRange PrintRange() const;
    // prSelection changes nothing.
    void SetPrintRange(TPrintRange range);
    int MinPage() const;
    void SetMinPage(int value);
    int MaxPage() const;
    void SetMaxPage(int value);
    int PageFrom() const;
    void SetPageFrom(int value);
    int PageTo() const;
    void SetPageTo(int value);

    void UpdateInterface();
    // The OK button: refuses a range that ends before it begins (the window stays open).
    void BOKClick();

private:
    UiServices& FUi;
    QRadioButton* FAllPages = nullptr;
    QRadioButton* FPageNums = nullptr;
    QLabel* FFromLabel = nullptr;
    QLabel* FToLabel = nullptr;
    QSpinBox* FFrom = nullptr; // the edit and its up-down in one
    QSpinBox* FTo = nullptr;
};
