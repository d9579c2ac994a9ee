#pragma once

#include "CustomMessageWnd.h"

class QPlainTextEdit;
class QPushButton;

// A failure of the cryptographic module, with the library's detail under "Details >>".
class TKsef2CryptoErrorWnd : public TCustomMessageWndBase
{
    Q_OBJECT
public:
    explicit TKsef2CryptoErrorWnd(QWidget* parent = nullptr);

    virtual void UpdateLayout();
    virtual void Prepare();

    void BDetailsClick();

    QString Details;

    QPushButton* BDetails;
    QPushButton* BOK;
    QWidget* DetailsPanel;
    QPlainTextEdit* MCryptoErrorDetails;

protected:
    void resizeEvent(QResizeEvent* event) override;
};
