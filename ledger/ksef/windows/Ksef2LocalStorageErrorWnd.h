#pragma once

#include "CustomMessageWnd.h"

class QPushButton;

// A failed local save of a document's KSeF status: 6 (Yes) retry the save, 5 (Ignore) go on
// without it. The caller sets the message (key "Message" with the error text).
class TKsef2LocalStorageErrorWnd : public TCustomMessageWndBase
{
    Q_OBJECT
public:
    explicit TKsef2LocalStorageErrorWnd(QWidget* parent = nullptr);

    // The message of the window's section about error.
    static QString MessageFor(const QString& error);

    QPushButton* BRetry;
    QPushButton* BIgnore;
};
