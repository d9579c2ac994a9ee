#pragma once

#include "CustomMessageWnd.h"

class QPushButton;
class QRadioButton;

// The choice between a new and a restored authentication when an online operation needs one.
class TKsef2RequireConnectionWnd : public TCustomMessageWndBase
{
    Q_OBJECT
public:
    explicit TKsef2RequireConnectionWnd(QWidget* parent = nullptr);

    // Enables what the client and the settings allow and checks the first enabled option.
    virtual void UpdateChoices();
    // 0 a new authentication (also when nothing is checked), 1 the stored one.
    virtual int GetChoice() const;

    QRadioButton* RBNewAuth;
    QRadioButton* RBRestoreAuth;
    QPushButton* BOK;
    QPushButton* BCancel;

protected:
    void showEvent(QShowEvent* event) override;
};
