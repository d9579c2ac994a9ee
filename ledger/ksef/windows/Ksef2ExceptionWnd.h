#pragma once

#include "CustomMessageWnd.h"

#include <QByteArray>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

namespace Ksef2client {
class TKsef2Client;
}

// A described error of the KSeF API: the message, and under "Details >>" the failed request
// and the service's reply. Neither holds a secret: tokens travel in headers, not shown here.
class TKsef2ExceptionWnd : public TCustomMessageWndBase
{
    Q_OBJECT
public:
    explicit TKsef2ExceptionWnd(QWidget* parent = nullptr);

    virtual void UpdateLayout();
    virtual void Prepare();
    virtual void TakeClientReply(const Ksef2client::TKsef2Client& client);

    void BDetailsClick();

    int RequestMethod = 0;
    QString RequestUrl;
    QString RequestBody;
    int ResponseCode = 0;
    QString ResponseBody;

    QPushButton* BDetails;
    QPushButton* BOK;
    QWidget* DetailsPanel;
    QTabWidget* PageControl;
    QWidget* TSRequest;
    QWidget* TSResponse;
    QLabel* LMethodValue;
    QLineEdit* EUrl;
    QPlainTextEdit* MRequest;
    QLabel* LCodeValue;
    QPlainTextEdit* MResponse;

protected:
    // The layout runs only through UpdateLayout.
    void resizeEvent(QResizeEvent* event) override;
};

// Places the message panel, the details panel when shown and the buttons below each other and
// gives the window its height; the failure windows share it.
void LayOutKsef2FailureWnd(TCustomMessageWndBase& window, QWidget& details,
                           QPushButton& detailsButton);
