#pragma once

#include "BaseForm.h"

class TXmlFrame;
class QLabel;
class QPushButton;
class QWidget;

// Shows an XML file (a reply of an outside service) as text, with the file's size. The caller
// keeps the file in place until the window has closed.
class TXmlPreviewWnd : public TBaseForm
{
    Q_OBJECT
public:
    explicit TXmlPreviewWnd(QWidget* parent = nullptr);

    QString FileName;

    // False, with the label unchanged, when the frame does not show the file.
    virtual bool ShowFile();

    void BCloseClick() { close(); }

    QWidget* Panel1;
    QLabel* LFileSize;
    QPushButton* BClose;
    TXmlFrame* XmlFrame;
};
