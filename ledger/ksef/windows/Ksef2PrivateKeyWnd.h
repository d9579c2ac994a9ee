#pragma once

#include "ValueWnd.h"

class QLabel;

// Asks for the password of the private key that came with a KSeF certificate; its characters
// are shown as '*'.
class TKsef2PrivateKeyWnd : public TValueWnd
{
    Q_OBJECT
public:
    explicit TKsef2PrivateKeyWnd(QWidget* parent = nullptr);

    QLabel* LNotice;
};
