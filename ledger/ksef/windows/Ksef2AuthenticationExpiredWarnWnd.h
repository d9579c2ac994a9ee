#pragma once

#include "CustomMessageWnd.h"
#include "DateTime.h"

class QPushButton;

// The warning that a stored authentication has outlived its refresh token: 6 (Yes) make a new
// authentication, 7 (No) restore the stored one anyway, 2 (Cancel) give up.
class Ksef2AuthenticationExpiredWarnWnd : public TCustomMessageWndBase
{
    Q_OBJECT
public:
    Ksef2AuthenticationExpiredWarnWnd(bool demo, QWidget* parent);

    // UTC; 0 after construction.
    TDateTime Validity = 0;

    QPushButton* BCreateNew;
    QPushButton* BRestore;
    QPushButton* BCancel;

protected:
    void showEvent(QShowEvent* event) override;

private:
    const char* FSection;
};

class TKsef2DemoAuthenticationExpiredWarnWnd : public Ksef2AuthenticationExpiredWarnWnd
{
    Q_OBJECT
public:
    explicit TKsef2DemoAuthenticationExpiredWarnWnd(QWidget* parent = nullptr)
        : Ksef2AuthenticationExpiredWarnWnd(true, parent)
    {}
};

class TKsef2DeployedAuthenticationExpiredWarnWnd : public Ksef2AuthenticationExpiredWarnWnd
{
    Q_OBJECT
public:
    explicit TKsef2DeployedAuthenticationExpiredWarnWnd(QWidget* parent = nullptr)
        : Ksef2AuthenticationExpiredWarnWnd(false, parent)
    {}
};
