#pragma once

#include "BaseForm.h"

#include <QImage>

#include <memory>

class QPushButton;
class UiServices;

// Shows a text as a QR code; copies or saves the code as an image, copies the text and opens a
// web link after asking.
class TQrCodePreviewWnd : public TBaseForm
{
    Q_OBJECT
public:
    explicit TQrCodePreviewWnd(UiServices& ui, QWidget* parent = nullptr);

    // Ten pixels per module.
    virtual QImage GetCodeImage() const;
    virtual void ShowCode();

    void BCopyImageClick();
    void BSaveImageClick();
    void BCopyTextClick();
    void BCloseClick() { done(2); }
    // Only a web link is offered for opening, and the question shows the link.
    void PaintBoxClick();

    QWidget* Panel1;
    QPushButton* BCopyImage;
    QPushButton* BSaveImage;
    QPushButton* BCopyText;
    QPushButton* BClose;
    QWidget* PaintBox;
    QString Content;
    QString Title;
    bool IsLink = true;
    QImage CodeBitmap; // one pixel per module; null without a code

private:
    // Whether a click opens Content: the caller says it is a link and it is a web link.
    bool OpensContent() const;

    UiServices& FUi;
};
