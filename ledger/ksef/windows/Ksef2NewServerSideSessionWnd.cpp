#include "Ksef2NewServerSideSessionWnd.h"

#include "AppSettings.h"
#include "Ksef2ContextTypeFrame.h"
#include "Ksef2FormRules.h"
#include "Ksef2WindowSupport.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace Qt::StringLiterals;

namespace {

constexpr const char* kSection = "KSEF2NEWSERVERSIDESESSIONWND";
constexpr int kWidth = 520;

} // namespace

TKsef2NewServerSideSessionWnd::TKsef2NewServerSideSessionWnd(UiServices& ui, QWidget* parent)
    : TBaseForm(ui, parent), Session(*this, kSection, kWidth), FUi(ui)
{
    setObjectName(u"Ksef2NewServerSideSessionWnd"_s);
    setWindowTitle(
        Ksef2Text(kSection, "Ksef2NewServerSideSessionWnd", u"Nowe uwierzytelnienie w KSeF"_s));
    int top = Session.Bottom;
    GBSession = new QGroupBox(Ksef2Text(kSection, "GBSession", u"Uwierzytelnienie:"_s), this);
    GBSession->setObjectName(u"GBSession"_s);
    GBSession->setGeometry(8, top, kWidth - 16, 50);
    CBStoreSession = new QCheckBox(
        Ksef2Text(kSection, "CBStoreSession",
                  u"Zapisz utworzone uwierzytelnienie, aby użyć go po ponownym uruchomieniu "
                  "programu"_s),
        GBSession);
    CBStoreSession->setObjectName(u"CBStoreSession"_s);
    CBStoreSession->setGeometry(12, 20, kWidth - 40, 22);
    top += 60;
    BOK = new QPushButton(Ksef2Text(kSection, "BOK", u"Połącz z KSeF"_s), this);
    BOK->setObjectName(u"BOK"_s);
    BOK->setGeometry(kWidth - 8 - 2 * 120 - 8, top, 120, 25);
    BOK->setAutoDefault(false);
    BCancel = new QPushButton(Ksef2Text(kSection, "BCancel", u"Anuluj"_s), this);
    BCancel->setObjectName(u"BCancel"_s);
    BCancel->setGeometry(kWidth - 8 - 120, top, 120, 25);
    BCancel->setAutoDefault(false);
    setFixedSize(kWidth, top + 35);
    Session.ContextTypeFrame->OnChange = [this](TStaticDictionaryListFrame*) {
        ContextTypeChanged();
    };
    connect(BOK, &QPushButton::clicked, this, &TKsef2NewServerSideSessionWnd::BOKClick);
    connect(BCancel, &QPushButton::clicked, this, [this] { done(2); });
}

int TKsef2NewServerSideSessionWnd::GetMode() const
{
    return Ksef2FormMode(Session.Environment(), 0);
}

void TKsef2NewServerSideSessionWnd::SetMode(int mode)
{
    if (mode == 1 || mode == 2)
        Session.SetEnvironment(mode + 1);
}

bool TKsef2NewServerSideSessionWnd::GetStoreSession() const
{
    return CBStoreSession->isChecked();
}

void TKsef2NewServerSideSessionWnd::SetStoreSession(bool value)
{
    CBStoreSession->setChecked(value);
}

int TKsef2NewServerSideSessionWnd::GetContextType() const
{
    return Ksef2FormContextType(Session.ContextTypeFrame->GetValue());
}

void TKsef2NewServerSideSessionWnd::UpdateControls()
{
    Session.EIdentifier->setEnabled(true);
}

QString TKsef2NewServerSideSessionWnd::GetIdentifier() const
{
    return TrimKsef2Text(Session.EIdentifier->text());
}

void TKsef2NewServerSideSessionWnd::ContextTypeChanged()
{
    UpdateControls();
}

void TKsef2NewServerSideSessionWnd::Initialize()
{
    Session.ContextTypeFrame->SetValue(1);
    Session.EIdentifier->setText(Ksef2DefaultContextId(Settings()));
    UpdateControls();
}

void TKsef2NewServerSideSessionWnd::BOKClick()
{
    if (!CheckKsef2FormInputs({Session.EIdentifier->text(), false, {}, {}, false, {}}, FUi,
                              kSection)
             .Passed) {
        Ksef2SessionControls::FocusIfPossible(Session.EIdentifier);
        return;
    }
    const int environment = Session.Environment();
    if (environment != 0 && !(ConfirmEnvironment && ConfirmEnvironment(environment)))
        return;
    done(1);
}
