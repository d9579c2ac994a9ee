#pragma once

#include "BaseForm.h"

class TXsdFrame;
class TXsdStructure;
class QPushButton;
class QWidget;

// Shows the document of a schema binding in a tree, with a close button. Derived windows set
// their caption and adjust their own controls in UpdateInterface.
class TXsdPreviewWnd : public TBaseForm
{
    Q_OBJECT
public:
    explicit TXsdPreviewWnd(QWidget* parent = nullptr);

    // Not owned; set before ShowStructure.
    TXsdStructure* Structure = nullptr;

    virtual void UpdateInterface() {}
    virtual void ShowStructure();

    void BCloseClick() { close(); }

    QWidget* Panel1;
    QPushButton* BClose;
    TXsdFrame* XsdFrame;
};
