/*
 * Wraps one settings page, built by the caller's function, in a window with OK and Cancel. Every
 * show event reloads the page from the settings, so the same window object can be shown
 * repeatedly. OK validates, then saves, then closes with result 1; a page that fails validation
 * keeps the window open and nothing is stored.
 */
#include "SettingsPageWnd.h"

#include "AppSettingsFrame.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TSettingsPageWnd::TSettingsPageWnd(UiServices& ui, const PageMaker& makePage, QWidget* parent)
    : TBaseForm(ui, parent)
{
    SetDynamicPopup(true);
    Panel = new QWidget(this);
    Panel->setObjectName(u"Panel"_s);
    Page = makePage(Panel);
    Page->setWindowFlags(Qt::Widget);
    auto* pageLayout = new QVBoxLayout(Panel);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    pageLayout->addWidget(Page);
    // Changing window flags hides a widget in Qt, so the page has to be shown again inside the
    // panel.
    Page->show();
    BOK = new QPushButton(u"OK"_s, this);
    BOK->setObjectName(u"BOK"_s);
    BOK->setDefault(true);
    BCancel = new QPushButton(u"Anuluj"_s, this);
    BCancel->setObjectName(u"BCancel"_s);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(BOK);
    buttons->addWidget(BCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Panel, 1);
    layout->addLayout(buttons);
    connect(BOK, &QPushButton::clicked, this, &TSettingsPageWnd::BOKClick);
    connect(BCancel, &QPushButton::clicked, this, &TSettingsPageWnd::BCancelClick);
}

void TSettingsPageWnd::FormShow()
{
    Page->LoadSettings();
}

void TSettingsPageWnd::BOKClick()
{
    if (!Page->Validate())
        return;
    Page->SaveSettings();
    done(1);
}

void TSettingsPageWnd::showEvent(QShowEvent* event)
{
    TBaseForm::showEvent(event);
    FormShow();
}
