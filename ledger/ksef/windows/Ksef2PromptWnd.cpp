#include "Ksef2PromptWnd.h"

#include "Ksef2WindowSupport.h"
#include "UiServices.h"

#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {

struct PromptEntry
{
    const char* Section;
    const char16_t* Name;
    const char16_t* Caption;
    bool Demo;
};

// In the order of Ksef2PromptWnd::Kind.
constexpr PromptEntry kPrompts[] = {
    {"NEWCLIENTSIDEKSEF2DEMOSESSIONCONFIRMWND", u"NewClientSideKsef2DemoSessionConfirmWnd",
     u"Nowe uwierzytelnienie w KSeF", true},
    {"NEWCLIENTSIDEKSEF2DEPLOYEDSESSIONCONFIRMWND", u"NewClientSideKsef2DeployedSessionConfirmWnd",
     u"Nowe uwierzytelnienie w KSeF", false},
    {"MAKECLIENTSIDEKSEF2DEMOOFFLINEINVOICECONFIRMWND",
     u"MakeClientSideKsef2DemoOfflineInvoiceConfirmWnd", u"Wystaw fakturę offline KSeF", true},
    {"MAKECLIENTSIDEKSEF2DEPLOYEDOFFLINEINVOICECONFIRMWND",
     u"MakeClientSideKsef2DeployedOfflineInvoiceConfirmWnd", u"Wystaw fakturę offline KSeF", false},
    {"KSEF2INVOICESENDDEMOPROMPT", u"Ksef2InvoiceSendDemoPromptWnd", u"Wysyłanie faktury do KSeF",
     true},
    {"KSEF2INVOICESENDDEPLOYEDPROMPT", u"Ksef2InvoiceSendDeployedPromptWnd",
     u"Wysyłanie faktury do KSeF", false},
};

const PromptEntry& EntryOf(Ksef2PromptWnd::Kind kind)
{
    return kPrompts[static_cast<int>(kind)];
}

} // namespace

Ksef2PromptWnd::Ksef2PromptWnd(Kind kind, QWidget* parent)
    : TCustomMessageWndBase(parent), FKind(kind)
{
    const PromptEntry& entry = EntryOf(kind);
    setObjectName(QString::fromUtf16(entry.Name));
    setWindowTitle(Ksef2Text(entry.Section, objectName().toLatin1().constData(),
                             QString::fromUtf16(entry.Caption)));
    SetIconResID(kIconQuestion);
    SetKsef2Tint(*this, entry.Demo ? kKsef2DemoTint : kKsef2DeployedTint);
    BYes = AddKsef2PanelButton(*this, *ButtonsPanel(), "BYes",
                               Ksef2Text(entry.Section, "BYes", u"Tak"_s), kIdYes);
    BNo = AddKsef2PanelButton(*this, *ButtonsPanel(), "BNo",
                              Ksef2Text(entry.Section, "BNo", u"Nie"_s), kIdNo);
}

void Ksef2PromptWnd::showEvent(QShowEvent* event)
{
    SetMessage(Ksef2Text(EntryOf(FKind).Section, "Message", {}));
    TCustomMessageWndBase::showEvent(event);
}
