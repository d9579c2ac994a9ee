#include "Ksef2MakeServerSideOfflineInvoiceWnd.h"

#include "AppSettings.h"
#include "Ksef2ContextTypeFrame.h"
#include "Ksef2FormRules.h"
#include "Ksef2WindowSupport.h"

#include <QLineEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {

constexpr const char* kSection = "KSEF2MAKESERVERSIDEOFFLINEINVOICEWND";
constexpr int kWidth = 520;

} // namespace

TKsef2MakeServerSideOfflineInvoiceWnd::TKsef2MakeServerSideOfflineInvoiceWnd(UiServices& ui,
                                                                             QWidget* parent)
    : TBaseForm(ui, parent), Session(*this, kSection, kWidth), FUi(ui)
{
    setObjectName(u"Ksef2MakeServerSideOfflineInvoiceWnd"_s);
    setWindowTitle(Ksef2Text(kSection, "Ksef2MakeServerSideOfflineInvoiceWnd",
                             u"Wystaw fakturę offline KSeF"_s));
    const int top = Session.Bottom + 4;
    BOK = new QPushButton(Ksef2Text(kSection, "BOK", u"Wystaw fakturę offline..."_s), this);
    BOK->setObjectName(u"BOK"_s);
    BOK->setGeometry(kWidth - 8 - 150 - 8 - 120, top, 150, 25);
    BOK->setAutoDefault(false);
    BCancel = new QPushButton(Ksef2Text(kSection, "BCancel", u"Anuluj"_s), this);
    BCancel->setObjectName(u"BCancel"_s);
    BCancel->setGeometry(kWidth - 8 - 120, top, 120, 25);
    BCancel->setAutoDefault(false);
    setFixedSize(kWidth, top + 35);
    Session.ContextTypeFrame->OnChange = [this](TStaticDictionaryListFrame*) {
        ContextTypeChanged();
    };
    connect(BOK, &QPushButton::clicked, this, &TKsef2MakeServerSideOfflineInvoiceWnd::BOKClick);
    connect(BCancel, &QPushButton::clicked, this, [this] { done(2); });
}

int TKsef2MakeServerSideOfflineInvoiceWnd::GetMode() const
{
    return Ksef2FormMode(Session.Environment(), 0);
}

void TKsef2MakeServerSideOfflineInvoiceWnd::SetMode(int mode)
{
    if (mode == 1 || mode == 2)
        Session.SetEnvironment(mode + 1);
}

QString TKsef2MakeServerSideOfflineInvoiceWnd::GetIdentifier() const
{
    return TrimKsef2Text(Session.EIdentifier->text());
}

int TKsef2MakeServerSideOfflineInvoiceWnd::GetContextType() const
{
    return Ksef2FormContextType(Session.ContextTypeFrame->GetValue());
}

void TKsef2MakeServerSideOfflineInvoiceWnd::UpdateControls()
{
    Session.EIdentifier->setEnabled(true);
}

void TKsef2MakeServerSideOfflineInvoiceWnd::ContextTypeChanged()
{
    UpdateControls();
}

void TKsef2MakeServerSideOfflineInvoiceWnd::Initialize()
{
    Session.ContextTypeFrame->SetValue(1);
    Session.EIdentifier->setText(Ksef2DefaultContextId(Settings()));
    UpdateControls();
}

void TKsef2MakeServerSideOfflineInvoiceWnd::BOKClick()
{
    if (!CheckKsef2FormInputs({Session.EIdentifier->text(), false, {}, {}, false, {}}, FUi,
                              kSection)
             .Passed) {
        Ksef2SessionControls::FocusIfPossible(Session.EIdentifier);
        return;
    }
    done(1);
}
