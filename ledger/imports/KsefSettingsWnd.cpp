/*
 * Wraps the KSeF settings page in a window with Zapisz and Anuluj below it. The buttons only end
 * the window with a result; reading and writing the settings are separate calls passed on to the
 * page, so nothing is stored by pressing Zapisz alone.
 */
#include "KsefSettingsWnd.h"

#include "SettingsPageKsefFrm.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TKsefSettingsWnd::TKsefSettingsWnd(TMySettings& settings, UiServices& ui, QWidget* parent)
    : TBaseForm(ui, parent)
{
    setObjectName(u"KsefSettingsWnd"_s);
    setWindowTitle(u"Ustawienia KSeF"_s);
    SetDynamicPopup(true);
    SettingsPanel = new QWidget(this);
    SettingsPanel->setObjectName(u"SettingsPanel"_s);
    FPage = new TSettingsPageKsef(settings, ui, SettingsPanel);
    FPage->setWindowFlags(Qt::Widget);
    auto* pageLayout = new QVBoxLayout(SettingsPanel);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    pageLayout->addWidget(FPage);
    // Changing a widget's window flags can hide it, so the page is shown explicitly after being
    // embedded.
    FPage->show();
    BottomPanel = new QWidget(this);
    BottomPanel->setObjectName(u"BottomPanel"_s);
    BOK = new QPushButton(u"Zapisz"_s, BottomPanel);
    BOK->setObjectName(u"BOK"_s);
    BCancel = new QPushButton(u"Anuluj"_s, BottomPanel);
    BCancel->setObjectName(u"BCancel"_s);
    auto* buttons = new QHBoxLayout(BottomPanel);
    buttons->addStretch(1);
    buttons->addWidget(BOK);
    buttons->addWidget(BCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(SettingsPanel, 1);
    layout->addWidget(BottomPanel);
    // A failed Validate leaves the window open with the entries intact.
    connect(BOK, &QPushButton::clicked, this, [this] {
        if (FPage->Validate())
            done(1);
    });
    // Test the result against 1: cancel gives 2, which is non-zero too.
    connect(BCancel, &QPushButton::clicked, this, [this] { done(2); });
    resize(370, 590);
}

void TKsefSettingsWnd::LoadSettings()
{
    FPage->LoadSettings();
}

void TKsefSettingsWnd::SaveSettings()
{
    FPage->SaveSettings();
}
