/*
 * Lets one window class serve six confirmation prompts that differ by a Kind value. The subclasses
 * add no behaviour here: each constructor passes its own fixed Kind to Ksef2PromptWnd, which keeps
 * it for the life of the window. Code that shows a prompt can work with the base class, whichever
 * environment the prompt was made for.
 */
#pragma once

#include "CustomMessageWnd.h"

class QPushButton;

// The yes/no prompts that confirm a KSeF action in the demo or the production environment:
// connecting, making an offline invoice, sending an invoice. Display gives 6 (Yes) or 7 (No).
class Ksef2PromptWnd : public TCustomMessageWndBase
{
    Q_OBJECT
public:
    // The values pair up by action, the demo one before the deployed one.
    enum class Kind
    {
        DemoSession,
        DeployedSession,
        DemoOfflineInvoice,
        DeployedOfflineInvoice,
        DemoSend,
        DeployedSend
    };

    explicit Ksef2PromptWnd(Kind kind, QWidget* parent = nullptr);
    Kind PromptKind() const { return FKind; }

    QPushButton* BYes;
    QPushButton* BNo;

protected:
    void showEvent(QShowEvent* event) override;

private:
    // Set by the constructor and without a setter, so a prompt of another kind is another window
    // object.
    Kind FKind;
};

// A separate type lets an owner hold this prompt by class next to its deployed counterpart;
// choosing between the two at run time goes through Ksef2PromptWnd.
class TNewClientSideKsef2DemoSessionConfirmWnd : public Ksef2PromptWnd
{
    Q_OBJECT
public:
    explicit TNewClientSideKsef2DemoSessionConfirmWnd(QWidget* parent = nullptr)
        : Ksef2PromptWnd(Kind::DemoSession, parent)
    {}
};

class TNewClientSideKsef2DeployedSessionConfirmWnd : public Ksef2PromptWnd
{
    Q_OBJECT
public:
    explicit TNewClientSideKsef2DeployedSessionConfirmWnd(QWidget* parent = nullptr)
        : Ksef2PromptWnd(Kind::DeployedSession, parent)
    {}
};

class TMakeClientSideKsef2DemoOfflineInvoiceConfirmWnd : public Ksef2PromptWnd
{
    Q_OBJECT
public:
    explicit TMakeClientSideKsef2DemoOfflineInvoiceConfirmWnd(QWidget* parent = nullptr)
        : Ksef2PromptWnd(Kind::DemoOfflineInvoice, parent)
    {}
};

class TMakeClientSideKsef2DeployedOfflineInvoiceConfirmWnd : public Ksef2PromptWnd
{
    Q_OBJECT
public:
    explicit TMakeClientSideKsef2DeployedOfflineInvoiceConfirmWnd(QWidget* parent = nullptr)
        : Ksef2PromptWnd(Kind::DeployedOfflineInvoice, parent)
    {}
};

class TKsef2InvoiceSendDemoPromptWnd : public Ksef2PromptWnd
{
    Q_OBJECT
public:
    explicit TKsef2InvoiceSendDemoPromptWnd(QWidget* parent = nullptr)
        : Ksef2PromptWnd(Kind::DemoSend, parent)
    {}
};

class TKsef2InvoiceSendDeployedPromptWnd : public Ksef2PromptWnd
{
    Q_OBJECT
public:
    explicit TKsef2InvoiceSendDeployedPromptWnd(QWidget* parent = nullptr)
        : Ksef2PromptWnd(Kind::DeployedSend, parent)
    {}
};
